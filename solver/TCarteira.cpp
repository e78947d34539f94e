#include "TCarteira.h"

#include "TBusca.h"
#include "TFessBusca.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace {
struct TParte {
    TResultadoSolver Resultado;
    std::vector<std::pair<TCasa, int>> Empurroes;
};

bool Decisivo(TEstadoSolver AEstado) {
    return AEstado == TEstadoSolver::esResolvido || AEstado == TEstadoSolver::esSemSolucao;
}

// What is shared between the two searches and the thread that waits for them.
struct TCorrida {
    std::atomic<bool> Parar{false};
    std::atomic<int> Primeiro{-1}; // the first search with a decisive answer
    std::mutex Guarda;
    std::condition_variable Aviso;
    int Acabadas = 0;

    template <class TMotor>
    void Correr(const TTabuleiroSolver& ATabuleiro, const TOpcoesSolver& AOpcoes, TParte& AParte,
                int ANumero) {
        TMotor Motor(ATabuleiro, AOpcoes);
        AParte.Resultado = Motor.Procurar();
        AParte.Empurroes = Motor.Empurroes();
        if (Decisivo(AParte.Resultado.Estado)) {
            int Nenhum = -1;
            Primeiro.compare_exchange_strong(Nenhum, ANumero);
            Parar = true;
        }
        const std::lock_guard<std::mutex> Fecho(Guarda);
        ++Acabadas;
        Aviso.notify_all();
    }
};

// Without a decisive answer, the limit that stopped the searches.
TEstadoSolver Limite(const TParte (&APartes)[2], bool ACancelado) {
    if (ACancelado)
        return TEstadoSolver::esCancelado;
    for (const TEstadoSolver Estado :
         {TEstadoSolver::esLimiteMemoria, TEstadoSolver::esLimiteTempo, TEstadoSolver::esLimiteNos})
        for (const TParte& Parte : APartes)
            if (Parte.Resultado.Estado == Estado)
                return Estado;
    return TEstadoSolver::esCancelado;
}
} // namespace

TResultadoSolver TCarteira::Procurar(const TTabuleiroSolver& ATabuleiro,
                                     const TOpcoesSolver& AOpcoes,
                                     std::vector<std::pair<TCasa, int>>& AEmpurroes) {
    TCorrida Corrida;
    bool Cancelado = AOpcoes.Cancelar != nullptr && AOpcoes.Cancelar->load();
    Corrida.Parar = Cancelado;
    TOpcoesSolver Cada = AOpcoes;
    Cada.Cancelar = &Corrida.Parar;
    Cada.MaxBytes = AOpcoes.MaxBytes / 2;
    TParte Partes[2];
    std::thread Primeira;
    std::thread Segunda;
    try {
        Primeira = std::thread([&] { Corrida.Correr<TFessBusca>(ATabuleiro, Cada, Partes[0], 0); });
        Segunda = std::thread([&] { Corrida.Correr<TBusca>(ATabuleiro, Cada, Partes[1], 1); });
    } catch (const std::system_error&) {
        // No threads to be had: the feature-space search alone, in this one.
        Corrida.Parar = true;
        if (Primeira.joinable())
            Primeira.join();
        TFessBusca Busca(ATabuleiro, AOpcoes);
        const TResultadoSolver Resultado = Busca.Procurar();
        AEmpurroes = Busca.Empurroes();
        return Resultado;
    }
    // The caller's flag is passed on while both run.
    {
        std::unique_lock<std::mutex> Fecho(Corrida.Guarda);
        while (Corrida.Acabadas < 2) {
            Corrida.Aviso.wait_for(Fecho, std::chrono::milliseconds(10));
            if (AOpcoes.Cancelar != nullptr && AOpcoes.Cancelar->load(std::memory_order_relaxed)) {
                Cancelado = true;
                Corrida.Parar = true;
            }
        }
    }
    Primeira.join();
    Segunda.join();
    TResultadoSolver Resultado;
    const int Vencedora = Corrida.Primeiro.load();
    if (Vencedora >= 0) {
        Resultado = Partes[Vencedora].Resultado;
        AEmpurroes = Partes[Vencedora].Empurroes;
    } else {
        Resultado.Estado = Limite(Partes, Cancelado);
    }
    Resultado.Nos = Partes[0].Resultado.Nos + Partes[1].Resultado.Nos;
    Resultado.BytesPico = Partes[0].Resultado.BytesPico + Partes[1].Resultado.BytesPico;
    return Resultado;
}
