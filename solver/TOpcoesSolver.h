// What the caller asks of a search: which goal, and the limits it must keep.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

enum class TModoSolver : std::uint8_t {
    msRapido,          // any solution, as soon as possible: the next two at once, on two threads
    msOtimo,           // fewest pushes, then fewest moves among those
    msCaracteristicas, // any solution, by the feature-space search alone
    msMelhorPrimeiro,  // any solution, by the best-first push search alone
};

struct TOpcoesSolver {
    TModoSolver Modo = TModoSolver::msRapido;
    double MaxSegundos = 60.0;                   // 0 or less: no time limit
    std::size_t MaxBytes = std::size_t{1} << 30; // bound of the search tables
    std::uint64_t MaxNos = 0;                    // 0: no node budget
    const std::atomic<bool>* Cancelar = nullptr; // raised by another thread to stop the search
    // Optimal mode: after the fewest pushes, prove the fewest moves among them too;
    // false keeps the walks the optimizer found, without the proof.
    bool ProvarMovimentos = true;
};
