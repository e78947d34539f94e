#pragma once

// The figures by which a level of any collection is judged beside the others: its shape
// (corridors, open floor), what its stored solution uses of it (crates it never moves, floor
// it never touches), how far its pushes exceed the wall-only bound, the effort the
// feature-space search needs under a fixed node budget, and whether the optimal mode proves
// the fewest pushes within its budget.

#include "TMedidasForma.h"

#include <cstdint>
#include <string>
#include <vector>

struct TOrcamentosAnalise {
    std::uint64_t FEsforco = 200'000;
    std::uint64_t FOtimo = 300'000; // 0: no proof is tried
    std::size_t FBytes = std::size_t{768} << 20;
};

struct TAnaliseNivel {
    bool FAnalisado = false; // a report over a sample leaves the other levels out
    bool FValida = false;    // the stored solution solves the level
    int FCaixotes = 0;
    TMedidasForma FForma;
    int FEmpurroes = 0; // of the stored solution
    int FMovimentos = 0;
    int FParados = 0;
    int FIntocados = 0;
    int FLimite = -1; // wall-only bound
    bool FResolvido = false;
    std::uint64_t FEsforco = 0;
    bool FProvado = false; // the optimal mode proved the fewest pushes within its budget
    int FEmpurroesOtimos = 0;

    static TAnaliseNivel Analisar(const std::vector<std::string>& ALinhas,
                                  const std::string& ASolucao, const TOrcamentosAnalise& AOrc);
};
