#pragma once

// Shortens a solution found by a random walk: wherever a single push leads from one
// position of the solution straight to a later one, the pushes in between were a detour
// and are dropped. The start position stays as it is; only the way to the end gets shorter.

#include "TEmpurrao.h"
#include "TGrelha.h"

#include <vector>

class TAtalhos {
public:
    static std::vector<TEmpurrao> Encurtar(const TGrelha& AGrelha,
                                           const std::vector<int>& ACaixotes, int AJogador,
                                           const std::vector<TEmpurrao>& AEmpurroes);
};
