// A search's pushes checked by a replay of the rules before they leave it: the
// walks between them written out and the whole played from the level as the
// board holds it. A solution pieced together from two searches is only called
// one when the replay ends solved.
#pragma once

#include "TSolucaoEmpurroes.h"
#include "TTabuleiroSolver.h"

#include <string>
#include <vector>

// The start position as level lines, from the board's own squares.
std::vector<std::string> LinhasInicio(const TTabuleiroSolver& ATabuleiro);

// Every push can be made in turn, with a walk before it, and the level ends solved.
bool EmpurroesResolvem(const TTabuleiroSolver& ATabuleiro,
                       const std::vector<TEmpurrao>& AEmpurroes);
