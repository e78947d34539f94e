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
    // while the search may go on.
    TEstadoSolver Verificar(std::uint64_t ANos) const {
        if (FOpcoes.Cancelar != nullptr && FOpcoes.Cancelar->load(std::memory_order_relaxed))
            return TEstadoSolver::esCancelado;
        if (FOpcoes.MaxNos > 0 && ANos >= FOpcoes.MaxNos)
            return TEstadoSolver::esLimiteNos;
        if (FOpcoes.MaxSegundos > 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - FInicio).count() >=
                FOpcoes.MaxSegundos)
            return TEstadoSolver::esLimiteTempo;
        return TEstadoSolver::esSemSolucao;
    }

private:
    const TOpcoesSolver& FOpcoes;
    std::chrono::steady_clock::time_point FInicio;
};
