// Two searches at once, one on each core: the feature-space search, strong on
// large levels with goal rooms, and the best-first search, strong on small tight
// ones, with a pull search from the goal beside it. Under a time limit those two
// have a third of it (or until they meet the memory bound), and their thread then
// goes on with a second feature-space search: the hotspots the other way round,
// and the filling orders from the crates' starts. The pull search is kept then,
// stopped, and both feature-space searches look their new positions up in its
// table (TMetaReversa). The first that answers for good
// (a solution, or a proof that there is none) stops the other. All draw on one
// memory bound, and what a search holds goes back to it when it stops, for the
// others to use.
#pragma once

#include "TLimitesBusca.h"
#include "TOpcoesSolver.h"
#include "TOrcamentoMemoria.h"
#include "TResultadoSolver.h"
#include "TTabuleiroSolver.h"

#include <utility>
#include <vector>

class TCarteira {
public:
    // On success AEmpurroes holds the pushes, as (square left by the crate, direction).
    // ALimites: the caller's limits with their clock already running; AOrcamento:
    // the bound the two searches share.
    static TResultadoSolver Procurar(const TTabuleiroSolver& ATabuleiro,
                                     const TOpcoesSolver& AOpcoes, const TLimitesBusca& ALimites,
                                     TOrcamentoMemoria& AOrcamento,
                                     std::vector<std::pair<TCasa, int>>& AEmpurroes);

    // Without a decisive answer, why the two searches stopped: AUma and AOutra are
    // their own states, AVisto what the waiting thread saw (the caller's flag, the
    // clock, or esSemSolucao for nothing). A search stopped through the shared flag
    // met what the waiting thread saw; one that read the caller's flag itself was
    // cancelled. One search at the memory bound and the other at the time limit is
    // a stop of its own; a node budget, which the caller sets to get the same
    // answer everywhere, is named whenever it stopped either.
    static TEstadoSolver Paragem(TEstadoSolver AUma, TEstadoSolver AOutra, TEstadoSolver AVisto);
};
