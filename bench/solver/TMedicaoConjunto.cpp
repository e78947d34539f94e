#include "TMedicaoConjunto.h"

#include "Mediana.h"
#include "TSimuladorSolver.h"
#include "TSolver.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

TMedicaoConjunto TMedicaoConjunto::Medir(const std::string& ANome,
                                         const std::vector<TLinhasNivel>& ANiveis,
                                         const TOpcoesSolver& AOpcoes, bool AMostrar,
                                         int ATrabalhos) {
    std::vector<TResultadoSolver> Resultados(ANiveis.size());
    std::vector<char> Resolvidos(ANiveis.size(), 0);
    std::atomic<std::size_t> Proximo{0};
    std::mutex Saida;
    const auto Trabalhar = [&] {
        for (std::size_t I = Proximo++; I < ANiveis.size(); I = Proximo++) {
            const TResultadoSolver R = TSolver::Resolver(ANiveis[I], AOpcoes);
            const bool Resolvido = R.Estado == TEstadoSolver::esResolvido &&
                                   TSimuladorSolver::Verificar(ANiveis[I], R.Solucao);
            Resultados[I] = R;
            Resolvidos[I] = Resolvido ? 1 : 0;
            if (AMostrar) {
                const std::lock_guard<std::mutex> Trinco(Saida);
                std::printf("%s %zu: %s, %d empurrões, %.3f s, %llu nós\n", ANome.c_str(), I + 1,
                            Resolvido ? "resolvido" : NomeEstado(R.Estado), R.Empurroes, R.Segundos,
                            static_cast<unsigned long long>(R.Nos));
                std::fflush(stdout);
            }
        }
    };
    std::vector<std::thread> Fios;
    for (int T = 1; T < ATrabalhos; ++T)
        Fios.emplace_back(Trabalhar);
    Trabalhar();
    for (std::thread& Fio : Fios)
        Fio.join();

    TMedicaoConjunto M;
    M.Nome = ANome;
    std::vector<double> Tempos;
    for (std::size_t I = 0; I < ANiveis.size(); ++I) {
        const TResultadoSolver& R = Resultados[I];
        ++M.Niveis;
        M.Resolvidos += Resolvidos[I];
        M.Total += R.Segundos;
        M.Nos += R.Nos;
        M.BytesPico = std::max(M.BytesPico, R.BytesPico);
        Tempos.push_back(R.Segundos);
    }
    M.Mediana = ::Mediana(Tempos);
    return M;
}
