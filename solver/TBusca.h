// The push search itself. A node is a position right after a push; its children
// are all the pushes the keeper can reach from there. Two goals share the code:
//
// - fast mode: best-first, weighted towards the lower bound, keeper squares
//   normalised to the lowest square of the keeper's region, so that positions
//   that differ only by a walk are one node; a position with a PI-corral gets
//   only the pushes of that corral (TCurral);
// - optimal mode: A* on (pushes, moves) in that order, with the exact keeper
//   square (where the pushed crate stood), since the walk to the next push
//   depends on it. The bound is consistent (one push changes it by at most one),
//   so a node is final when it is taken from the open list.
//
// Pruning keeps only what cannot lose a solution: dead squares, freeze deadlocks,
// positions whose crates cannot all be matched to targets, and (fast mode) the
// pushes that a PI-corral allows to wait and the positions with a corral that a
// small search proves lost (TImpasseCurral).
//
// Fast mode, when asked (TOpcoesSolver::Reverso): a pull search from the goal
// (TBuscaReversa) runs beside it in slices on the same thread; every new
// position of either is looked up in the other's table, and a position both
// have reached joins the way here to the way back from the goal. Only this
// search's own exhaustion is a proof: the other one's stops nothing.
#pragma once

#include "TAlocadorGrande.h"
#include "TBuscaReversa.h"
#include "TCaixotesPresos.h"
#include "TChavesZobrist.h"
#include "TCongelamento.h"
#include "TCurral.h"
#include "TEmparelhamento.h"
#include "TImpasseCurral.h"
#include "TLimitesBusca.h"
#include "TOpcoesSolver.h"
#include "TOrcamentoMemoria.h"
#include "TOrdemEnchimento.h"
#include "TResultadoSolver.h"
#include "TTabelaNos.h"
#include "TTabuleiroSolver.h"
#include "TVectorBlocos.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

class TBusca {
public:
    // ALimites: the caller's limits with their clock already running; APartilhado,
    // when given, the memory bound this search shares with others.
    TBusca(const TTabuleiroSolver& ATabuleiro, const TOpcoesSolver& AOpcoes,
           const TLimitesBusca& ALimites, TOrcamentoMemoria* APartilhado = nullptr);
    TBusca(const TTabuleiroSolver& ATabuleiro, const TOpcoesSolver& AOpcoes)
        : TBusca(ATabuleiro, AOpcoes, TLimitesBusca(AOpcoes)) {}

    // Fills Estado, Nos and BytesPico; on success the pushes, as (square left by
    // the crate, direction) pairs from the first to the last.
    TResultadoSolver Procurar();
    const std::vector<std::pair<TCasa, int>>& Empurroes() const { return FEmpurroes; }
    // This search's expansions between two turns of the pull search; tests take
    // short ones, to see two small searches meet.
    void FatiarReversa(std::uint64_t AExpansoes) { FFatia = FProximaFatia = AExpansoes; }
    // Of the pushes found, how many this search made before it met the pull
    // search's way back; -1 when it found its solution alone.
    int EmpurroesAteEncontro() const { return FAteEncontro; }
    // For the hand-over of its tables once the answer is taken (LibertarDepois).
    std::size_t SoltarOrcamento() { return FOrcamento.Soltar(); }
    // The pull search, stopped, with its table and its part of the memory bound,
    // for a later search to look its positions up in; null without one. This
    // search is done with it: call it after Procurar, before the hand-over.
    std::unique_ptr<TBuscaReversa> EntregarReversa();

private:
    // 12 bytes, not 16: the open list holds about half of the positions.
#pragma pack(push, 4)
    struct TAberto {
        std::uint64_t Prioridade;
        std::uint32_t No;
    };
#pragma pack(pop)

    bool CriarRaiz();
    bool Expandir(std::uint32_t AIndice);
    void GerarFilho(std::uint32_t APai, int ACaixote, int ADirecao);
    bool Abrir(std::uint32_t AIndice);
    bool CurralPerdido(TCasa AJogador);
    std::uint64_t Prioridade(const TNo& ANo, std::uint32_t AIndice) const;
    int ContarPresos(const std::vector<TCasa>& ACaixotes) const;
    void AlcancarJogador(TCasa ADe);
    std::uint16_t RegiaoNormalizada(TCasa ADe);
    void MarcarArticulacoes(TCasa ARaiz);
    std::uint16_t RegiaoFilho(TCasa ACasa, TCasa APara);
    void AvancarReversa();
    std::uint64_t Guardados() const;
    bool DeveParar();
    bool Interrompida();
    void FaltaMemoria();
    void GuardarCaminho(std::uint32_t AFinal);

    const TTabuleiroSolver& FTabuleiro;
    TOpcoesSolver FOpcoes;
    TLimitesBusca FLimites;
    bool FOtimo;
    bool FUsarImpasse; // the small corral searches fit in the memory bound
    TOrcamentoMemoria FOrcamento;
    TTabelaNos FTabela;
    TEmparelhamento FEmparelhamento;
    TCongelamento FCongelamento;
    TOrdemEnchimento FOrdem;
    TCurral FCurral;
    TCaixotesPresos FPresos;
    TImpasseCurral FImpasse;
    std::uint32_t FDesdeImportacao = 0; // positions since the shared patterns were looked at
    std::vector<TCasa> FBarreiraCurral;
    std::vector<std::pair<int, int>> FRestritos; // the pushes of the chosen PI-corral
    // In blocks: a heap of tens of millions would copy itself whole to grow, for
    // longer than the limits may wait.
    TVectorBlocos<TAberto> FAbertos;
    TChavesZobrist FChaves{static_cast<std::size_t>(FTabuleiro.NumCasas())};

    // Scratch of one expansion, kept to avoid allocation in the loop.
    std::vector<std::uint8_t> FOcupada;
    // The parent's keeper region, with walk lengths in the optimal mode.
    std::vector<std::uint32_t> FVisita;
    std::vector<std::uint16_t> FPassos;
    std::uint32_t FMarca = 0;
    std::vector<std::uint32_t> FVisitaFilho; // a child's keeper region, for normalising
    // The cut squares of the parent's region (== FMarca) and its two lowest squares.
    std::vector<std::uint32_t> FArticulacao;
    std::vector<std::uint32_t> FDescoberta;
    std::vector<std::uint32_t> FBaixo;
    std::vector<TCasa> FPaiArvore;
    std::vector<std::pair<TCasa, int>> FPilha; // one place per square: never more
    std::array<TCasa, 2> FMenores{};
    std::uint32_t FMarcaFilho = 0;
    std::vector<TCasa> FFila;
    std::vector<TCasa> FCaixotes;
    std::vector<TCasa> FFilho;
    std::vector<std::uint16_t> FFilhoCompacto;

    TEstadoSolver FParagem = TEstadoSolver::esSemSolucao;
    std::uint32_t FSolucao = NoNenhum;
    std::uint64_t FExpansoes = 0;
    std::vector<std::pair<TCasa, int>> FEmpurroes;

    // The pull search and where it stands; made after the rest, so that it gives
    // its part of the memory bound back before the bound goes.
    std::unique_ptr<TBuscaReversa> FReversa;
    bool FReversaActiva = false;
    // This search's expansions before the next slice; this one goes first, so that
    // what it solves at once costs no more than before.
    std::uint64_t FProximaFatia = 0;
    std::uint64_t FFatia = 0;
    std::uint32_t FEncontroTras = NoNenhum; // at a meeting: the position in its table
    int FAteEncontro = -1;
};
