/*
 * Decides whether a position's crates lie close enough to some position along a known solution.
 * The constructor replays the pushes once, storing each position's sorted crates and a bit row per
 * visited square. Admite then counts misplaced crates for 64 positions at a time, and Perto
 * measures distances only for those that pass the count. The counting planes are a shared member
 * rewritten by every query, so one object serves one query at a time.
 */
#include "TVizinhanca.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

// The clamp keeps the allowance within the fixed arrays of Perto. With 130 pushes there are 131
// positions, hence 3 words per row.
TVizinhanca::TVizinhanca(const TTabuleiroSolver& ATabuleiro,
                         const std::vector<TEmpurrao>& AEmpurroes, int ACaixotes, int ARaio)
    : FTabuleiro(ATabuleiro), FMaxFora(std::clamp(ACaixotes, 0, MaxFora)), FRaio(ARaio),
      FNumCaixotes(ATabuleiro.CaixotesIniciais().size()), FPosicoes(AEmpurroes.size() + 1),
      FPalavras((FPosicoes + 63) / 64) {
    FLinhaCasa.assign(static_cast<std::size_t>(ATabuleiro.NumCasas()), -1);
    std::vector<std::uint16_t> Caixotes;
    for (const TCasa Casa : ATabuleiro.CaixotesIniciais())
        Caixotes.push_back(static_cast<std::uint16_t>(Casa));
    for (std::size_t P = 0; P < FPosicoes; ++P) {
        if (P > 0) {
            // The push names the square the crate leaves, so a crate must stand there at this
            // point of the replay.
            const auto& [Casa, Direcao] = AEmpurroes[P - 1];
            *std::find(Caixotes.begin(), Caixotes.end(), Casa) =
                static_cast<std::uint16_t>(Casa + ATabuleiro.Deslocamento(Direcao));
        }
        std::vector<std::uint16_t> Ordenados = Caixotes;
        std::sort(Ordenados.begin(), Ordenados.end());
        FCaixotes.insert(FCaixotes.end(), Ordenados.begin(), Ordenados.end());
        for (const std::uint16_t Casa : Ordenados) {
            if (FLinhaCasa[Casa] < 0) {
                // Rows are handed out in order of first visit, so the row number is the count of
                // rows so far.
                FLinhaCasa[Casa] = static_cast<std::int32_t>(FBits.size() / FPalavras);
                FBits.resize(FBits.size() + FPalavras, 0);
            }
            FBits[static_cast<std::size_t>(FLinhaCasa[Casa]) * FPalavras + P / 64] |=
                std::uint64_t{1} << (P % 64);
        }
    }
    FPeloMenos.assign(static_cast<std::size_t>(FMaxFora + 1) * FPalavras, 0);
}

bool TVizinhanca::Admite(const std::uint16_t* ACaixotes, std::uint64_t) {
    std::fill(FPeloMenos.begin(), FPeloMenos.end(), 0);
    for (std::size_t K = 0; K < FNumCaixotes; ++K) {
        const std::int32_t Linha = FLinhaCasa[ACaixotes[K]];
        for (std::size_t W = 0; W < FPalavras; ++W) {
            const std::uint64_t Falta =
                Linha < 0 ? ~std::uint64_t{0}
                          : ~FBits[static_cast<std::size_t>(Linha) * FPalavras + W];
            // Going from the highest plane down reads each lower plane before this crate changes
            // it, so one crate counts once. With FMaxFora 2, a third missing crate reaches plane 2
            // and rules the position out.
            for (int J = FMaxFora; J > 0; --J)
                FPeloMenos[J * FPalavras + W] |= FPeloMenos[(J - 1) * FPalavras + W] & Falta;
            FPeloMenos[W] |= Falta;
        }
    }
    for (std::size_t W = 0; W < FPalavras; ++W) {
        std::uint64_t Candidatas = ~FPeloMenos[static_cast<std::size_t>(FMaxFora) * FPalavras + W];
        // Bits past the last position are no positions, yet with few crates they would pass the
        // count. For 70 positions the last word keeps 6 bits.
        if (W == FPalavras - 1 && FPosicoes % 64 != 0)
            Candidatas &= (std::uint64_t{1} << (FPosicoes % 64)) - 1;
        for (; Candidatas != 0; Candidatas &= Candidatas - 1) {
            const std::size_t P = W * 64 + static_cast<std::size_t>(std::countr_zero(Candidatas));
            if (Perto(ACaixotes, P))
                return true;
        }
    }
    return false;
}

// Every crate that the position at APosicao lacks is near one of the crates of
// that position that the other lacks.
bool TVizinhanca::Perto(const std::uint16_t* ACaixotes, std::size_t APosicao) {
    const std::uint16_t* Deles = &FCaixotes[APosicao * FNumCaixotes];
    std::uint16_t Fora[MaxFora + 1];
    std::uint16_t Faltam[MaxFora + 1];
    int NumFora = 0;
    int NumFaltam = 0;
    std::size_t I = 0;
    std::size_t J = 0;
    // Merging needs both lists in ascending order; equal squares cancel out.
    while (I < FNumCaixotes || J < FNumCaixotes) {
        if (J == FNumCaixotes || (I < FNumCaixotes && ACaixotes[I] < Deles[J])) {
            Fora[NumFora++] = ACaixotes[I++];
        } else if (I == FNumCaixotes || Deles[J] < ACaixotes[I]) {
            Faltam[NumFaltam++] = Deles[J++];
        } else {
            ++I;
            ++J;
        }
        // Checked after each store, so the one entry beyond the allowance still fits the arrays.
        if (NumFora > FMaxFora || NumFaltam > FMaxFora)
            return false;
    }
    for (int F = 0; F < NumFora; ++F) {
        bool Algum = false;
        for (int G = 0; G < NumFaltam && !Algum; ++G) {
            const int Colunas = std::abs(FTabuleiro.Coluna(Fora[F]) - FTabuleiro.Coluna(Faltam[G]));
            const int Linhas = std::abs(FTabuleiro.Linha(Fora[F]) - FTabuleiro.Linha(Faltam[G]));
            // Two displaced crates may both count the same vacated square.
            Algum = Colunas + Linhas <= FRaio;
        }
        if (!Algum)
            return false;
    }
    return true;
}
