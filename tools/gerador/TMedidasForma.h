#pragma once

// Two figures of a board's shape, over the floor the keeper can walk on (crates ignored):
// the share of floor in one-square straight corridors (walls on both sides along one axis,
// not along the other) and the share of floor inside some open 2 by 2 block of floor.
// Boards drawn by hand have far more corridor and less open floor than random rooms.

#include "TGrelha.h"

#include <vector>

struct TMedidasForma {
    int FChao = 0;
    int FCorredor = 0;
    int FAberto = 0;

    double PercentagemCorredor() const { return FChao > 0 ? 100.0 * FCorredor / FChao : 0.0; }
    double PercentagemAberto() const { return FChao > 0 ? 100.0 * FAberto / FChao : 0.0; }

    // AChao: one byte per square, non-zero on the floor to measure.
    static TMedidasForma Medir(const TGrelha& AGrelha, const std::vector<std::uint8_t>& AChao);
    // Every square that is not wall counts as floor.
    static TMedidasForma Medir(const TGrelha& AGrelha);
};
