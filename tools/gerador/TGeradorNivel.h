#pragma once

// Makes one level from its own seed: picks its size class, digs a board, places the
// targets, plays backwards from the solved position and keeps the best start that passes
// every check. The same seed always gives the same level.

#include "TMetricas.h"
#include "TNivelGerado.h"

#include <cstdint>

class TGeradorNivel {
public:
    // ALimiteNos bounds the backward search of the small levels.
    static TNivelGerado Gerar(std::uint64_t ASemente, int ALimiteNos);

private:
    static int Pontuacao(const TMetricas& AMetricas);
};
