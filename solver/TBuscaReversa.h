// The pull search: best-first from the solved position back towards the start.
// A node is a position right after a pull: the keeper stood next to a crate,
// stepped back and drew the crate after it, which undoes a push. Tight levels
// are often easier from that end, where the crates stand packed on their targets
// and only a few pulls can be made at all.
//
// Only for levels with as many crates as targets, whose solved position is then
// one set of crates; the keeper may end in any free region of it, so each region
// is a start of its own. Keeper squares are normalised as in the best-first push
// search, with the same Zobrist keys, so that a position of one search is found
// in the other's table by its key: TBusca runs this search in slices beside its
// own and stops when the two meet.
//
// Pruned: crates on squares that no start crate can be pushed to, and positions
// whose crates cannot all be matched to distinct start squares (TDistanciasInicio);
// the bound, that assignment over pull distances.
#pragma once

#include "TArticulacoes.h"
#include "TChavesZobrist.h"
#include "TDistanciasInicio.h"
#include "TEmparelhamento.h"
#include "TLimitesBusca.h"
#include "TOpcoesSolver.h"
#include "TOrcamentoMemoria.h"
#include "TPuxadosPresos.h"
#include "TResultadoSolver.h"
#include "TSolucaoEmpurroes.h"
#include "TTabelaNos.h"
#include "TTabuleiroSolver.h"
#include "TVectorBlocos.h"

#include <cstdint>
#include <memory>
#include <vector>

class TBuscaReversa {
public:
    // ALimites: the caller's limits with their clock already running; APartilhado,
    // when given, the memory bound this search takes its part of, AOpcoes.MaxBytes
    // at most.
    TBuscaReversa(const TTabuleiroSolver& ATabuleiro, const TOpcoesSolver& AOpcoes,
                  const TLimitesBusca& ALimites, TOrcamentoMemoria* APartilhado = nullptr);

    // A solved position of its own to start from: as many crates as targets.
    static bool Aplicavel(const TTabuleiroSolver& ATabuleiro) {
        return ATabuleiro.CaixotesIniciais().size() == ATabuleiro.Destinos().size();
    }

    // Alone, until it reaches the start. Without a solved position of its own it
    // searches nothing and answers as if its budget had run out. Run out of
    // positions, it is a proof: every pruning keeps every way back to the start.
    TResultadoSolver Procurar();
    const std::vector<TEmpurrao>& Empurroes() const { return FEmpurroes; }
    std::size_t SoltarOrcamento() { return FOrcamento.Soltar(); }
    // The bound this search counts its tables in, for a table kept past the search
    // that made it (TOrcamentoMemoria::Transferir).
    TOrcamentoMemoria& Orcamento() { return FOrcamento; }

    // Beside another search: expansions until this table holds as many positions
    // as AOutra, every new position looked up there. False once this search can
    // go no further (a meeting, no positions left, a limit, its memory); its
    // table still answers Procurar.
    bool Avancar(const TTabelaNos& AOutra);
    // The position of this search's table, or NoNenhum.
    std::uint32_t Procurar(std::uint64_t AChave, const std::uint16_t* ACaixotes,
                           std::uint16_t AJogador) const {
        return FTabela.Procurar(AChave, ACaixotes, AJogador);
    }
    // The same, from any thread once this search has stopped, with the caller's
    // scratch of BytesLinha() bytes.
    std::uint32_t Procurar(std::uint64_t AChave, const std::uint16_t* ACaixotes,
                           std::uint16_t AJogador, std::uint8_t* ALinha) const {
        return FTabela.Procurar(AChave, ACaixotes, AJogador, ALinha);
    }
    std::size_t BytesLinha() const { return FTabela.BytesLinha(); }
    // After Avancar met the other search: the position's index in each table.
    bool Encontrou() const { return FEncontroOutra != NoNenhum; }
    std::uint32_t EncontroOutra() const { return FEncontroOutra; }
    std::uint32_t EncontroPropria() const { return FEncontroPropria; }
    // Appends the pushes that lead from position ANo of this table to the solved
    // position: its pulls from there back to the start that made it, undone.
    void AcrescentarEmpurroes(std::uint32_t ANo, std::vector<TEmpurrao>& AEmpurroes) const;
    // AEmpurroes, another search's way to position ANo of this table, with this
    // search's way from there to the goal after it (AcrescentarEmpurroes); true
    // when the rules take the whole and it ends solved (TVerificacaoEmpurroes).
    bool Juntar(std::uint32_t ANo, std::vector<TEmpurrao>& AEmpurroes) const;
    std::size_t Tamanho() const { return FTabela.Tamanho(); }

private:
    bool CriarRaizes();
    bool Expandir(std::uint32_t AIndice);
    void GerarFilho(std::uint32_t APai, int ACaixote, int ADirecao);
    bool Acrescentar(const TNo& ANo);
    int ContarPresos(const std::vector<TCasa>& ACaixotes) const;
    bool Abrir(std::uint32_t AIndice);
    std::uint32_t Tirar();
    // Marks the free region of ADe; its lowest square.
    TCasa Inundar(TCasa ADe, std::vector<std::uint32_t>& AVisita, std::uint32_t AMarca);
    std::uint16_t RegiaoNormalizada(TCasa ADe);
    std::uint16_t RegiaoFilho(TCasa ACasa, TCasa APara, TCasa AAtras);
    bool Activa() const;
    bool DeveParar();
    bool Interrompida();

    const TTabuleiroSolver& FTabuleiro;
    TLimitesBusca FLimites;
    bool FAplicavel;
    TOrcamentoMemoria FOrcamento;
    TTabelaNos FTabela;
    std::unique_ptr<TDistanciasInicio> FDistancias;
    TEmparelhamento FEmparelhamento;
    std::unique_ptr<TPuxadosPresos> FPresos;
    // The priority: PesoLimite × (bound + held crates) + pulls; the held crates
    // are counted only on a crowded board under ReversaApinhada, where the bound
    // weighs PesoLimiteReversa.
    bool FApinhadaPedida;
    int FPesoApinhada;
    std::size_t FParte; // beside another search: this many times its positions
    bool FContarPresos = false;
    std::uint64_t FPesoLimite = 2;
    // Min-heap of the open positions' keys: the cost, then the index's
    // complement, which is all an entry needs to name its position.
    TVectorBlocos<std::uint64_t> FAbertos;
    TChavesZobrist FChaves{static_cast<std::size_t>(FTabuleiro.NumCasas())};
    const TTabelaNos* FOutra = nullptr;
    bool FComRaizes = false;
    bool FEsgotada = false;           // no open positions left
    std::uint16_t FJogadorInicio = 0; // the start's keeper, normalised

    // Scratch of one expansion.
    std::vector<std::uint8_t> FOcupada;
    std::vector<std::uint32_t> FVisita;
    std::uint32_t FMarca = 0;
    std::vector<std::uint32_t> FVisitaFilho;
    // The cut squares of the keeper's region of the position being expanded.
    TArticulacoes FArticulacoes{FTabuleiro};
    std::uint32_t FMarcaFilho = 0;
    std::vector<TCasa> FFila;
    std::vector<TCasa> FCaixotes;
    std::vector<TCasa> FFilho;
    std::vector<std::uint16_t> FFilhoCompacto;

    TEstadoSolver FParagem = TEstadoSolver::esSemSolucao;
    std::uint32_t FChegada = NoNenhum; // alone: the position that is the start
    std::uint32_t FEncontroOutra = NoNenhum;
    std::uint32_t FEncontroPropria = NoNenhum;
    std::vector<TEmpurrao> FEmpurroes;
};
