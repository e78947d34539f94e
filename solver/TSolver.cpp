#include "TSolver.h"

#include "TBusca.h"
#include "TBuscaOtima.h"
#include "TBuscaReversa.h"
#include "TCarteira.h"
#include "TEmparelhamento.h"
#include "TFessBusca.h"
#include "TLibertador.h"
#include "TMetaReversa.h"
#include "TSimuladorSolver.h"
#include "TSolucaoEmpurroes.h"
#include "TTabuleiroSolver.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace {
// The search names squares in 16 bits and a target's number in a signed 16-bit
// index: a board past either is refused before anything is built.
bool Indexavel(const std::vector<std::string>& ALinhas) {
    std::size_t Largura = 0;
    std::size_t Destinos = 0;
    for (const std::string& Linha : ALinhas) {
        Largura = std::max(Largura, Linha.size());
        Destinos += static_cast<std::size_t>(std::count_if(
            Linha.begin(), Linha.end(), [](char C) { return C == '.' || C == '*' || C == '+'; }));
    }
    return (Largura + 2) * (ALinhas.size() + 2) <= 0xFFFF && Destinos <= 0x7FFF;
}

// A level the search cannot take as given: no keeper or several, or more crates
// than targets (one would always stay off). False for a level to search.
bool Defeituoso(const TTabuleiroSolver& ATabuleiro, TEstadoSolver& AEstado) {
    if (ATabuleiro.NumJogadores() == 0)
        AEstado = TEstadoSolver::esSemArrumador;
    else if (ATabuleiro.NumJogadores() > 1)
        AEstado = TEstadoSolver::esVariosArrumadores;
    else if (ATabuleiro.CaixotesIniciais().size() > ATabuleiro.Destinos().size())
        AEstado = TEstadoSolver::esCaixotesAMais;
    else
        return false;
    return true;
}

// The board's tables, one push distance per square and target above all, count
// against the bound like the search's own: a board whose tables alone pass it is
// not searched.
bool ReservarTabuleiro(const TTabuleiroSolver& ATabuleiro, TOrcamentoMemoria& AOrcamento) {
    const std::size_t Casas = static_cast<std::size_t>(ATabuleiro.NumCasas());
    return AOrcamento.Reservar((ATabuleiro.Destinos().size() + 2) * Casas * sizeof(std::uint16_t));
}

// The answers given before any search: a board past the search's indexes, an
// invalid level, a board without crates, distances past the bound, a set-up that
// the limits stopped. False, with the board ready, when the level is to be searched.
bool RespostaSemBusca(const std::vector<std::string>& ALinhas, TLimitesBusca& ALimites,
                      TOrcamentoMemoria& AOrcamento, TTabuleiroSolver& ATabuleiro,
                      TEstadoSolver& AEstado) {
    if (TSolver::Recusado(ALinhas, AEstado))
        return true;
    ATabuleiro.Ler(ALinhas);
    if (ATabuleiro.CaixotesIniciais().empty()) {
        // The game never counts a board without crates as solved.
        AEstado = TEstadoSolver::esSemSolucao;
        return true;
    }
    if (!ReservarTabuleiro(ATabuleiro, AOrcamento)) {
        AEstado = TEstadoSolver::esLimiteMemoria;
        return true;
    }
    if (!ATabuleiro.Preparar(&ALimites)) {
        AEstado = ALimites.Verificar();
        return true;
    }
    return false;
}

TResultadoSolver Procurar(const TTabuleiroSolver& ATabuleiro, const TOpcoesSolver& AOpcoes,
                          const TLimitesBusca& ALimites, TOrcamentoMemoria& AOrcamento,
                          std::vector<std::pair<TCasa, int>>& AEmpurroes) {
    switch (AOpcoes.Modo) {
    case TModoSolver::msRapido:
        return TCarteira::Procurar(ATabuleiro, AOpcoes, ALimites, AOrcamento, AEmpurroes);
    case TModoSolver::msCaracteristicas:
        if (AOpcoes.NosMeta > 0)
            return ProcurarEmSequencia(AEmpurroes, ATabuleiro, AOpcoes, ALimites, &AOrcamento);
        return ProcurarELibertar<TFessBusca>(AEmpurroes, ATabuleiro, AOpcoes, ALimites,
                                             &AOrcamento);
    case TModoSolver::msReverso:
        return ProcurarELibertar<TBuscaReversa>(AEmpurroes, ATabuleiro, AOpcoes, ALimites,
                                                &AOrcamento);
    case TModoSolver::msOtimo:
        return ProcurarELibertar<TBuscaOtima>(AEmpurroes, ATabuleiro, AOpcoes, ALimites,
                                              &AOrcamento);
    default:
        return ProcurarELibertar<TBusca>(AEmpurroes, ATabuleiro, AOpcoes, ALimites, &AOrcamento);
    }
}

// -1 as well when the limits came before the assignment was whole.
int LimiteInicial(const TTabuleiroSolver& ATabuleiro, TLimitesBusca& ALimites) {
    std::vector<TCasa> Caixotes = ATabuleiro.CaixotesIniciais();
    std::sort(Caixotes.begin(), Caixotes.end());
    TEmparelhamento Emparelhamento(ATabuleiro, &ALimites);
    const int Limite =
        Emparelhamento.LimiteInferior(Caixotes.data(), static_cast<int>(Caixotes.size()));
    return Limite == LimiteInfinito ? -1 : Limite;
}
} // namespace

bool TSolver::Recusado(const std::vector<std::string>& ALinhas, TEstadoSolver& AEstado) {
    if (!Indexavel(ALinhas)) {
        AEstado = TEstadoSolver::esGrandeDemais;
        return true;
    }
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Ler(ALinhas);
    return Defeituoso(Tabuleiro, AEstado);
}

TResultadoSolver TSolver::Resolver(const std::vector<std::string>& ALinhas,
                                   const TOpcoesSolver& AOpcoes) {
    const auto Inicio = std::chrono::steady_clock::now();
    TLimitesBusca Limites(AOpcoes);
    TOrcamentoMemoria Orcamento(AOpcoes.MaxBytes);
    TResultadoSolver Resultado;
    auto Tabuleiro = std::make_unique<TTabuleiroSolver>();
    if (!RespostaSemBusca(ALinhas, Limites, Orcamento, *Tabuleiro, Resultado.Estado)) {
        // Before the search, while the limits leave time for it.
        const int Inicial = LimiteInicial(*Tabuleiro, Limites);
        std::vector<std::pair<TCasa, int>> Empurroes;
        Resultado = Procurar(*Tabuleiro, AOpcoes, Limites, Orcamento, Empurroes);
        Resultado.LimiteInicial = Inicial;
        if (Resultado.Estado == TEstadoSolver::esResolvido) {
            Resultado.Solucao = EscreverEmpurroes(*Tabuleiro, Empurroes);
            Resultado.Empurroes = static_cast<int>(Empurroes.size());
            Resultado.Movimentos = static_cast<int>(Resultado.Solucao.size());
            // Nothing is called solved that the rules do not take.
            if (!TSimuladorSolver::Verificar(ALinhas, Resultado.Solucao))
                Resultado.Estado = TEstadoSolver::esSolucaoRecusada;
        }
    }
    // What is still counted here is the board's own: freed, like the searches'
    // tables, after the answer is given.
    const std::size_t BytesTabuleiro = Orcamento.Usados();
    TLibertador::Contar(BytesTabuleiro);
    TLibertador::Entregar(std::move(Tabuleiro), BytesTabuleiro);
    Resultado.BytesPico = Orcamento.Pico();
    Resultado.Segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Inicio).count();
    return Resultado;
}
