#pragma once

// The comparison of level collections, side by side in a Markdown table: for each set
// the level count and, per level, the size, the crates and the figures of its stored
// solution, each as median and range.

#include "TMetricas.h"

#include <string>
#include <vector>

struct TConjuntoNiveis {
    std::string FNome;
    std::vector<TMetricas> FNiveis;
    int FSemSolucao = 0;
    int FInvalidas = 0;
};

class TRelatorio {
public:
    // False when a file cannot be read.
    static bool Medir(const std::string& ANome, const std::string& ACaminhoNiveis,
                      const std::string& ACaminhoSolucoes, TConjuntoNiveis& AConjunto);
    static std::string Tabela(const std::vector<TConjuntoNiveis>& AConjuntos);
};
