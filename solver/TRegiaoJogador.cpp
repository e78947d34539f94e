#include "TRegiaoJogador.h"

#include <algorithm>

TRegiaoJogador::TRegiaoJogador(const TTabuleiroSolver& ATabuleiro) : FTabuleiro(ATabuleiro) {
    const auto N = static_cast<std::size_t>(ATabuleiro.NumCasas());
    FVisita.assign(N, 0);
    FPassos.assign(N, 0);
    FArticulacao.assign(N, 0);
    FDescoberta.assign(N, 0);
    FBaixo.assign(N, 0);
    FPaiArvore.assign(N, 0);
    FVisitaFilho.assign(N, 0);
    FFila.reserve(N);
    FFilaFilho.reserve(N);
}

void TRegiaoJogador::Alcancar(TCasa ADe, const std::vector<std::uint8_t>& AOcupada) {
    ++FMarca;
    FFila.clear();
    FFila.push_back(ADe);
    FVisita[ADe] = FMarca;
    FPassos[ADe] = 0;
    FMenores = {ADe, ADe};
    for (std::size_t I = 0; I < FFila.size(); ++I) {
        const TCasa Casa = FFila[I];
        if (Casa < FMenores[0]) {
            FMenores[1] = FMenores[0];
            FMenores[0] = Casa;
        } else if (Casa < FMenores[1] || FMenores[1] == FMenores[0]) {
            FMenores[1] = Casa;
        }
        for (int D = 0; D < 4; ++D) {
            const TCasa Vizinha = Casa + FTabuleiro.Deslocamento(D);
            if (FVisita[Vizinha] == FMarca || FTabuleiro.Parede(Vizinha) || AOcupada[Vizinha])
                continue;
            FVisita[Vizinha] = FMarca;
            FPassos[Vizinha] = static_cast<std::uint16_t>(FPassos[Casa] + 1);
            FFila.push_back(Vizinha);
        }
    }
}

// Depth first without recursion; a square is a cut square when some child
// subtree has no back edge above it (the root: when it has two children).
void TRegiaoJogador::MarcarArticulacoes() {
    const TCasa Raiz = FFila[0];
    for (const TCasa Casa : FFila)
        FDescoberta[Casa] = 0;
    std::uint32_t Tempo = 0;
    int FilhosRaiz = 0;
    FPilha.clear();
    FPilha.emplace_back(Raiz, 0);
    FDescoberta[Raiz] = FBaixo[Raiz] = ++Tempo;
    FPaiArvore[Raiz] = Raiz;
    while (!FPilha.empty()) {
        auto& [Casa, Direcao] = FPilha.back();
        if (Direcao < 4) {
            const TCasa Vizinha = Casa + FTabuleiro.Deslocamento(Direcao++);
            if (FVisita[Vizinha] != FMarca)
                continue;
            if (FDescoberta[Vizinha] == 0) {
                FPaiArvore[Vizinha] = Casa;
                FDescoberta[Vizinha] = FBaixo[Vizinha] = ++Tempo;
                FilhosRaiz += Casa == Raiz ? 1 : 0;
                FPilha.emplace_back(Vizinha, 0);
            } else if (Vizinha != FPaiArvore[Casa]) {
                FBaixo[Casa] = std::min(FBaixo[Casa], FDescoberta[Vizinha]);
            }
            continue;
        }
        const TCasa Acabada = Casa;
        FPilha.pop_back();
        if (FPilha.empty())
            break;
        const TCasa Pai = FPilha.back().first;
        FBaixo[Pai] = std::min(FBaixo[Pai], FBaixo[Acabada]);
        if (Pai != Raiz && FBaixo[Acabada] >= FDescoberta[Pai])
            FArticulacao[Pai] = FMarca;
    }
    if (FilhosRaiz >= 2)
        FArticulacao[Raiz] = FMarca;
}

TCasa TRegiaoJogador::NormalizadaFilho(TCasa ACasa, TCasa APara,
                                       const std::vector<std::uint8_t>& AOcupada) {
    if (FArticulacao[APara] == FMarca)
        return Normalizada(ACasa, AOcupada);
    for (int D = 0; D < 4; ++D) {
        const TCasa Vizinha = ACasa + FTabuleiro.Deslocamento(D);
        if (!FTabuleiro.Parede(Vizinha) && !AOcupada[Vizinha] && FVisita[Vizinha] != FMarca)
            return Normalizada(ACasa, AOcupada);
    }
    const TCasa Menor = FMenores[0] != APara ? FMenores[0] : FMenores[1];
    return std::min(Menor, ACasa);
}

TCasa TRegiaoJogador::Normalizada(TCasa ADe, const std::vector<std::uint8_t>& AOcupada) {
    ++FMarcaFilho;
    FFilaFilho.clear();
    FFilaFilho.push_back(ADe);
    FVisitaFilho[ADe] = FMarcaFilho;
    TCasa Menor = ADe;
    for (std::size_t I = 0; I < FFilaFilho.size(); ++I) {
        const TCasa Casa = FFilaFilho[I];
        Menor = std::min(Menor, Casa);
        for (int D = 0; D < 4; ++D) {
            const TCasa Vizinha = Casa + FTabuleiro.Deslocamento(D);
            if (FVisitaFilho[Vizinha] == FMarcaFilho || FTabuleiro.Parede(Vizinha) ||
                AOcupada[Vizinha])
                continue;
            FVisitaFilho[Vizinha] = FMarcaFilho;
            FFilaFilho.push_back(Vizinha);
        }
    }
    return Menor;
}
