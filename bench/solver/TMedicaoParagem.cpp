/*
 * Measures how late each search returns after one of two triggers: a flag raised from the calling
 * thread while a worker solves, or the solver's own time limit, with the call made directly. Both
 * ways give a delay in milliseconds, or a negative value for a level that finished first, so the
 * loop over the set treats them alike. Levels run one at a time.
 */
#include "TMedicaoParagem.h"

#include "Mediana.h"
#include "TSolver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {
using TRelogio = std::chrono::steady_clock;

// Milliseconds from raising the flag to the answer, or a negative value when the
// level answered before AEspera was up.
double AtrasoDaBandeira(const TLinhasNivel& ANivel, TOpcoesSolver AOpcoes, double AEspera) {
    std::atomic<bool> Cancelar{false};
    AOpcoes.Cancelar = &Cancelar;
    // Replaces the caller's time limit, so that it is not what ends a search meant to be stopped
    // by the flag.
    AOpcoes.MaxSegundos = 0;
    std::mutex Trinco;
    std::condition_variable Aviso;
    bool Acabou = false;
    TRelogio::time_point Fim;
    std::thread Fio([&] {
        TSolver::Resolver(ANivel, AOpcoes);
        const std::lock_guard<std::mutex> Guarda(Trinco);
        Fim = TRelogio::now();
        Acabou = true;
        Aviso.notify_one();
    });
    std::unique_lock<std::mutex> Guarda(Trinco);
    const bool Antes =
        Aviso.wait_for(Guarda, std::chrono::duration<double>(AEspera), [&] { return Acabou; });
    // Taken before the flag goes up and with the mutex held, so an unfinished worker can only
    // stamp Fim later and the delay is not negative.
    const TRelogio::time_point Inicio = TRelogio::now();
    if (!Antes) {
        Cancelar = true;
        Aviso.wait(Guarda, [&] { return Acabou; });
    }
    Guarda.unlock();
    // The worker uses this function's locals by reference, so it must end before they are
    // destroyed.
    Fio.join();
    return Antes ? -1.0 : std::chrono::duration<double, std::milli>(Fim - Inicio).count();
}

// Milliseconds from the time limit to the answer, the call timed from the
// outside, or a negative value when the level answered before its limit.
double AtrasoDoPrazo(const TLinhasNivel& ANivel, TOpcoesSolver AOpcoes, double AEspera) {
    AOpcoes.MaxSegundos = AEspera;
    const TRelogio::time_point Inicio = TRelogio::now();
    TSolver::Resolver(ANivel, AOpcoes);
    const double Segundos = std::chrono::duration<double>(TRelogio::now() - Inicio).count();
    // With a limit of 2 s and a call that took 2.015 s the delay is 15 ms; a call of 1.9 s gives
    // -1.
    return Segundos < AEspera ? -1.0 : (Segundos - AEspera) * 1000.0;
}
} // namespace

TMedicaoParagem TMedicaoParagem::Medir(const std::string& ANome,
                                       const std::vector<TLinhasNivel>& ANiveis,
                                       TOpcoesSolver AOpcoes, TGatilho AGatilho, double AEspera,
                                       bool AMostrar) {
    std::vector<double> Atrasos;
    TMedicaoParagem M;
    for (std::size_t I = 0; I < ANiveis.size(); ++I) {
        const double Atraso = AGatilho == TGatilho::gBandeira
                                  ? AtrasoDaBandeira(ANiveis[I], AOpcoes, AEspera)
                                  : AtrasoDoPrazo(ANiveis[I], AOpcoes, AEspera);
        if (Atraso < 0)
            continue;
        if (AMostrar) {
            std::printf("%s %zu: %.1f ms\n", ANome.c_str(), I + 1, Atraso);
            std::fflush(stdout);
        }
        Atrasos.push_back(Atraso);
        // On a tie the later level is kept. The comparison also lets a delay of exactly 0 set
        // NivelMaior, which stays 0 only when no level was measured.
        if (Atraso >= M.Maior) {
            M.Maior = Atraso;
            M.NivelMaior = static_cast<int>(I + 1);
        }
    }
    M.Medidos = static_cast<int>(Atrasos.size());
    // The qualifier is needed because the member Mediana hides the free function of that name
    // here.
    M.Mediana = ::Mediana(Atrasos);
    return M;
}
