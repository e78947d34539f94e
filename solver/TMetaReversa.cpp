/*
 * Runs the best-first search, the feature-space search, or one after the other with the first
 * one's pull table as a goal database for the second. Each search lives on the heap, so that once
 * its answer is copied out the whole object can be handed to LibertarDepois. In the sequence, the
 * table passes from the first search through Meta into a TMetaPartilhada that the second search is
 * given before it starts.
 */
#include "TMetaReversa.h"

#include "TBusca.h"
#include "TFessBusca.h"
#include "TLibertador.h"

TResultadoSolver ProcurarGuardandoMeta(std::vector<TEmpurrao>& AEmpurroes,
                                       const TTabuleiroSolver& ATabuleiro,
                                       const TOpcoesSolver& AOpcoes, const TLimitesBusca& ALimites,
                                       TOrcamentoMemoria* APartilhado,
                                       std::unique_ptr<TBuscaReversa>* AMeta) {
    auto Busca = std::make_unique<TBusca>(ATabuleiro, AOpcoes, ALimites, APartilhado);
    const TResultadoSolver Resultado = Busca->Procurar();
    AEmpurroes = Busca->Empurroes();
    const bool Limite = Resultado.Estado == TEstadoSolver::esLimiteTempo ||
                        Resultado.Estado == TEstadoSolver::esLimiteMemoria ||
                        Resultado.Estado == TEstadoSolver::esLimiteNos;
    // Only a search stopped by time, memory or nodes leaves its table; otherwise AMeta stays
    // untouched. This must come before Busca is moved away below.
    if (AMeta != nullptr && Limite)
        *AMeta = Busca->EntregarReversa();
    LibertarDepois(std::move(Busca));
    return Resultado;
}

TResultadoSolver ProcurarComMeta(std::vector<TEmpurrao>& AEmpurroes,
                                 const TTabuleiroSolver& ATabuleiro, const TOpcoesSolver& AOpcoes,
                                 const TLimitesBusca& ALimites, TOrcamentoMemoria* APartilhado,
                                 const TBuscaReversa* AMeta, TMetaPartilhada* APartilhada) {
    auto Busca = std::make_unique<TFessBusca>(ATabuleiro, AOpcoes, ALimites, APartilhado);
    Busca->UsarMeta(AMeta);
    Busca->AguardarMeta(APartilhada);
    const TResultadoSolver Resultado = Busca->Procurar();
    AEmpurroes = Busca->Empurroes();
    LibertarDepois(std::move(Busca));
    return Resultado;
}

TResultadoSolver ProcurarEmSequencia(std::vector<TEmpurrao>& AEmpurroes,
                                     const TTabuleiroSolver& ATabuleiro,
                                     const TOpcoesSolver& AOpcoes, const TLimitesBusca& ALimites,
                                     TOrcamentoMemoria* APartilhado) {
    // The best-first thread's own options in the fast mode.
    TOpcoesSolver Primeira = AOpcoes;
    Primeira.Modo = TModoSolver::msMelhorPrimeiro;
    Primeira.Reverso = true;
    Primeira.PrioridadeApinhada = true;
    // This budget is what normally ends the first search; with NosMeta at 0 it has no node limit.
    Primeira.MaxNos = AOpcoes.NosMeta;
    std::unique_ptr<TBuscaReversa> Meta;
    const TResultadoSolver Antes = ProcurarGuardandoMeta(
        AEmpurroes, ATabuleiro, Primeira, TLimitesBusca(Primeira), APartilhado, &Meta);
    // A solution, a time limit or any other ending is already the final answer; only running out
    // of nodes or memory starts the second search, which then overwrites AEmpurroes.
    if (Antes.Estado != TEstadoSolver::esLimiteNos &&
        Antes.Estado != TEstadoSolver::esLimiteMemoria)
        return Antes;
    // Shared as the fast mode shares it, so that CederMemoria can let go of it.
    TMetaPartilhada Partilhada;
    // If no table was handed over, Publicar ignores the null and Tomar keeps returning null.
    Partilhada.Publicar(std::move(Meta));
    // The direct table is null because it comes through Partilhada, which outlives the call and
    // gives up the publisher's own hold when destroyed.
    return ProcurarComMeta(AEmpurroes, ATabuleiro, AOpcoes, ALimites, APartilhado, nullptr,
                           &Partilhada);
}
