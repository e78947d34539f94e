#include "TBuscaOtima.h"

#include "TBusca.h"
#include "TBuscaEmpurroes.h"
#include "TCaminhosOtimos.h"
#include "TFessBusca.h"
#include "TImpasseCurral.h"
#include "TLibertador.h"
#include "TOtimizador.h"

#include <algorithm>

TBuscaOtima::TBuscaOtima(const TTabuleiroSolver& ATabuleiro, const TOpcoesSolver& AOpcoes,
                         const TLimitesBusca& ALimites, TOrcamentoMemoria* APartilhado)
    : FTabuleiro(ATabuleiro), FOpcoes(AOpcoes), FLimites(ALimites),
      FOrcamento(AOpcoes.MaxBytes, APartilhado),
      FImpasse(ATabuleiro, TImpasseCurral::Orcamento, &FLimites) {
    // The small corral searches and their verdicts take a sixteenth of the bound,
    // at most 16 MiB, as in the fast mode; every search of the call shares them.
    const std::size_t Parte = TImpasseCurral::Parte(AOpcoes.MaxBytes);
    FUsarImpasse = Parte >= (std::size_t{512} << 10) && FOrcamento.Cabe(Parte);
    if (FUsarImpasse) {
        FOrcamento.Registar(0, Parte);
        FImpasse.LimitarMemoria(Parte - (std::size_t{256} << 10));
    }
    // The side-aware distances take five times the board's own; a board where
    // they would crowd the bound does without them.
    const std::size_t BytesLados = TDistanciasLados::Bytes(ATabuleiro);
    if (FOrcamento.Cabe(BytesLados * 4)) {
        FOrcamento.Registar(0, BytesLados);
        FLados = std::make_unique<TDistanciasLados>(ATabuleiro, &FLimites);
        // Cut short by the limits: the proof that follows stops at once, without it.
        if (FLados->Cortada())
            FLados.reset();
    }
}

TResultadoSolver TBuscaOtima::Procurar() {
    TResultadoSolver Resultado;
    Resultado.Estado = ProvarEmpurroes();
    if (Resultado.Estado == TEstadoSolver::esResolvido) {
        Resultado.EmpurroesOtimos = true;
        Resultado.MovimentosOtimos = MenosMovimentos();
    }
    Resultado.Nos = FNos;
    Resultado.BytesPico = FOrcamento.Pico();
    return Resultado;
}

