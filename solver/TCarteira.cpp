#include "TCarteira.h"

#include "TApinhado.h"
#include "TBusca.h"
#include "TFessBusca.h"
#include "TImpasseCurral.h"
#include "TLibertador.h"
#include "TMetaPartilhada.h"
#include "TMetaReversa.h"
#include "TPadroesPartilhados.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace {
// Pushes a crate at most, on average, for the first thread's finer hotspots.
constexpr int QuentesFinosPorCaixote = 1;
// The learned deadlock patterns, in the first thread and in the second one's
// searches.
constexpr bool PadroesPrimeira = true;
constexpr bool PadroesSegunda = true;
constexpr bool EncolherPadroes = true;
// Out of memory, the feature-space searches give back the goal database and most
// of their kept macro lists before they stop.
constexpr bool CederMemoria = true;
// What one search proves lost, the others prune by at once, and the second
// feature-space search starts with all that the first two learned.
constexpr bool PartilharPadroes = true;
// Search numbers in the shared log, so that none takes its own patterns back.
constexpr int FontePrimeira = 0;
constexpr int FonteMelhorPrimeiro = 1;
constexpr int FonteSegunda = 2;

struct TParte {
    TResultadoSolver Resultado;
    std::vector<std::pair<TCasa, int>> Empurroes;
};

// An answer that ends the race: a solution, a proof, or a fault of the solver,
// which must be seen rather than hidden behind the other search.
bool Decisivo(TEstadoSolver AEstado) {
    return AEstado == TEstadoSolver::esResolvido || AEstado == TEstadoSolver::esSemSolucao ||
           AEstado == TEstadoSolver::esSolucaoRecusada;
}

// What is shared between the two searches and the thread that waits for them.
struct TCorrida {
    std::atomic<bool> Parar{false};
    std::atomic<int> Primeiro{-1}; // the first search with a decisive answer
    std::mutex Guarda;
    std::condition_variable Aviso;
    int Acabadas = 0;
    // The best-first thread's pull search, kept at its hand-over and published for
    // both feature-space searches; freed once both threads are done, or once
    // neither holds it after one of them, out of memory, retired it.
    TMetaPartilhada Meta;
    // The shared patterns each search took in and the children they pruned, by
    // the search's number in the log.
    std::array<std::uint64_t, 3> Importados{};
    std::array<std::uint64_t, 3> Podados{};

    // The first feature-space search, looking its new positions up in the pull
    // search's table too once the other thread publishes it.
    void CorrerPrimeira(const TTabuleiroSolver& ATabuleiro, const TOpcoesSolver& AOpcoes,
                        const TLimitesBusca& ALimites, TOrcamentoMemoria& AOrcamento,
                        TParte& AParte, int ANumero) {
        Buscar(AParte, ANumero, [&](std::vector<std::pair<TCasa, int>>& AEmpurroes) {
            return ProcurarComMeta(AEmpurroes, ATabuleiro, AOpcoes, ALimites, &AOrcamento, nullptr,
                                   AOpcoes.MetaReversa ? &Meta : nullptr);
        });
        Anotar(AParte, AOpcoes.FontePadroes);
        Acabar();
    }

    template <class TMotor>
    void Correr(const TTabuleiroSolver& ATabuleiro, const TOpcoesSolver& AOpcoes,
                const TLimitesBusca& ALimites, TOrcamentoMemoria& AOrcamento, TParte& AParte,
                int ANumero) {
        Buscar(AParte, ANumero, [&](std::vector<std::pair<TCasa, int>>& AEmpurroes) {
            return ProcurarELibertar<TMotor>(AEmpurroes, ATabuleiro, AOpcoes, ALimites,
                                             &AOrcamento);
        });
        Anotar(AParte, AOpcoes.FontePadroes);
        Acabar();
    }

