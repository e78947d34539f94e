// A search in feature space, after the FESS algorithm of Shoham and Schaeffer:
// positions are grouped into cells by a few features of the position (targets
// filled in the planned order, free regions of the board and, unless the caller
// turns it off, crates in the way of others), and the search takes one move from every cell in
// turn, so that no single idea of progress starves the others. Inside a cell it
// takes the move whose path has the fewest moves that no advisor recommended.
// Moves are macros: one crate carried anywhere it can go.
//
// Pruning is the sound kind (dead squares, freezes, impossible assignments,
// PI-corrals, corrals that a small search proves lost), and every push is part of
// some macro, so a search that runs out of moves is a proof that the level has no
// solution.
#pragma once

#include "TAlocadorGrande.h"
#include "TBuscaReversa.h"
#include "TChavesZobrist.h"
#include "TCongelamento.h"
#include "TCurral.h"
#include "TDistanciasLados.h"
#include "TEmparelhamento.h"
#include "TFessMacros.h"
#include "TImpasseCurral.h"
#include "TLimitesBusca.h"
#include "TMacrosGuardadas.h"
#include "TOpcoesSolver.h"
#include "TOrcamentoMemoria.h"
#include "TOrdemEnchimento.h"
#include "TPontosQuentes.h"
#include "TRestricoesRecentes.h"
#include "TResultadoSolver.h"
#include "TTabelaNos.h"
#include "TTabuleiroSolver.h"
#include "TVectorBlocos.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class TMetaPartilhada;

class TFessBusca {
public:
    // ALimites: the caller's limits with their clock already running; APartilhado,
    // when given, the memory bound this search shares with others.
    TFessBusca(const TTabuleiroSolver& ATabuleiro, const TOpcoesSolver& AOpcoes,
               const TLimitesBusca& ALimites, TOrcamentoMemoria* APartilhado = nullptr);
    TFessBusca(const TTabuleiroSolver& ATabuleiro, const TOpcoesSolver& AOpcoes)
        : TFessBusca(ATabuleiro, AOpcoes, TLimitesBusca(AOpcoes)) {}

    TFessBusca(const TFessBusca&) = delete;
    TFessBusca& operator=(const TFessBusca&) = delete;
    ~TFessBusca();

    TResultadoSolver Procurar();
    const std::vector<std::pair<TCasa, int>>& Empurroes() const { return FEmpurroes; }
    // For the hand-over of its tables once the answer is taken (LibertarDepois).
    std::size_t SoltarOrcamento() { return FOrcamento.Soltar(); }
    // A pull search's table, stopped, as a goal database (TOpcoesSolver::MetaReversa):
    // a new position found there is a solution, this search's way to it and the
    // pull search's way on to the goal. It must outlive this search and not change.
    void UsarMeta(const TBuscaReversa* AMeta) { FMeta = AMeta; }
    // The same, with the table that the threads share, once it is published; with
    // TOpcoesSolver::CederMemoria it is given back when the memory bound runs out.
    void AguardarMeta(TMetaPartilhada* APartilhada) { FMetaPartilhada = APartilhada; }
    // Of the pushes found, how many this search made before the table's way back
    // took over; -1 when it found its solution alone.
    int EmpurroesAteMeta() const { return FAteMeta; }

private:
    // 12 bytes, not 16: one per position, tens of millions in a long run. The
    // weight stops at the cap that the cells' keys give it anyway; a place in
    // FGuardadas fits 24 bits, since its share, at most 1 GiB, holds fewer than
    // 2^24 lists of over 64 bytes each.
    struct TInfo {
        std::uint16_t Peso;          // moves on the path that no advisor recommended
        std::uint16_t Para;          // where the last macro left its crate
        std::uint32_t Tomadas : 30;  // macros taken
        std::uint32_t Gerada : 1;    // macros made
        std::uint32_t SemCurral : 1; // known to have no PI-corral to limit its macros
        std::uint32_t Lugar : 24;    // of its list in FGuardadas, while kept
        std::uint32_t Regioes : 8;   // free regions of the board
    };
    static_assert(sizeof(TInfo) == 12);
    static TInfo NovaInfo(std::uint32_t APeso, std::uint16_t APara, std::uint8_t ARegioes) {
        TInfo Info{};
        Info.Peso = static_cast<std::uint16_t>(std::min<std::uint32_t>(APeso, 0xFFFF));
        Info.Para = APara;
        Info.Regioes = ARegioes;
        return Info;
    }
    struct TCelula {
        // Min-heap of the positions' keys, each of which ends in the position's
        // index; in blocks, so that it never copies itself whole to grow. The
        // first holds 16: a crowded level has tens of thousands of cells, most
        // of them with a few positions (mixed-3 44 under 2 million positions:
        // 15,434 heaps of 1.7 million keys took 126 MB in first blocks of 1024).
        TVectorBlocos<std::uint64_t, 4, 16> Monte;
    };

