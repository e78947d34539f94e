#pragma once

// A start position found by playing backwards, with the pushes that lead from it to the
// solved position.

#include "TEmpurrao.h"

#include <vector>

struct TCandidato {
    std::vector<int> FCaixotes;
    int FJogador = 0;
    std::vector<TEmpurrao> FEmpurroes;
};
