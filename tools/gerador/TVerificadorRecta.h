#pragma once

// Finds the levels that are no puzzle at all: those in which every crate off a target can
// be pushed in one straight run onto a free target, in some order, while the crates that
// start on targets stay where they are.

#include "TNivelGerado.h"

class TVerificadorRecta {
public:
    // Also true when the search runs out of its budget: a doubtful level is dropped.
    static bool ResolvivelEmLinhaRecta(const TNivelGerado& ANivel);
};
