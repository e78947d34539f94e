// One level of kaxo-resolver: the opening given on the command line played by the
// game, the rest solved, and the whole answer checked by the game's own rules.
// Nothing is reported solved that the game refuses: a refused answer is a fault
// of the solver and is named as one.
#pragma once

#include "TOpcoesSolver.h"
#include "TResultadoSolver.h"

#include <functional>
#include <string>
#include <vector>

struct TRespostaNivel {
    TResultadoSolver Resultado;    // the solution, opening included, when solved
    bool AberturaRecusada = false; // the game refused a step of the opening

    // The state as the report names it.
    const char* Nome() const;
    // A refused solution or opening: the run ends with a non-zero status.
    bool Falha() const;
};

class TResolucaoNivel {
public:
    using TFuncaoSolver =
        std::function<TResultadoSolver(const std::vector<std::string>&, const TOpcoesSolver&)>;

    // ASolver is the solver itself, or a stand-in that shows what a fault looks like.
    static TRespostaNivel Resolver(const std::vector<std::string>& ALinhas,
                                   const std::string& AInicio, const TOpcoesSolver& AOpcoes,
                                   const TFuncaoSolver& ASolver);
};
