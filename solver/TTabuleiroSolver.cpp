#include "TTabuleiroSolver.h"

#include <algorithm>

bool TTabuleiroSolver::Preparar(TLimitesBusca* ALimites) {
    MurarSobras();
    return CalcularDistancias(ALimites);
}

void TTabuleiroSolver::Ler(const std::vector<std::string>& ALinhas) {
    std::size_t LarguraTexto = 0;
    for (const std::string& Linha : ALinhas)
        LarguraTexto = std::max(LarguraTexto, Linha.size());
    FLargura = static_cast<int>(LarguraTexto) + 2;
    FAltura = static_cast<int>(ALinhas.size()) + 2;
    FDeslocamentos = {-FLargura, FLargura, -1, 1};
    FParede.assign(NumCasas(), 1);
    FIndiceDestino.assign(NumCasas(), -1);
    FDestinos.clear();
    FCaixotesIniciais.clear();
    // Without a keeper character the keeper starts at the level's column 0, row 0.
    FJogadorInicial = FLargura + 1;
    FNumJogadores = 0;
    for (std::size_t Y = 0; Y < ALinhas.size(); ++Y) {
        const std::string& Linha = ALinhas[Y];
        for (std::size_t X = 0; X < Linha.size(); ++X) {
            const TCasa Casa = static_cast<TCasa>((Y + 1) * FLargura + X + 1);
            const char C = Linha[X];
            FParede[Casa] = C == '#' ? 1 : 0;
            if (C == '.' || C == '*' || C == '+') {
                FIndiceDestino[Casa] = static_cast<std::int16_t>(FDestinos.size());
                FDestinos.push_back(Casa);
            }
            if (C == '$' || C == '*')
                FCaixotesIniciais.push_back(Casa);
            if (C == '@' || C == '+') {
                FJogadorInicial = Casa;
                ++FNumJogadores;
            }
        }
    }
}

// Floor that neither the keeper nor any crate or target touches, mostly the space
// outside the level's walls, can never be used: it becomes wall, so that the floods
// and the counts of regions that run for every position pass it by.
void TTabuleiroSolver::MurarSobras() {
    const auto N = static_cast<std::size_t>(NumCasas());
    std::vector<std::uint8_t> Tocada(N, 0);
    Tocada[FJogadorInicial] = 1;
    for (const TCasa Casa : FDestinos)
        Tocada[Casa] = 1;
    for (const TCasa Casa : FCaixotesIniciais)
        Tocada[Casa] = 1;
    std::vector<std::uint8_t> Usada(N, 0);
    std::vector<TCasa> Regiao;
    for (TCasa Raiz = 0; Raiz < NumCasas(); ++Raiz) {
        if (Parede(Raiz) || Usada[Raiz])
            continue;
        Regiao.assign(1, Raiz);
        Usada[Raiz] = 1;
        bool Usavel = false;
        for (std::size_t I = 0; I < Regiao.size(); ++I) {
            const TCasa Casa = Regiao[I];
            Usavel = Usavel || Tocada[Casa];
            for (const TCasa Passo : FDeslocamentos) {
                const TCasa Vizinha = Casa + Passo;
                if (Vizinha >= 0 && Vizinha < NumCasas() && !Parede(Vizinha) && !Usada[Vizinha]) {
                    Usada[Vizinha] = 1;
                    Regiao.push_back(Vizinha);
                }
            }
        }
        if (!Usavel)
            for (const TCasa Casa : Regiao)
                FParede[Casa] = 1;
    }
}

// One backwards search per target: a crate at P can be pulled to P + d when the
// keeper stands on P + d and has P + 2d to step back into. The number of pulls
// that bring a crate from the target to a square is the number of pushes back.
// A square that no target's search reaches is dead. The table is filled a row at
// a time: first touching memory costs a page fault per page, which on some
// machines adds up to seconds for a large table, and the limits are looked at
// between rows.
bool TTabuleiroSolver::CalcularDistancias(TLimitesBusca* ALimites) {
    const std::size_t N = static_cast<std::size_t>(NumCasas());
    FDistancias.clear();
    FDistancias.reserve(FDestinos.size() * N);
    FDistanciaMinima.assign(N, DistanciaInfinita);
    std::vector<TCasa> Fila;
    Fila.reserve(N);
    for (std::size_t D = 0; D < FDestinos.size(); ++D) {
        if (ALimites != nullptr && ALimites->Parar())
            return false;
        FDistancias.resize((D + 1) * N, DistanciaInfinita);
        std::uint16_t* Dist = &FDistancias[D * N];
        DistanciasPorPuxoes(&FDestinos[D], 1, Dist, Fila);
        for (const TCasa P : Fila)
            FDistanciaMinima[P] = std::min(FDistanciaMinima[P], Dist[P]);
    }
    FMorta.assign(N, 0);
    for (std::size_t Casa = 0; Casa < N; ++Casa)
        FMorta[Casa] = FDistanciaMinima[Casa] == DistanciaInfinita ? 1 : 0;
    return true;
}

void TTabuleiroSolver::DistanciasPorPuxoes(const TCasa* AFontes, std::size_t ANum,
                                           std::uint16_t* ADistancia,
                                           std::vector<TCasa>& AFila) const {
    AFila.assign(AFontes, AFontes + ANum);
    for (const TCasa Fonte : AFila)
        ADistancia[Fonte] = 0;
    for (std::size_t I = 0; I < AFila.size(); ++I) {
        const TCasa P = AFila[I];
        for (const TCasa Passo : FDeslocamentos) {
            // The keeper pulls the crate from P onto Novo, stepping back to Atras.
            const TCasa Novo = P + Passo;
            const TCasa Atras = Novo + Passo;
            if (Atras < 0 || Atras >= NumCasas() || Parede(Novo) || Parede(Atras))
                continue;
            if (ADistancia[Novo] != DistanciaInfinita)
                continue;
            ADistancia[Novo] = static_cast<std::uint16_t>(ADistancia[P] + 1);
            AFila.push_back(Novo);
        }
    }
}
