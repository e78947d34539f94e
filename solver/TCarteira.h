// Two searches at once, one on each core: the feature-space search, strong on
// large levels with goal rooms, and the best-first search, strong on small tight
// ones. The first that answers for good (a solution, or a proof that there is
// none) stops the other; each gets half the memory bound.
#pragma once

#include "TOpcoesSolver.h"
#include "TResultadoSolver.h"
#include "TTabuleiroSolver.h"

#include <utility>
#include <vector>

class TCarteira {
public:
    // On success AEmpurroes holds the pushes, as (square left by the crate, direction).
    static TResultadoSolver Procurar(const TTabuleiroSolver& ATabuleiro,
                                     const TOpcoesSolver& AOpcoes,
                                     std::vector<std::pair<TCasa, int>>& AEmpurroes);
};
