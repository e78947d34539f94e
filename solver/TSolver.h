// The solver's front door: a level as text lines in, a solution in the letter
// code out, or the reason why there is none. Plain C++, safe to run on a worker
// thread: each call owns all its state, and the caller's flag stops it.
#pragma once

#include "TOpcoesSolver.h"
#include "TResultadoSolver.h"

#include <string>
#include <vector>

class TSolver {
public:
    static TResultadoSolver Resolver(const std::vector<std::string>& ALinhas,
                                     const TOpcoesSolver& AOpcoes);

    // True, with the state Resolver would answer, for a level that it refuses to
    // search as given: a board past what it can index, or an invalid level.
    static bool Recusado(const std::vector<std::string>& ALinhas, TEstadoSolver& AEstado);
};
