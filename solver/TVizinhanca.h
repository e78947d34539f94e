// The positions near a solution: those whose crates differ from the crates of some
// position along it (before any push, or after one) by at most a few crates, each
// of those few within a given distance of a crate of that position that it
// stands in for. A search kept to them looks for a better way close to the one
// in hand: other orders of the same pushes, a detour cut short, a crate taken by
// another way.
//
// One bit per position along the solution for every square that ever holds a
// crate: a position's crates light, square by square, which positions each is
// missing from, and counters kept as bit planes say at once for every position
// along the solution whether at most the allowed few are missing.
#pragma once

#include "TCaminhosOtimos.h"
#include "TSolucaoEmpurroes.h"
#include "TTabuleiroSolver.h"

#include <cstdint>
#include <vector>

class TVizinhanca : public TFiltroPosicoes {
public:
    // ACaixotes crates at most (up to MaxFora) may stand elsewhere, each at most ARaio steps (rows
    // plus columns) from a crate it stands in for.
    TVizinhanca(const TTabuleiroSolver& ATabuleiro, const std::vector<TEmpurrao>& AEmpurroes,
                int ACaixotes, int ARaio);

    bool Admite(const std::uint16_t* ACaixotes, std::uint64_t AChaveCaixotes) override;

    static constexpr int MaxFora = 7;

private:
    bool Perto(const std::uint16_t* ACaixotes, std::size_t APosicao);

    const TTabuleiroSolver& FTabuleiro;
    int FMaxFora;
    int FRaio;
    std::size_t FNumCaixotes;
    std::size_t FPosicoes; // along the solution: one more than its pushes
    std::size_t FPalavras;
    std::vector<std::int32_t> FLinhaCasa; // square -> its row of bits, -1 when never a crate
    std::vector<std::uint64_t> FBits;
    std::vector<std::uint16_t> FCaixotes;  // each position's sorted crates
    std::vector<std::uint64_t> FPeloMenos; // bit planes: position missing at least j + 1 crates
};