    // The best-first search finds what it will find early, or runs into the memory
    // bound: past its share of the time (or its memory stop), the thread goes on
    // with a second feature-space search, with the finer hotspots (towards the
    // empty targets, grouped) and the filling orders from the crates' starts, which
    // solves other levels than the first thread's. Without a time limit, or under a
    // node budget, the best-first search keeps the thread.
    void Revezar(const TTabuleiroSolver& ATabuleiro, const TOpcoesSolver& AOpcoes,
                 const TLimitesBusca& ALimites, TOrcamentoMemoria& AOrcamento, TParte& AParte,
                 int ANumero) {
        if (AOpcoes.MaxSegundos <= 0 || AOpcoes.MaxNos > 0) {
            Correr<TBusca>(ATabuleiro, AOpcoes, ALimites, AOrcamento, AParte, ANumero);
            return;
        }
        const TLimitesBusca Parte = ALimites.ComPrazo(AOpcoes.MaxSegundos * ParteMelhorPrimeiro);
        // The pull search's table, kept for the second search when asked.
        std::unique_ptr<TBuscaReversa> Guardada;
        const TEstadoSolver Estado =
            Buscar(AParte, ANumero, [&](std::vector<std::pair<TCasa, int>>& AEmpurroes) {
                return ProcurarGuardandoMeta(AEmpurroes, ATabuleiro, AOpcoes, Parte, &AOrcamento,
                                             AOpcoes.MetaReversa ? &Guardada : nullptr);
            });
        Anotar(AParte, AOpcoes.FontePadroes);
        Meta.Publicar(std::move(Guardada));
        TLimitesBusca Resto = ALimites;
        if ((Estado == TEstadoSolver::esLimiteTempo || Estado == TEstadoSolver::esLimiteMemoria) &&
            !Resto.Parar()) {
            TOpcoesSolver Outras = AOpcoes;
            Outras.PontosQuentes = !AOpcoes.PontosQuentes || QuentesFinosSegundaBusca;
            Outras.QuentesFinos = QuentesFinosSegundaBusca;
            Outras.Reverso = false;
            Outras.FontePadroes = FonteSegunda;
            // Each order costs a pass over the board per target, and the huge rooms'
            // thousand crates made that late to answer the limits (110 to 121 ms
            // on the 250 by 250 room at 1 s); the orders paid off on levels far smaller.
            if (ATabuleiro.CaixotesIniciais().size() <= MaxCaixotesOrdens) {
                Outras.OrdensEnchimento = OrdensSegundaBusca;
                Outras.ConselhoOrdens = true;
            }
            Buscar(AParte, ANumero, [&](std::vector<std::pair<TCasa, int>>& AEmpurroes) {
                return ProcurarComMeta(AEmpurroes, ATabuleiro, Outras, Resto, &AOrcamento, nullptr,
                                       &Meta);
            });
            Anotar(AParte, Outras.FontePadroes);
        }
        Acabar();
    }

private:
    static constexpr double ParteMelhorPrimeiro = 1.0 / 3.0;
    static constexpr int OrdensSegundaBusca = 16;
    static constexpr std::size_t MaxCaixotesOrdens = 64;
    // The finer hotspot count, which in the first thread traded levels, here gains
    // more than it loses (fast mode at 60 s: classic-90 87, mixed-2 39 and mixed-3
    // 13 and 44 gained, classic-90 30 lost).
    static constexpr bool QuentesFinosSegundaBusca = true;

    // AProcurar runs one search to its answer and hands its tables over: they go
    // back to the shared bound as it ends, freed on TLibertador's thread and
    // counted there until they are.
    template <class TProcurar>
    TEstadoSolver Buscar(TParte& AParte, int ANumero, TProcurar&& AProcurar) {
        const TResultadoSolver Antes = AParte.Resultado;
        AParte.Resultado = AProcurar(AParte.Empurroes);
        AParte.Resultado.Nos += Antes.Nos;
        AParte.Resultado.BytesPico = std::max(AParte.Resultado.BytesPico, Antes.BytesPico);
        if (Decisivo(AParte.Resultado.Estado)) {
            int Nenhum = -1;
            Primeiro.compare_exchange_strong(Nenhum, ANumero);
            Parar = true;
        }
        return AParte.Resultado.Estado;
    }

    void Anotar(const TParte& AParte, int AFonte) {
        Importados[static_cast<std::size_t>(AFonte)] = AParte.Resultado.PadroesImportados[0];
        Podados[static_cast<std::size_t>(AFonte)] = AParte.Resultado.PodadosImportados[0];
    }

    void Acabar() {
        const std::lock_guard<std::mutex> Fecho(Guarda);
        ++Acabadas;
        Aviso.notify_all();
    }
};

} // namespace

