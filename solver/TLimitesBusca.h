// The caller's limits as a search sees them while it runs: the cancellation flag,
// the node budget and the wall-clock time, looked at in that order.
#pragma once

#include "TOpcoesSolver.h"
#include "TResultadoSolver.h"

#include <chrono>
#include <cstdint>

class TLimitesBusca {
public:
    explicit TLimitesBusca(const TOpcoesSolver& AOpcoes) : FOpcoes(AOpcoes) {}

    void Comecar() { FInicio = std::chrono::steady_clock::now(); }

    // The limit that has been reached with ANos positions stored, or esSemSolucao
    // while the search may go on. The clock is read on every 32nd call only: the
    // calls come far faster than a limit needs, and reading it showed in profiles.
    TEstadoSolver Verificar(std::uint64_t ANos) {
        if (FOpcoes.Cancelar != nullptr && FOpcoes.Cancelar->load(std::memory_order_relaxed))
            return TEstadoSolver::esCancelado;
        if (FOpcoes.MaxNos > 0 && ANos >= FOpcoes.MaxNos)
            return TEstadoSolver::esLimiteNos;
        if (FOpcoes.MaxSegundos > 0 && (FChamadas++ & 31) == 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - FInicio).count() >=
                FOpcoes.MaxSegundos)
            return TEstadoSolver::esLimiteTempo;
        return TEstadoSolver::esSemSolucao;
    }

private:
    const TOpcoesSolver& FOpcoes;
    std::chrono::steady_clock::time_point FInicio;
    std::uint32_t FChamadas = 0;
};
