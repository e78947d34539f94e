#include "TEmparelhamento.h"

#include <algorithm>

namespace {
// Cost of an impossible pair: large enough that any assignment using one is
// recognised, small enough that sums of many never overflow.
constexpr int CustoProibido = 1 << 20;
// Beyond this many crates the cubic assignment costs more than it saves; the
// sum of each crate's nearest target is still a valid, if weaker, bound.
constexpr int MaxCaixotesHungaro = 64;
} // namespace

int TEmparelhamento::LimiteInferior(const TCasa* ACaixotes, int ANum) {
    if (ANum <= MaxCaixotesHungaro)
        return Hungaro(ACaixotes, ANum);
    return SomaMinimos(ACaixotes, ANum);
}

int TEmparelhamento::SomaMinimos(const TCasa* ACaixotes, int ANum) const {
    const int M = static_cast<int>(FTabuleiro.Destinos().size());
    int Soma = 0;
    for (int I = 0; I < ANum; ++I) {
        int Melhor = DistanciaInfinita;
        for (int D = 0; D < M; ++D)
            Melhor = std::min<int>(Melhor, FTabuleiro.Distancia(D, ACaixotes[I]));
        if (Melhor == DistanciaInfinita)
            return LimiteInfinito;
        Soma += Melhor;
    }
    return Soma;
}

// Shortest augmenting paths with row and column potentials; rows are crates,
// columns targets, and there are never more crates than targets.
int TEmparelhamento::Hungaro(const TCasa* ACaixotes, int ANum) {
    const int N = ANum;
    const int M = static_cast<int>(FTabuleiro.Destinos().size());
    FCusto.resize(static_cast<std::size_t>(N) * M);
    for (int I = 0; I < N; ++I) {
        for (int J = 0; J < M; ++J) {
            const std::uint16_t D = FTabuleiro.Distancia(J, ACaixotes[I]);
            FCusto[static_cast<std::size_t>(I) * M + J] =
                D == DistanciaInfinita ? CustoProibido : D;
        }
    }
    FU.assign(N + 1, 0);
    FV.assign(M + 1, 0);
    FLinhaDe.assign(M + 1, 0);
    FCaminho.assign(M + 1, 0);
    FMinV.resize(M + 1);
    FUsada.resize(M + 1);
    for (int I = 1; I <= N; ++I) {
        FLinhaDe[0] = I;
        int J0 = 0;
        std::fill(FMinV.begin(), FMinV.end(), LimiteInfinito);
        std::fill(FUsada.begin(), FUsada.end(), 0);
        do {
            FUsada[J0] = 1;
            const int I0 = FLinhaDe[J0];
            const int* Linha = &FCusto[static_cast<std::size_t>(I0 - 1) * M];
            int Delta = LimiteInfinito;
            int J1 = 0;
            for (int J = 1; J <= M; ++J) {
                if (FUsada[J])
                    continue;
                const int Reduzido = Linha[J - 1] - FU[I0] - FV[J];
                if (Reduzido < FMinV[J]) {
                    FMinV[J] = Reduzido;
                    FCaminho[J] = J0;
                }
                if (FMinV[J] < Delta) {
                    Delta = FMinV[J];
                    J1 = J;
                }
            }
            for (int J = 0; J <= M; ++J) {
                if (FUsada[J]) {
                    FU[FLinhaDe[J]] += Delta;
                    FV[J] -= Delta;
                } else {
                    FMinV[J] -= Delta;
                }
            }
            J0 = J1;
        } while (FLinhaDe[J0] != 0);
        do {
            const int J1 = FCaminho[J0];
            FLinhaDe[J0] = FLinhaDe[J1];
            J0 = J1;
        } while (J0 != 0);
    }
    int Total = 0;
    for (int J = 1; J <= M; ++J) {
        if (FLinhaDe[J] != 0)
            Total += FCusto[static_cast<std::size_t>(FLinhaDe[J] - 1) * M + J - 1];
    }
    return Total >= CustoProibido ? LimiteInfinito : Total;
}