TResultadoSolver TCarteira::Procurar(const TTabuleiroSolver& ATabuleiro,
                                     const TOpcoesSolver& AOpcoes, const TLimitesBusca& ALimites,
                                     TOrcamentoMemoria& AOrcamento,
                                     std::vector<std::pair<TCasa, int>>& AEmpurroes) {
    TCorrida Corrida;
    const TLimitesBusca LimitesCada = ALimites.ComBandeira(&Corrida.Parar);
    // The pull search from the goal goes with the best-first search here only, and
    // so does its priority for crowded boards: pushes plus the bound with the held
    // crates, no weight on the planned order (whose first target the crowded levels'
    // solutions fill late).
    TOpcoesSolver OpcoesBusca = AOpcoes;
    OpcoesBusca.Reverso = true;
    OpcoesBusca.PrioridadeApinhada = true;
    // Its pull search's table is kept at the hand-over, for the second
    // feature-space search to look its new positions up in.
    OpcoesBusca.MetaReversa = true;
    // Both feature-space searches test a position's corrals only when they choose
    // it (classic-90 under 200,000 positions each: 10 % less time).
    OpcoesBusca.CurralTardio = true;
    OpcoesBusca.PadroesAprendidos = PadroesSegunda;
    OpcoesBusca.EncolherPadroes = EncolherPadroes;
    OpcoesBusca.CederMemoria = CederMemoria;
    // On a very crowded board the first feature-space search counts the finer
    // hotspots too. Elsewhere they traded levels in this thread; with a start of
    // 0.83 pushes a crate they solve mixed-3 43 and 44 (17 and 9 s at 60 s), while
    // at 1.6 and 2.75 a crate, alone, they lose mixed-1 46 and slow mixed-3 2.
    TOpcoesSolver OpcoesPrimeira = AOpcoes;
    OpcoesPrimeira.MetaReversa = true;
    OpcoesPrimeira.CurralTardio = true;
    OpcoesPrimeira.PadroesAprendidos = PadroesPrimeira;
    OpcoesPrimeira.EncolherPadroes = EncolherPadroes;
    OpcoesPrimeira.CederMemoria = CederMemoria;
    if (AOpcoes.PontosQuentes && TabuleiroApinhado(ATabuleiro, QuentesFinosPorCaixote))
        OpcoesPrimeira.QuentesFinos = true;
    // The log holds at most what one search's own patterns may take, a quarter of
    // its corral verdicts' share, and counts in the bound the searches share.
    const std::size_t BytesLog =
        TImpasseCurral::PartePadroes(TImpasseCurral::Parte(AOpcoes.MaxBytes));
    TPadroesPartilhados Log(ATabuleiro, BytesLog, &AOrcamento);
    if (PartilharPadroes) {
        OpcoesPrimeira.PadroesPartilhados = &Log;
        OpcoesPrimeira.FontePadroes = FontePrimeira;
        OpcoesBusca.PadroesPartilhados = &Log;
        OpcoesBusca.FontePadroes = FonteMelhorPrimeiro;
    }
    TParte Partes[2];
    std::thread Primeira;
    std::thread Segunda;
    try {
        Primeira = std::thread([&] {
            Corrida.CorrerPrimeira(ATabuleiro, OpcoesPrimeira, LimitesCada, AOrcamento, Partes[0],
                                   0);
        });
        Segunda = std::thread([&] {
            Corrida.Revezar(ATabuleiro, OpcoesBusca, LimitesCada, AOrcamento, Partes[1], 1);
        });
    } catch (const std::system_error&) {
        // No threads to be had: the feature-space search alone, in this one.
        Corrida.Parar = true;
        if (Primeira.joinable())
            Primeira.join();
        return ProcurarELibertar<TFessBusca>(AEmpurroes, ATabuleiro, OpcoesPrimeira, ALimites,
                                             &AOrcamento);
    }
    // Each search reads the caller's flag and the clock itself; they are watched
    // here too, so that the answer names what stopped them.
    TLimitesBusca Vigia = ALimites;
    TEstadoSolver Visto = TEstadoSolver::esSemSolucao;
    {
        std::unique_lock<std::mutex> Fecho(Corrida.Guarda);
        while (Corrida.Acabadas < 2) {
            Corrida.Aviso.wait_for(Fecho, std::chrono::milliseconds(5));
            if (Visto == TEstadoSolver::esSemSolucao && Corrida.Primeiro.load() < 0) {
                Visto = Vigia.Verificar();
                if (Visto != TEstadoSolver::esSemSolucao)
                    Corrida.Parar = true;
            }
        }
    }
    Primeira.join();
    Segunda.join();
    Corrida.Meta.Retirar();
    TResultadoSolver Resultado;
    const int Vencedora = Corrida.Primeiro.load();
    if (Vencedora >= 0) {
        Resultado = Partes[Vencedora].Resultado;
        AEmpurroes = Partes[Vencedora].Empurroes;
    } else {
        Resultado.Estado = Paragem(Partes[0].Resultado.Estado, Partes[1].Resultado.Estado, Visto);
    }
    Resultado.Nos = Partes[0].Resultado.Nos + Partes[1].Resultado.Nos;
    Resultado.PadroesPublicados = Log.Quantos();
    Resultado.PadroesImportados = Corrida.Importados;
    Resultado.PodadosImportados = Corrida.Podados;
    return Resultado;
}

TEstadoSolver TCarteira::Paragem(TEstadoSolver AUma, TEstadoSolver AOutra, TEstadoSolver AVisto) {
    if (AVisto == TEstadoSolver::esCancelado)
        return AVisto;
    TEstadoSolver Estados[2] = {AUma, AOutra};
    for (TEstadoSolver& Estado : Estados) {
        if (Estado == TEstadoSolver::esCancelado && AVisto == TEstadoSolver::esLimiteTempo)
            Estado = AVisto;
        if (Estado == TEstadoSolver::esCancelado)
            return Estado;
    }
    if (Estados[0] == Estados[1])
        return Estados[0];
    if (Estados[0] == TEstadoSolver::esLimiteNos || Estados[1] == TEstadoSolver::esLimiteNos)
        return TEstadoSolver::esLimiteNos;
    return TEstadoSolver::esLimiteMemoriaTempo;
}
