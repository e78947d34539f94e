// Hotspots: crates that stand in the way of others. A crate off target has the
// way a lone crate would take to its nearest target, every push one step down the
// distances; a crate on a square that this way needs, as the next square of the
// crate or as the keeper's square behind it, is in its way. A crate's heat counts
// the meetings where it is the one in the way; the crates with any heat are the
// hotspots. The ways depend on the board alone and are found once.
//
// Asked for (AVazios), the ways go to the nearest EMPTY target instead, found
// again whenever a target fills or empties: a full target on the way to an empty
// one is in the way, but one that only stood nearest counted as a blocker of
// every crate behind it.
#pragma once

#include "TTabuleiroSolver.h"

#include <cstdint>
#include <vector>

class TPontosQuentes {
public:
    explicit TPontosQuentes(const TTabuleiroSolver& ATabuleiro, bool AVazios = false);

    // The hotspots of the position whose crates ACaixotes AOcupada marks.
    int Quantos(const std::vector<std::uint8_t>& AOcupada, const std::vector<TCasa>& ACaixotes);
    // The heat of the crate on ACasa in the position Quantos last looked at.
    int Calor(TCasa ACasa) const { return static_cast<int>(FCalor[ACasa]); }

private:
    void MarcarPassos();
    void SeguirDestinosVazios(const std::vector<std::uint8_t>& AOcupada);

    const TTabuleiroSolver& FTabuleiro;
    bool FVazios;
    std::vector<std::uint16_t> FDistancia; // pushes of a lone crate to the targets aimed at
    std::vector<std::int8_t> FPasso; // direction of the next push towards a target, -1 at none
    // With AVazios: which targets were full when FDistancia was last found.
    std::vector<std::uint8_t> FCheios;
    bool FCheiosVistos = false;
    std::vector<TCasa> FVaziosAgora; // the empty targets, the pulls' sources
    std::vector<TCasa> FFila;
    std::vector<std::uint32_t> FCalor;
    std::vector<TCasa> FAquecidas; // squares where FCalor is not 0
};
