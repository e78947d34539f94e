// The caller's limits as a search sees them while it runs: the cancellation flag,
// the node budget and the wall-clock time, looked at in that order.
//
// The clock starts when the limits are made, before the board's tables are built,
// so that the set-up counts against the time like the search. The long loops of
// the set-up and of the search look here often, every few microseconds of work at
// most; what makes that cheap is the clock: the coarse monotonic clock of the
// system, which the kernel keeps in memory (a few nanoseconds to read, 4 ms fine),
// instead of the precise one, which costs a trip to the kernel on some machines.
#pragma once

#include "TOpcoesSolver.h"
#include "TResultadoSolver.h"

#include <atomic>
#include <chrono>
#include <cstdint>

#if defined(__linux__)
#include <time.h>
#endif

class TLimitesBusca {
public:
    explicit TLimitesBusca(const TOpcoesSolver& AOpcoes)
        : FCancelar(AOpcoes.Cancelar), FMaxNos(AOpcoes.MaxNos) {
        FInicio = Agora(true);
        if (AOpcoes.MaxSegundos > 0)
            FPrazo = FInicio + static_cast<std::int64_t>(AOpcoes.MaxSegundos * 1e9);
    }

    // The same limits, the same clock and the caller's flag, and a second flag
    // besides: the fast mode stops its two searches through one of its own, which
    // reads as a cancellation.
    TLimitesBusca ComBandeira(const std::atomic<bool>* AParar) const {
        TLimitesBusca Copia = *this;
        Copia.FParar = AParar;
        return Copia;
    }

    // The same limits with the time cut to ASegundos from the start, when that is
    // sooner: a search that gets only a share of the caller's time.
    TLimitesBusca ComPrazo(double ASegundos) const {
        TLimitesBusca Copia = *this;
        const std::int64_t Prazo = FInicio + static_cast<std::int64_t>(ASegundos * 1e9);
        if (Copia.FPrazo == 0 || Prazo < Copia.FPrazo)
            Copia.FPrazo = Prazo;
        return Copia;
    }

    // The limit reached with ANos positions stored, or esSemSolucao while the
    // search may go on. Once a limit is reached it is given again on every call,
    // so that an inner loop that stops early and the loop around it agree.
    TEstadoSolver Verificar(std::uint64_t ANos) {
        if (FParagem == TEstadoSolver::esSemSolucao && FMaxNos > 0 && ANos >= FMaxNos)
            FParagem = TEstadoSolver::esLimiteNos;
        return Verificar();
    }

    // The flag and the clock only, for the loops that store no positions.
    TEstadoSolver Verificar() {
        if (FParagem != TEstadoSolver::esSemSolucao)
            return FParagem;
        if ((FCancelar != nullptr && FCancelar->load(std::memory_order_relaxed)) ||
            (FParar != nullptr && FParar->load(std::memory_order_relaxed)))
            FParagem = TEstadoSolver::esCancelado;
        else if (FPrazo > 0 && Agora() >= FPrazo)
            FParagem = TEstadoSolver::esLimiteTempo;
        return FParagem;
    }

    bool Parar() { return Verificar() != TEstadoSolver::esSemSolucao; }

    // Seconds since the limits were made, read precisely.
    double Decorridos() const { return static_cast<double>(Agora(true) - FInicio) * 1e-9; }

private:
    // Nanoseconds of the monotonic clock. The coarse reading lags the precise one
    // by up to a tick, never leads it: with the start read precisely, the limit is
    // never seen before it has come.
    static std::int64_t Agora(bool APreciso = false) {
#if defined(__linux__) && defined(CLOCK_MONOTONIC_COARSE)
        timespec Tempo{};
        clock_gettime(APreciso ? CLOCK_MONOTONIC : CLOCK_MONOTONIC_COARSE, &Tempo);
        return static_cast<std::int64_t>(Tempo.tv_sec) * 1'000'000'000 + Tempo.tv_nsec;
#else
        (void)APreciso;
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
#endif
    }

    const std::atomic<bool>* FCancelar;
    const std::atomic<bool>* FParar = nullptr;
    std::uint64_t FMaxNos;
    std::int64_t FInicio = 0;
    std::int64_t FPrazo = 0; // 0: no time limit
    TEstadoSolver FParagem = TEstadoSolver::esSemSolucao;
};
