#pragma once

// The cheapest way to give each crate its own target: the Hungarian method on a square
// table of costs (row: crate, column: target). A pair that cannot be made costs Impossivel;
// when every assignment needs such a pair the answer is Impossivel.

#include <vector>

class TAtribuicao {
public:
    static constexpr int Impossivel = 1 << 20;

    // ACustos holds N rows of N costs, row after row.
    static int Minima(const std::vector<int>& ACustos, int AN);
};
