/*
 * Runs the levels one after another, each search on a worker thread while the calling thread
 * waits, raises the flag and takes the delay. The two threads share a mutex, a condition variable
 * and the finish time. A negative delay marks a level that finished early, which is left out of
 * the figures.
 */
#include "TMedicaoCancelamento.h"

#include "Mediana.h"
#include "TSolver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {
using TRelogio = std::chrono::steady_clock;

// Milliseconds from raising the flag to the answer, or a negative value when the
// level answered before AEspera was up.
double AtrasoDeUmNivel(const TLinhasNivel& ANivel, TOpcoesSolver AOpcoes, double AEspera) {
    std::atomic<bool> Cancelar{false};
    // The options are this function's own copy, so the pointer to the local flag never reaches the
    // caller's options.
    AOpcoes.Cancelar = &Cancelar;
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
    // The predicate is tested before sleeping, so a search that ends before this wait begins is
    // still noticed.
    const bool Antes =
        Aviso.wait_for(Guarda, std::chrono::duration<double>(AEspera), [&] { return Acabou; });
    // Read with the mutex held: a worker that has not finished needs the same mutex to stamp Fim,
    // so Fim cannot come before Inicio.
    const TRelogio::time_point Inicio = TRelogio::now();
    if (!Antes) {
        Cancelar = true;
        Aviso.wait(Guarda, [&] { return Acabou; });
    }
    Guarda.unlock();
    Fio.join();
    return Antes ? -1.0 : std::chrono::duration<double, std::milli>(Fim - Inicio).count();
}
} // namespace

TMedicaoCancelamento TMedicaoCancelamento::Medir(const std::vector<TLinhasNivel>& ANiveis,
                                                 TOpcoesSolver AOpcoes, double AEspera) {
    std::vector<double> Atrasos;
    for (const TLinhasNivel& Nivel : ANiveis)
        if (const double Atraso = AtrasoDeUmNivel(Nivel, AOpcoes, AEspera); Atraso >= 0)
            Atrasos.push_back(Atraso);
    TMedicaoCancelamento M;
    M.Medidos = static_cast<int>(Atrasos.size());
    M.Mediana = ::Mediana(Atrasos);
    if (!Atrasos.empty())
        M.Maior = *std::max_element(Atrasos.begin(), Atrasos.end());
    return M;
}