// The fewest pushes into FEmpurroes; the proof's tables are given back after.
TEstadoSolver TBuscaOtima::ProvarEmpurroes() {
    const std::size_t Antes = FOrcamento.Usados();
    auto Prova = std::make_unique<TBuscaEmpurroes>(
        FTabuleiro, FOrcamento, FLimites, FUsarImpasse ? &FImpasse : nullptr, FLados.get());
    FProva = Prova.get();
    TResultadoSolver R = Prova->Procurar(FNos, Nos() + Parte(4, 250'000));
    std::vector<TEmpurrao> Teto;
    const bool Esgotado = FOpcoes.MaxNos > 0 && Nos() >= FOpcoes.MaxNos;
    if (R.Estado == TEstadoSolver::esLimiteNos && !Esgotado) {
        if (SolucaoRapida(Teto, TModoSolver::msMelhorPrimeiro, Parte(16, 50'000)) ||
            SolucaoRapida(Teto, TModoSolver::msCaracteristicas, Parte(8, 100'000)))
            Otimizar(Teto, Parte(8, 200'000));
        if (!Teto.empty())
            Prova->DefinirTeto(static_cast<int>(Teto.size()));
        R = Prova->Procurar(FNos, 0);
    }
    if (R.Estado == TEstadoSolver::esResolvido) {
        FEmpurroes = Prova->Empurroes();
    } else if (R.Estado == TEstadoSolver::esSemSolucao && !Teto.empty()) {
        // Nothing with fewer pushes than the ceiling's solution.
        FEmpurroes = Teto;
        R.Estado = TEstadoSolver::esResolvido;
    }
    FNos += Prova->Nos();
    FProva = nullptr;
    // Freed on TLibertador's thread: counted there until they are.
    const std::size_t Bytes = FOrcamento.Usados() - Antes;
    TLibertador::Contar(Bytes);
    FOrcamento.Libertar(Bytes);
    TLibertador::Entregar(std::move(Prova), Bytes);
    return R.Estado;
}

// A first solution by one of the fast searches, alone, on its own share of the
// budget and of what is left of the memory. The best-first search is tried first:
// its positions are cheap, and it solves most of the levels of our collection in
// a few thousand; the feature-space search, whose positions cost far more (every
// macro of a position gets its bound), solves the ones with a plan to follow.
bool TBuscaOtima::SolucaoRapida(std::vector<TEmpurrao>& AEmpurroes, TModoSolver AModo,
                                std::uint64_t ACota) {
    TOpcoesSolver Opcoes = OpcoesRestantes(Nos() + ACota);
    if (Opcoes.MaxNos <= Nos())
        return false;
    Opcoes.Modo = AModo;
    Opcoes.MaxNos -= Nos();
    Opcoes.MaxBytes = FOpcoes.MaxBytes - FOrcamento.Usados();
    Opcoes.PontosQuentes = false;
    Opcoes.Reverso = false; // whatever the caller asked: the collection's searches
    Opcoes.FolgaEnchimento = 0;
    Opcoes.FolgaConselho = 0;
    Opcoes.OrdensEnchimento = 1;
    Opcoes.ConselhoOrdens = false;
    TResultadoSolver R;
    if (AModo == TModoSolver::msCaracteristicas) {
        TFessBusca Busca(FTabuleiro, Opcoes);
        R = Busca.Procurar();
        AEmpurroes = Busca.Empurroes();
    } else {
        TBusca Busca(FTabuleiro, Opcoes);
        R = Busca.Procurar();
        AEmpurroes = Busca.Empurroes();
    }
    FNos += R.Nos;
    FOrcamento.Registar(0, R.BytesPico);
    FOrcamento.Libertar(R.BytesPico);
    if (R.Estado != TEstadoSolver::esResolvido)
        AEmpurroes.clear();
    return !AEmpurroes.empty();
}

void TBuscaOtima::Otimizar(std::vector<TEmpurrao>& AEmpurroes, std::uint64_t ACota) {
    const TOpcoesSolver Opcoes = OpcoesRestantes(Nos() + ACota);
    TLimitesBusca Limites(Opcoes);
    TOtimizador Otimizador(FTabuleiro, FOrcamento, Limites, FUsarImpasse ? &FImpasse : nullptr,
                           FLados.get());
    std::uint64_t Total = Nos();
    Otimizador.Melhorar(AEmpurroes, Total);
    FNos += Total - Nos();
}

// The fewest moves among the solutions of FEmpurroes's pushes: the optimizer's walks
// first, then every such solution; true when the second finished.
bool TBuscaOtima::MenosMovimentos() {
    Otimizar(FEmpurroes, Parte(16, 200'000));
    if (!FOpcoes.ProvarMovimentos)
        return false;
    TCaminhosOtimos Caminhos(FTabuleiro, FOrcamento, FLimites, FUsarImpasse ? &FImpasse : nullptr,
                             FLados.get());
    const TTeto Teto{static_cast<int>(FEmpurroes.size()),
                     static_cast<int>(EscreverEmpurroes(FTabuleiro, FEmpurroes).size()), true};
    const TResultadoSolver R = Caminhos.Procurar(Teto, nullptr, FNos);
    FNos += R.Nos;
    if (R.Estado == TEstadoSolver::esResolvido)
        FEmpurroes = Caminhos.Empurroes();
    return R.Estado == TEstadoSolver::esResolvido || R.Estado == TEstadoSolver::esSemSolucao;
}

// A share of the node budget: its ADivisor-th part, or a fixed count without one.
std::uint64_t TBuscaOtima::Parte(std::uint64_t ADivisor, std::uint64_t ASemOrcamento) const {
    return FOpcoes.MaxNos == 0 ? ASemOrcamento
                               : std::max<std::uint64_t>(FOpcoes.MaxNos / ADivisor, 1);
}

std::uint64_t TBuscaOtima::Nos() const {
    return FNos + (FProva != nullptr ? FProva->Nos() : 0);
}

// The caller's limits for a search of its own: the time that is left, and at most
// ATeto positions counted from the start of the call.
TOpcoesSolver TBuscaOtima::OpcoesRestantes(std::uint64_t ATeto) const {
    TOpcoesSolver Opcoes = FOpcoes;
    Opcoes.MaxNos = FOpcoes.MaxNos == 0 ? ATeto : std::min(FOpcoes.MaxNos, ATeto);
    if (FOpcoes.MaxSegundos > 0) {
        Opcoes.MaxSegundos = std::max(FOpcoes.MaxSegundos - FLimites.Decorridos(), 1e-3);
    }
    return Opcoes;
}
