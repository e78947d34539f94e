#pragma once

// The solver's verdict on a level, always under node budgets and never under a clock, so
// that the same level gets the same verdict on any machine under any load:
//   - effort: the positions the feature-space search generates before it solves the level;
//   - the bound: the fewest pushes if every crate went home alone, walls only (each crate's
//     own push distance, crates assigned to distinct targets);
//   - the stored solution: the fewest pushes the optimal mode proves, the fewest moves among
//     them; without a proof, the best solution found;
//   - what that solution says of the level: crates it never moves, floor it never touches.

#include "TCacheSolver.h"
#include "TNivelGerado.h"

#include <cstdint>
#include <string>
#include <vector>

struct TOrcamentos {
    std::uint64_t FEsforco = 1'000'000;  // nodes of the feature-space search
    std::uint64_t FOtimo = 2'000'000;    // nodes of the optimal mode
    std::uint64_t FOtimizador = 200'000; // nodes of the optimizer, where no proof came
    std::size_t FBytes = std::size_t{768} << 20;
};

struct TMedida {
    bool FResolvido = false; // the feature-space search solved it within its budget
    std::uint64_t FEsforco = 0;
    int FLimite = 0;
    int FEmpurroes = 0; // of the stored solution
    int FMovimentos = 0;
    bool FEmpurroesOtimos = false; // proved the fewest
    bool FMovimentosOtimos = false;
    int FParados = 0;                  // crates the solution never moves
    std::vector<int> FCaixotesParados; // their squares
    int FIntocados = 0;                // floor squares no crate and no keeper ever stands on
    int FChao = 0;
    std::string FSolucao; // upper case letters
    // One byte per square of the level's grid: non-zero where the solution stands at some time.
    std::vector<std::uint8_t> FTocados;

    int Folga() const { return FEmpurroes - FLimite; }
};

class TAvaliador {
public:
    TAvaliador(const TOrcamentos& AOrcamentos, TCacheSolver& ACache)
        : FOrcamentos(AOrcamentos), FCache(ACache) {}

    // The effort and the wall-only bound; FResolvido false when the budget ran out first. A smaller
    // budget than the fixed one gives the very same count whenever it suffices (the search is the
    // same, node for node, up to the budget): candidates far too hard are dropped sooner.
    TMedida MedirEsforco(const TNivelGerado& ANivel, std::uint64_t AOrcamento = 0) const;
    // The rest: the solution to store and what it says of the level. False when the level
    // has no solution that this module could find and check.
    bool Completar(const TNivelGerado& ANivel, TMedida& AMedida) const;

    // Replays letters and fills in what the solution touches and which crates stay put.
    static bool Analisar(const TNivelGerado& ANivel, const std::string& ALetras, TMedida& AMedida);

private:
    TOrcamentos FOrcamentos;
    TCacheSolver& FCache;
};
