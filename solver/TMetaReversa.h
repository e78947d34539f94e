// The pull search's table kept as a goal database. The fast mode's best-first
// thread hands over to a second feature-space search after a third of the time;
// its pull search has by then millions of positions near the goal, each with a
// known way there. Kept, stopped, a new position of the second search found in it
// is a solution: that search's way to it, then the pulls undone. The two share
// the Zobrist keys and the keeper's normalisation (the lowest square of its
// region), so a look-up is one probe of the table.
#pragma once

#include "TBuscaReversa.h"
#include "TLimitesBusca.h"
#include "TMetaPartilhada.h"
#include "TOpcoesSolver.h"
#include "TOrcamentoMemoria.h"
#include "TResultadoSolver.h"
#include "TSolucaoEmpurroes.h"
#include "TTabuleiroSolver.h"

#include <atomic>
#include <memory>
#include <vector>

// The best-first search (with its pull search when AOpcoes.Reverso asks), its
// tables handed over as it ends. When it stops on a limit and AMeta is given, the
// pull search is kept there, stopped, its bytes still counted in APartilhado.
TResultadoSolver ProcurarGuardandoMeta(std::vector<TEmpurrao>& AEmpurroes,
                                       const TTabuleiroSolver& ATabuleiro,
                                       const TOpcoesSolver& AOpcoes, const TLimitesBusca& ALimites,
                                       TOrcamentoMemoria* APartilhado,
                                       std::unique_ptr<TBuscaReversa>* AMeta);

// The feature-space search, each new position looked up in AMeta's table too
// (none when AMeta is null), or in the one that APartilhada comes to hold, its
// tables handed over as it ends.
TResultadoSolver ProcurarComMeta(std::vector<TEmpurrao>& AEmpurroes,
                                 const TTabuleiroSolver& ATabuleiro, const TOpcoesSolver& AOpcoes,
                                 const TLimitesBusca& ALimites, TOrcamentoMemoria* APartilhado,
                                 const TBuscaReversa* AMeta,
                                 TMetaPartilhada* APartilhada = nullptr);

// For measuring under node budgets (TOpcoesSolver::NosMeta): the best-first search
// with its pull search until they hold AOpcoes.NosMeta positions, then the
// feature-space search under AOpcoes' own limits with the pull table kept. The
// answer's positions are the feature-space search's.
TResultadoSolver ProcurarEmSequencia(std::vector<TEmpurrao>& AEmpurroes,
                                     const TTabuleiroSolver& ATabuleiro,
                                     const TOpcoesSolver& AOpcoes, const TLimitesBusca& ALimites,
                                     TOrcamentoMemoria* APartilhado);
