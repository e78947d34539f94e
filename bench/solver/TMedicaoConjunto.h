// One reference set measured: every level solved under the same limits, every
// answer checked by replay, and the figures of the table kept.
#pragma once

#include "TLeitorColeccao.h"
#include "TOpcoesSolver.h"
#include "TRegistoNiveis.h"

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
    std::size_t BytesPico = 0; // most memory of the tables of one level
    long RssKiB = -1;          // most memory of the process on one level, when measured

    // ATrabalhos levels are solved at once, each on its own thread and under its
    // own wall-clock limit, so a level's limit means the same whatever runs beside it;
    // with one at a time the process's peak memory is measured level by level.
    // ARegisto, when given, keeps every result as it comes and gives back those of an
    // earlier run; with AAnterior only the levels it holds unsolved are measured.
    static TMedicaoConjunto Medir(const std::string& ANome,
                                  const std::vector<TLinhasNivel>& ANiveis,
                                  const TOpcoesSolver& AOpcoes, bool AMostrar, int ATrabalhos,
                                  TRegistoNiveis* ARegisto = nullptr,
                                  const TRegistoNiveis* AAnterior = nullptr);
};
