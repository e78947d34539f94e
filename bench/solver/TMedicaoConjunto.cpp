/*
 * Measures a set of levels by sharing them out among threads through one atomic counter, then adds
 * up the results in a single thread. A level may be skipped, taken from the register or solved
 * afresh, and only a fresh answer is replayed, registered and printed. The process's peak memory
 * is reset before a solve and read after it, which has meaning only with one level at a time.
 */
#include "TMedicaoConjunto.h"

#include "Mediana.h"
#include "TLibertador.h"
#include "TSimuladorSolver.h"
#include "TSolver.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <mutex>
#include <string>
#include <thread>

namespace {
// The process's peak of resident memory is set back to what it holds now, so
// that the next reading is the peak of one level alone (Linux only). The last
// level's tables are freed first, and the allocator's free pages given back:
// else the next level's peak counted what was still resident of the last one's.
void ZerarPicoProcesso() {
    TLibertador::Esperar();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The process's peak of resident memory in KiB, -1 where it cannot be read.
long PicoProcessoKiB() {
    std::ifstream Estado("/proc/self/status");
    std::string Linha;
    // The label takes six characters, so the number is read from position 6; stol skips the blanks
    // before it and stops at the unit.
    while (std::getline(Estado, Linha))
        if (Linha.rfind("VmHWM:", 0) == 0)
            return std::stol(Linha.substr(6));
    return -1;
}
} // namespace

TMedicaoConjunto TMedicaoConjunto::Medir(const std::string& ANome,
                                         const std::vector<TLinhasNivel>& ANiveis,
                                         const TOpcoesSolver& AOpcoes, bool AMostrar,
                                         int ATrabalhos, TRegistoNiveis* ARegisto,
                                         const TRegistoNiveis* AAnterior) {
    std::vector<TNivelRegistado> Resultados(ANiveis.size());
    // Chars rather than bool, whose packed bits would make threads working on neighbouring levels
    // write to the same byte.
    std::vector<char> Medidos(ANiveis.size(), 0);
    std::atomic<std::size_t> Proximo{0};
    std::mutex Saida;
    const auto Trabalhar = [&] {
        // Each index goes to one thread only, so its slots in Resultados and Medidos are written
        // without the lock.
        for (std::size_t I = Proximo++; I < ANiveis.size(); I = Proximo++) {
            const int Nivel = static_cast<int>(I + 1);
            if (AAnterior != nullptr) {
                const TNivelRegistado* Antes = AAnterior->Procurar(ANome, Nivel);
                if (Antes == nullptr || Antes->Resultado.Estado == TEstadoSolver::esResolvido)
                    continue;
            }
            Medidos[I] = 1;
            // A registered result counts in the totals like a new one, but is neither appended
            // again nor printed.
            if (const TNivelRegistado* Feito =
                    ARegisto != nullptr ? ARegisto->Procurar(ANome, Nivel) : nullptr) {
                Resultados[I] = *Feito;
                continue;
            }
            if (ATrabalhos == 1)
                ZerarPicoProcesso();
            TNivelRegistado& N = Resultados[I];
            N.Resultado = TSolver::Resolver(ANiveis[I], AOpcoes);
            // Read before the replay below, so that the checking adds nothing to the level's peak.
            N.RssKiB = ATrabalhos == 1 ? PicoProcessoKiB() : -1;
            TResultadoSolver& R = N.Resultado;
            // R refers into Resultados, so a refused answer reaches both the register and the
            // totals as unsolved.
            if (R.Estado == TEstadoSolver::esResolvido &&
                !TSimuladorSolver::Verificar(ANiveis[I], R.Solucao))
                R.Estado = TEstadoSolver::esSolucaoRecusada;
            const std::lock_guard<std::mutex> Trinco(Saida);
            if (ARegisto != nullptr)
                ARegisto->Acrescentar(ANome, Nivel, N);
            if (AMostrar) {
                std::printf("%s %d: %s, %d empurrões, %.3f s, %llu nós, %.0f MiB\n", ANome.c_str(),
                            Nivel, NomeEstado(R.Estado), R.Empurroes, R.Segundos,
                            static_cast<unsigned long long>(R.Nos),
                            static_cast<double>(R.BytesPico) / (1 << 20));
                std::fflush(stdout);
            }
        }
    };
    std::vector<std::thread> Fios;
    // Counts from 1 because the calling thread works too: 4 jobs start three threads.
    for (int T = 1; T < ATrabalhos; ++T)
        Fios.emplace_back(Trabalhar);
    Trabalhar();
    for (std::thread& Fio : Fios)
        Fio.join();

    TMedicaoConjunto M;
    M.Nome = ANome;
    std::vector<double> Tempos;
    for (std::size_t I = 0; I < ANiveis.size(); ++I) {
        if (!Medidos[I])
            continue;
        const TResultadoSolver& R = Resultados[I].Resultado;
        ++M.Niveis;
        M.Resolvidos += R.Estado == TEstadoSolver::esResolvido ? 1 : 0;
        // A sum of each level's own seconds, which can exceed the time elapsed when several run at
        // once.
        M.Total += R.Segundos;
        M.Nos += R.Nos;
        M.BytesPico = std::max(M.BytesPico, R.BytesPico);
        M.RssKiB = std::max(M.RssKiB, Resultados[I].RssKiB);
        Tempos.push_back(R.Segundos);
    }
    // The :: is needed, since inside this member function the plain name finds the field.
    M.Mediana = ::Mediana(Tempos);
    return M;
}
