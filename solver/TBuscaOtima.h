// The optimal mode: the fewest pushes, then the fewest moves among those, over one
// memory bound and one node budget (positions stored, by every search of the call).
//
// The proof (TBuscaEmpurroes) runs first on a quarter of the budget, which settles
// most levels. If it has not, a solution from a fast search (a sixteenth of the
// budget for the best-first search, an eighth for the feature-space search if
// the first finds none), made shorter by the optimizer (an eighth), gives it a
// ceiling: from then on only fewer pushes are looked for, and when none are left
// below the ceiling, that solution has the fewest. When the start's lower bound
// already equals it, that is at once.
//
// The moves: the optimizer shortens the walks of the push-optimal solution in hand
// (a quarter of what is left), and TCaminhosOtimos then looks at every solution
// with that many pushes for the fewest moves, with the rest. When a limit stops
// it, the answer is the best solution in hand, its pushes proved the fewest and
// its moves not. Without a node budget the shares are fixed counts instead.
#pragma once

#include "TDistanciasLados.h"
#include "TImpasseCurral.h"
#include "TLimitesBusca.h"
#include "TOpcoesSolver.h"
#include "TOrcamentoMemoria.h"
#include "TResultadoSolver.h"
#include "TSolucaoEmpurroes.h"
#include "TTabuleiroSolver.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

class TBuscaOtima {
public:
    // ALimites: the caller's limits with their clock already running; APartilhado,
    // when given, the memory bound of the whole call.
    TBuscaOtima(const TTabuleiroSolver& ATabuleiro, const TOpcoesSolver& AOpcoes,
                const TLimitesBusca& ALimites, TOrcamentoMemoria* APartilhado = nullptr);
    TBuscaOtima(const TTabuleiroSolver& ATabuleiro, const TOpcoesSolver& AOpcoes)
        : TBuscaOtima(ATabuleiro, AOpcoes, TLimitesBusca(AOpcoes)) {}

    // Fills Estado, Nos, BytesPico, EmpurroesOtimos and MovimentosOtimos; on success
    // the pushes as (square left by the crate, direction) pairs.
    TResultadoSolver Procurar();
    const std::vector<TEmpurrao>& Empurroes() const { return FEmpurroes; }
    // For the hand-over of its tables once the answer is taken (LibertarDepois).
    std::size_t SoltarOrcamento() { return FOrcamento.Soltar(); }

private:
    TEstadoSolver ProvarEmpurroes();
    bool SolucaoRapida(std::vector<TEmpurrao>& AEmpurroes, TModoSolver AModo, std::uint64_t ACota);
    void Otimizar(std::vector<TEmpurrao>& AEmpurroes, std::uint64_t ACota);
    bool MenosMovimentos();
    std::uint64_t Parte(std::uint64_t ADivisor, std::uint64_t ASemOrcamento) const;
    std::uint64_t Nos() const;
    TOpcoesSolver OpcoesRestantes(std::uint64_t ACota) const;

    const TTabuleiroSolver& FTabuleiro;
    TOpcoesSolver FOpcoes;
    TLimitesBusca FLimites;
    TOrcamentoMemoria FOrcamento;
    TImpasseCurral FImpasse;
    bool FUsarImpasse = false;
    std::unique_ptr<TDistanciasLados> FLados;
    std::uint64_t FNos = 0; // positions stored by the searches other than the proof
    const class TBuscaEmpurroes* FProva = nullptr; // while it lives
    std::vector<TEmpurrao> FEmpurroes;
};
