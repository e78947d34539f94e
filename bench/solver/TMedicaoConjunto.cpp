#include "TMedicaoConjunto.h"

#include "TSimuladorSolver.h"
#include "TSolver.h"

#include <algorithm>
#include <cstdio>

TMedicaoConjunto TMedicaoConjunto::Medir(const std::string& ANome,
                                         const std::vector<TLinhasNivel>& ANiveis,
                                         const TOpcoesSolver& AOpcoes, bool AMostrar) {
    TMedicaoConjunto M;
    M.Nome = ANome;
    std::vector<double> Tempos;
    for (std::size_t I = 0; I < ANiveis.size(); ++I) {
        const TResultadoSolver R = TSolver::Resolver(ANiveis[I], AOpcoes);
        const bool Resolvido = R.Estado == TEstadoSolver::esResolvido &&
                               TSimuladorSolver::Verificar(ANiveis[I], R.Solucao);
        ++M.Niveis;
        M.Resolvidos += Resolvido ? 1 : 0;
        M.Total += R.Segundos;
        M.Nos += R.Nos;
        M.BytesPico = std::max(M.BytesPico, R.BytesPico);
        Tempos.push_back(R.Segundos);
        if (AMostrar) {
            std::printf("%s %zu: %s, %d empurrões, %.3f s, %llu nós\n", ANome.c_str(), I + 1,
                        Resolvido ? "resolvido" : NomeEstado(R.Estado), R.Empurroes, R.Segundos,
                        static_cast<unsigned long long>(R.Nos));
            std::fflush(stdout);
        }
    }
    if (!Tempos.empty()) {
        std::sort(Tempos.begin(), Tempos.end());
        const std::size_t Meio = Tempos.size() / 2;
        M.Mediana = Tempos.size() % 2 ? Tempos[Meio] : (Tempos[Meio - 1] + Tempos[Meio]) / 2;
    }
    return M;
}
