// One reference set measured: every level solved under the same limits, every
// answer checked by replay, and the figures of the table kept.
#pragma once

#include "TLeitorColeccao.h"
#include "TOpcoesSolver.h"

#include <cstdint>
#include <string>
#include <vector>

struct TMedicaoConjunto {
    std::string Nome;
    double Limite = 0.0; // seconds per level
    int Niveis = 0;
    int Resolvidos = 0;
    double Mediana = 0.0; // seconds per level, over all levels of the set
    double Total = 0.0;
    std::uint64_t Nos = 0;
    std::size_t BytesPico = 0; // most memory of one search

    // ATrabalhos levels are solved at once, each on its own thread and under its
    // own wall-clock limit, so a level's limit means the same whatever runs beside it.
    static TMedicaoConjunto Medir(const std::string& ANome,
                                  const std::vector<TLinhasNivel>& ANiveis,
                                  const TOpcoesSolver& AOpcoes, bool AMostrar, int ATrabalhos);
};
