// Open rooms far larger than any level of the game, made here and never stored:
// where one position has millions of moves, the set-up takes a pass over the
// board per target, and the bound's assignment is at its dearest. What they
// measure is whether the limits hold, not whether they are solved.
#pragma once

#include "TLeitorColeccao.h"

#include <string>
#include <vector>

struct TSalaAberta {
    std::string Nome;
    TLinhasNivel Linhas;
};

std::vector<TSalaAberta> SalasAbertas();
