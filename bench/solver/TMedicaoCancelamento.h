// How soon a search stops once its cancellation flag is raised, as the game will
// raise it from its window: every level starts on a worker thread, the flag goes up
// after a fixed wait, and the time from then until the answer is back is measured.
// Levels that answer before the flag do not count.
#pragma once

#include "TLeitorColeccao.h"
#include "TOpcoesSolver.h"

#include <vector>

struct TMedicaoCancelamento {
    int Medidos = 0;
    double Mediana = 0.0; // milliseconds from the flag to the answer
    double Maior = 0.0;

    static TMedicaoCancelamento Medir(const std::vector<TLinhasNivel>& ANiveis,
                                      TOpcoesSolver AOpcoes, double AEspera);
};