    bool CriarRaiz();
    bool TomarMovimento(TCelula& ACelula);
    bool GerarMacros(std::uint32_t AIndice);
    bool OrdenarMacros();
    void Aconselhar(int AArrumados, const TInfo& AInfo, TMacro* AMacros, int ANum);
    std::uint64_t ChaveMonte(std::uint32_t AIndice);
    std::uint32_t Restantes(std::uint32_t AIndice);
    void Juntar(std::uint32_t AIndice, int AQuentes);
    int ContarQuentes();
    int ArrumadosCelula();
    void CriarOutrasOrdens(int AMaximo);
    void AplicarMacro(std::uint32_t APai, const TMacroGuardada& AMacro);
    bool CurralPerdido(TCasa AJogador);
    bool PadraoPerdido(const TMacroGuardada& AMacro);
    void Carregar(std::uint32_t AIndice);
    void Descarregar();
    void AlcancarJogador(TCasa ADe);
    int ContarRegioes();
    void Inundar(TCasa ADe, std::vector<std::uint32_t>& AMarcas, std::uint32_t AMarca);
    bool DeveParar();
    bool Interrompida();
    void FaltaMemoria();
    template <class TPedido> bool ComMemoria(TPedido&& APedir);
    bool CederMemoria();
    void TomarMeta();
    void LargarMeta();
    bool GuardarCaminho(std::uint32_t AFinal);
    std::uint32_t ProcurarMeta(std::uint64_t AChave, std::uint16_t AJogador);

    const TTabuleiroSolver& FTabuleiro;
    TOpcoesSolver FOpcoes;
    TLimitesBusca FLimites;
    TOrcamentoMemoria FOrcamento;
    TTabelaNos FTabela;
    TEmparelhamento FEmparelhamento;
    TCongelamento FCongelamento;
    TOrdemEnchimento FOrdem;
    std::vector<std::unique_ptr<TOrdemEnchimento>> FOutrasOrdens;
    TCurral FCurral;
    TRestricoesRecentes FRecentes;
    TImpasseCurral FImpasse;
    std::uint32_t FDesdeImportacao = 0; // positions since the shared patterns were looked at
    TPontosQuentes FQuentes;
    // The bound's distances that know the keeper's side, when they fit the bound.
    std::unique_ptr<TDistanciasLados> FLados;
    std::vector<TCasa> FCodigos; // the crates as the bound reads them
    bool FUsarImpasse;           // the small corral searches fit in the memory bound
    std::vector<TCasa> FBarreiraCurral;
    TFessMacros FGerador;
    TVectorBlocos<TInfo> FInfo;
    TMacrosGuardadas FGuardadas;
    std::vector<TCelula> FCelulas;
    std::unordered_map<std::uint64_t, std::uint32_t> FIndiceCelula;
    TChavesZobrist FChaves{static_cast<std::size_t>(FTabuleiro.NumCasas())};

    // Scratch of one position.
    std::vector<std::uint8_t> FOcupada;
    std::vector<std::uint32_t> FVisita;
    std::uint32_t FMarca = 0;
    std::vector<std::uint32_t> FContagem;
    std::uint32_t FMarcaContagem = 0;
    std::vector<TCasa> FFila;
    std::vector<TCasa> FCaixotes;
    std::vector<std::uint16_t> FFilhoCompacto;
    std::vector<std::pair<int, int>> FRestritos;
    std::vector<TMacro> FNovas;
    std::vector<TMacroGuardada> FGuardar;
    std::vector<TMacro> FOrdenadas;             // scratch of OrdenarMacros
    std::vector<std::uint32_t> FContagemChaves; // scratch of OrdenarMacros

    TEstadoSolver FParagem = TEstadoSolver::esSemSolucao;
    std::uint32_t FSolucao = NoNenhum;
    std::vector<std::pair<TCasa, int>> FEmpurroes;

    const TBuscaReversa* FMeta = nullptr;
    TMetaPartilhada* FMetaPartilhada = nullptr;
    bool FPosseMeta = false;                // FMeta is a hold on FMetaPartilhada's table
    std::vector<std::uint8_t> FLinhaMeta;   // scratch of a look-up there
    std::uint32_t FEncontroMeta = NoNenhum; // at a hit: the position in FMeta's table
    int FAteMeta = -1;
};
