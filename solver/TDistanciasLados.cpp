/*
 * Finds the fewest pushes that bring a lone crate to each target, given which side of the crate
 * the keeper can reach. Construction first splits the walls-only floor into regions and numbers
 * the pieces around every square, then searches backwards from each target, filling one row of
 * codes per target. Codigo turns a crate and a keeper square into the same numbering, so its
 * result indexes those rows directly.
 */
#include "TDistanciasLados.h"

#include <algorithm>

TDistanciasLados::TDistanciasLados(const TTabuleiroSolver& ATabuleiro, TLimitesBusca* ALimites)
    : FTabuleiro(ATabuleiro), FArticulacoes(ATabuleiro) {
    MarcarPecas();
    CalcularDistancias(ALimites);
}

std::size_t TDistanciasLados::Bytes(const TTabuleiroSolver& ATabuleiro) {
    // Ten targets on 400 squares take 10 * 5 * 400 * 2 = 40000 bytes.
    return ATabuleiro.Destinos().size() * CodigosPorCasa *
           static_cast<std::size_t>(ATabuleiro.NumCasas()) * sizeof(std::uint16_t);
}

int TDistanciasLados::Codigo(TCasa ACasa, TCasa AJogador) const {
    // No push starts from code 4, so its distance stays infinite, except in the row of a target on
    // this very square, where it is 0.
    if (FComponente[ACasa] != FComponente[AJogador] || FNumPecas[ACasa] == 0)
        return CodigosPorCasa * ACasa + 4;
    if (FNumPecas[ACasa] == 1)
        return CodigosPorCasa * ACasa;
    const TCasa Menor = FArticulacoes.Peca(ACasa, AJogador);
    for (int P = 0; P < FNumPecas[ACasa]; ++P) {
        // A piece is recognised by its lowest square, so the keeper matches however far from the
        // crate it stands.
        if (FMenorPeca[4 * ACasa + P] == Menor)
            return CodigosPorCasa * ACasa + P;
    }
    return CodigosPorCasa * ACasa + 4;
}

// The regions of the floor, and for every square the pieces its sides fall in
// when a crate stands there.
void TDistanciasLados::MarcarPecas() {
    const auto N = static_cast<std::size_t>(FTabuleiro.NumCasas());
    FArticulacoes.Construir(std::vector<std::uint8_t>(N, 0));
    // Zero also marks a square not reached yet, which is why regions count from 1.
    FComponente.assign(N, 0);
    std::uint32_t Componentes = 0;
    std::vector<TCasa> Fila;
    for (TCasa Raiz = 0; Raiz < FTabuleiro.NumCasas(); ++Raiz) {
        if (FTabuleiro.Parede(Raiz) || FComponente[Raiz] != 0)
            continue;
        FComponente[Raiz] = ++Componentes;
        Fila.assign(1, Raiz);
        for (std::size_t I = 0; I < Fila.size(); ++I) {
            for (int D = 0; D < 4; ++D) {
                const TCasa Vizinha = Fila[I] + FTabuleiro.Deslocamento(D);
                if (!FTabuleiro.Parede(Vizinha) && FComponente[Vizinha] == 0) {
                    FComponente[Vizinha] = Componentes;
                    Fila.push_back(Vizinha);
                }
            }
        }
    }
    // Four stands for a wall side; pieces are 0 to 3, so the backward search never matches it.
    FPecaLado.assign(4 * N, 4);
    FMenorPeca.assign(4 * N, 0);
    FNumPecas.assign(N, 0);
    for (TCasa Casa = 0; Casa < FTabuleiro.NumCasas(); ++Casa) {
        if (FTabuleiro.Parede(Casa))
            continue;
        for (int D = 0; D < 4; ++D) {
            const TCasa Vizinha = Casa + FTabuleiro.Deslocamento(D);
            if (FTabuleiro.Parede(Vizinha))
                continue;
            // Sides joined by a way round share a number: with sides 0 and 1 in one piece, side 2
            // in another and side 3 a wall, the entries become 0, 0, 1, 4 and the count 2.
            const TCasa Menor = FArticulacoes.Peca(Casa, Vizinha);
            int P = 0;
            while (P < FNumPecas[Casa] && FMenorPeca[4 * Casa + P] != Menor)
                ++P;
            if (P == FNumPecas[Casa]) {
                FMenorPeca[4 * Casa + P] = Menor;
                ++FNumPecas[Casa];
            }
            FPecaLado[4 * Casa + D] = static_cast<std::uint8_t>(P);
        }
    }
}

// Backwards from each target by pulls: the crate on S' with the keeper behind it
// on S (side d ^ 1 of S', in the piece of that state) came from S, pushed in
// direction d by a keeper on the far side of S, in whatever piece that side is.
// A row at a time, as the board's own table: the first touch of its pages is slow.
void TDistanciasLados::CalcularDistancias(TLimitesBusca* ALimites) {
    const auto Codigos = static_cast<std::size_t>(NumCodigos());
    const auto& Destinos = FTabuleiro.Destinos();
    FDistancias.clear();
    FDistancias.reserve(Destinos.size() * Codigos);
    FMinimas.assign(Codigos, DistanciaInfinita);
    std::vector<int> Fila;
    for (std::size_t T = 0; T < Destinos.size(); ++T) {
        if (ALimites != nullptr && ALimites->Parar()) {
            FCortada = true;
            return;
        }
        FDistancias.resize((T + 1) * Codigos, DistanciaInfinita);
        std::uint16_t* Dist = &FDistancias[T * Codigos];
        const TCasa Alvo = Destinos[T];
        Fila.clear();
        // A crate already on the target needs no push whatever the keeper's piece, so all five
        // codes get 0, but only pieces that exist are searched from.
        for (int P = 0; P < CodigosPorCasa; ++P) {
            Dist[CodigosPorCasa * Alvo + P] = 0;
            FMinimas[CodigosPorCasa * Alvo + P] = 0;
            if (P < FNumPecas[Alvo])
                Fila.push_back(CodigosPorCasa * Alvo + P);
        }
        for (std::size_t I = 0; I < Fila.size(); ++I) {
            FMinimas[Fila[I]] = std::min(FMinimas[Fila[I]], Dist[Fila[I]]);
            const TCasa Depois = Fila[I] / CodigosPorCasa;
            const int Peca = Fila[I] % CodigosPorCasa;
            for (int D = 0; D < 4; ++D) {
                const TCasa Passo = FTabuleiro.Deslocamento(D);
                const TCasa Antes = Depois - Passo;
                // When Antes is a wall its side holds 4 and the first test fails, so the square
                // beyond it is not looked up.
                if (FPecaLado[4 * Depois + (D ^ 1)] != Peca || FTabuleiro.Parede(Antes - Passo))
                    continue;
                const int Codigo = CodigosPorCasa * Antes + FPecaLado[4 * Antes + (D ^ 1)];
                // Every push costs one and the queue runs in order of distance, so the first value
                // a code gets is its smallest.
                if (Dist[Codigo] != DistanciaInfinita)
                    continue;
                Dist[Codigo] = static_cast<std::uint16_t>(Dist[Fila[I]] + 1);
                Fila.push_back(Codigo);
            }
        }
    }
}

void CodificarCaixotes(const TDistanciasLados* ALados, const std::vector<TCasa>& ACaixotes,
                       TCasa AJogador, std::vector<TCasa>& ACodigos) {
    ACodigos = ACaixotes;
    if (ALados != nullptr) {
        for (TCasa& Codigo : ACodigos)
            Codigo = ALados->Codigo(Codigo, AJogador);
    }
}
