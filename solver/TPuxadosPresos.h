// The pull search's held crates: off their start squares, with no pull that brings
// them a step nearer one now, because the square the keeper would stand on or the
// one it would step back to holds a crate. The held crates of the push search
// (TCaixotesPresos) seen from the goal: on a crowded board a crate walled in by
// the crates still on their targets costs one pull in the bound and in fact the
// crates round it must first be pulled away and back.
#pragma once

#include "TTabuleiroSolver.h"

#include <cstdint>
#include <vector>

class TPuxadosPresos {
public:
    // AMinimas: for every square, the fewest pulls that bring a lone crate from
    // there back to some start square (TDistanciasInicio::Minimas), 0 on a start
    // square.
    TPuxadosPresos(const TTabuleiroSolver& ATabuleiro, const std::uint16_t* AMinimas)
        : FTabuleiro(ATabuleiro), FMinimas(AMinimas) {}

    // AOcupada marks with nonzero every square that holds a crate.
    bool Preso(TCasa ACaixote, const std::vector<std::uint8_t>& AOcupada) const;
    int Quantos(const std::vector<TCasa>& ACaixotes,
                const std::vector<std::uint8_t>& AOcupada) const;

private:
    const TTabuleiroSolver& FTabuleiro;
    const std::uint16_t* FMinimas;
};
