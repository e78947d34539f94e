// A solution as the searches keep it, its pushes, and back to the letter code.
#pragma once

#include "TTabuleiroSolver.h"

#include <string>
#include <utility>
#include <vector>

// One push: the square the crate leaves and the direction.
using TEmpurrao = std::pair<TCasa, int>;

// The pushes of a letter code: its capital letters.
int ContarEmpurroes(const std::string& ALetras);

// The pushes of ALetras played from the start, whatever case each letter has:
// false when a step cannot be made or the level is not solved at the end.
bool LerEmpurroes(const TTabuleiroSolver& ATabuleiro, const std::string& ALetras,
                  std::vector<TEmpurrao>& AEmpurroes);

// The moves of the pushes with the shortest walk before each, or -1 when one of
// them cannot be made (its square out of the keeper's reach, or its way blocked).
int MovimentosEmpurroes(const TTabuleiroSolver& ATabuleiro,
                        const std::vector<TEmpurrao>& AEmpurroes);

// The crates after the first ANum pushes (all of them when ANum is larger).
std::vector<TCasa> CaixotesApos(const TTabuleiroSolver& ATabuleiro,
                                const std::vector<TEmpurrao>& AEmpurroes, std::size_t ANum);

// The pushes with the shortest walk before each, in lower case, pushes in upper
// case; each push must be one that can be made. Among walks of equal length the
// letters come in the order U, D, L, R, step by step, so the same pushes always
// give the same text.
std::string EscreverEmpurroes(const TTabuleiroSolver& ATabuleiro,
                              const std::vector<TEmpurrao>& AEmpurroes);
