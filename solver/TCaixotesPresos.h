// Crates held where they stand: off target, with no push that brings them a step
// nearer a target now, because the square ahead or the keeper's square behind holds
// a crate. On the crowded levels (rows of crates beside rows of targets) the bound
// counts one push for such a crate, while the crates that hold it must first leave
// their targets and come back; counted in the best-first search's priority, they
// keep it from filling the targets round a crate that still needs one of them.
// Whether the keeper can get behind the crate is not asked: a count that stays
// cheap enough for every child.
#pragma once

#include "TTabuleiroSolver.h"

#include <cstdint>
#include <vector>

class TCaixotesPresos {
public:
    explicit TCaixotesPresos(const TTabuleiroSolver& ATabuleiro) : FTabuleiro(ATabuleiro) {}

    // AOcupada marks with nonzero every square that holds a crate.
    bool Preso(TCasa ACaixote, const std::vector<std::uint8_t>& AOcupada) const;
    int Quantos(const std::vector<TCasa>& ACaixotes,
                const std::vector<std::uint8_t>& AOcupada) const;

private:
    const TTabuleiroSolver& FTabuleiro;
};
