// How soon a search stops once its limit comes, as the game and the tools meet it:
// either the cancellation flag, raised from another thread after a fixed wait, or
// the time limit itself. The time from then until the answer is back is measured
// per level; levels that answer before the limit do not count.
#pragma once

#include "TLeitorColeccao.h"
#include "TOpcoesSolver.h"

#include <string>
#include <vector>

enum class TGatilho : std::uint8_t {
    gBandeira, // the caller's flag, raised after the wait
    gPrazo,    // the time limit, set to the wait
};

struct TMedicaoParagem {
    int Medidos = 0;
    double Mediana = 0.0; // milliseconds from the limit to the answer
    double Maior = 0.0;
    int NivelMaior = 0; // the level of the largest, from 1

    // With AMostrar every level measured gets a line of its own, under ANome.
    static TMedicaoParagem Medir(const std::string& ANome, const std::vector<TLinhasNivel>& ANiveis,
                                 TOpcoesSolver AOpcoes, TGatilho AGatilho, double AEspera,
                                 bool AMostrar);
};
