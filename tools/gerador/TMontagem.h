#pragma once

// Turns a board and a start found backwards into a level as it will be written: the keeper
// on some square of his region, the board cut down to one ring of wall round the floor (and
// widened with wall where it is smaller than the smallest level). Later, squares the stored
// solution shows to be idle can be walled in, and the level is cut down again.

#include "TAleatorio.h"
#include "TBuscaPuxadas.h"
#include "TNivelGerado.h"

#include <cstdint>
#include <vector>

class TMontagem {
public:
    // False when the level breaks the size bounds of the collection.
    static bool Montar(const TGrelha& AGrelha, const TInicio& AInicio, TAleatorio& AAleatorio,
                       TNivelGerado& ANivel);
    // Walls in every square marked in AMurar (one byte per square of ANivel's grid): a crate
    // standing there goes with its target. False when the result breaks the size bounds.
    static bool Murar(const TNivelGerado& ANivel, const std::vector<std::uint8_t>& AMurar,
                      TNivelGerado& AResultado);

private:
    static bool Recortar(const TGrelha& AGrelha, const std::vector<int>& ACaixotes, int AJogador,
                         TNivelGerado& ANivel);
};
