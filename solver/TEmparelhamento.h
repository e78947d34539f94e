// Lower bound on the pushes still needed: every crate must travel to its own
// target, so the cheapest assignment of crates to distinct targets (each at its
// lone-crate push distance) never exceeds the true remainder.
#pragma once

#include "TTabuleiroSolver.h"

#include <cstdint>
#include <vector>

inline constexpr int LimiteInfinito = 1 << 30;

class TEmparelhamento {
public:
    explicit TEmparelhamento(const TTabuleiroSolver& ATabuleiro) : FTabuleiro(ATabuleiro) {}

    // LimiteInfinito when no assignment exists: some crates compete for targets that
    // only a few of them can reach, so the position is lost.
    int LimiteInferior(const TCasa* ACaixotes, int ANum);

private:
    int Hungaro(const TCasa* ACaixotes, int ANum);
    int SomaMinimos(const TCasa* ACaixotes, int ANum) const;

    const TTabuleiroSolver& FTabuleiro;
    std::vector<int> FCusto, FU, FV, FMinV, FLinhaDe, FCaminho;
    std::vector<std::uint8_t> FUsada;
};
