// A crowded board: the start's bound at most three pushes a crate, rows of crates
// beside rows of targets (mixed-2 16, 39, mixed-3 21, 43, 44, none of classic-90's
// levels). The fast mode gives such boards searches of their own.
#pragma once

#include "TTabuleiroSolver.h"

#include <cstddef>

inline constexpr int ApinhadoPorCaixote = 3;

// APorCaixote: pushes a crate at most, on average; a stricter gate than the usual
// asks for fewer.
inline bool Apinhado(int ALimite, std::size_t ACaixotes, int APorCaixote = ApinhadoPorCaixote) {
    return ALimite <= APorCaixote * static_cast<int>(ACaixotes);
}

// The start's bound, found once: one whole assignment.
bool TabuleiroApinhado(const TTabuleiroSolver& ATabuleiro, int APorCaixote = ApinhadoPorCaixote);
