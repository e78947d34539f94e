// Searches by pushes on positions named by their crates and the lowest square of
// the keeper's region, so that positions that differ by a walk are one node.
//
// Procurar proves the fewest pushes: A* with the assignment bound (TEmparelhamento),
// which is consistent (one push changes a crate's distance by at most one), so a
// position is final when it leaves the open list, and a child that completes the
// level ends the search with the fewest pushes (its parent had the lowest f, and
// a bound of one). Pruned, keeping every push-optimal solution:
// - dead squares, freezes and impossible assignments: no solution passes there;
// - corral deadlocks (TCurral without pushes, TImpasseCurral): the position is lost;
// - PI-corrals: only that corral's pushes are expanded. If a solution exists, the
//   first push it gives a barrier crate is one of them: the pushes before it move
//   no barrier crate and no crate into the corral, and cannot free a push square
//   or a way that a crate blocks now (such corrals are not used). Made first, that
//   push leaves the others possible (the keeper only gains the square the crate
//   left, and the corral's squares were never used by them), and after them the
//   crates and the keeper's region are the same: the same pushes in all.
#pragma once

#include "TChavesZobrist.h"
#include "TCongelamento.h"
#include "TCurral.h"
#include "TDistanciasLados.h"
#include "TEmparelhamento.h"
#include "TImpasseCurral.h"
#include "TLimitesBusca.h"
#include "TOrcamentoMemoria.h"
#include "TOrdemEnchimento.h"
#include "TRegiaoJogador.h"
#include "TResultadoSolver.h"
#include "TTabelaNos.h"
#include "TTabuleiroSolver.h"
#include "TVectorBlocos.h"

#include <cstdint>
#include <utility>
#include <vector>

class TBuscaEmpurroes {
public:
    // The memory bound and the limits are the caller's, shared with the other
    // searches of the same call. AImpasse may be null (no small corral searches);
    // ALados too (the bound then takes the board's distances).
    TBuscaEmpurroes(const TTabuleiroSolver& ATabuleiro, TOrcamentoMemoria& AOrcamento,
                    TLimitesBusca& ALimites, TImpasseCurral* AImpasse,
                    const TDistanciasLados* ALados);

    // Fills Estado and Nos; on success the pushes, as (square left by the crate,
    // direction) pairs from the first to the last. ANosAntes: positions other
    // searches of the same call made, counted against the node budget; the search
    // also stops, with esLimiteNos, when they and its own reach ALimiteNos (0: no
    // such stop), and may then be called again to go on.
    TResultadoSolver Procurar(std::uint64_t ANosAntes, std::uint64_t ALimiteNos);
    const std::vector<std::pair<TCasa, int>>& Empurroes() const { return FEmpurroes; }
    // A solution of AEmpurroes pushes is in hand: only fewer are looked for from
    // now on, and esSemSolucao then means that there are none.
    void DefinirTeto(int AEmpurroes) { FTeto = AEmpurroes; }

    std::size_t Nos() const { return FTabela.Tamanho(); }

private:
    bool CriarRaiz();
    void Descarregar();
    void Expandir(std::uint32_t AIndice);
    bool CurralPerdido(TCasa AJogador);
    void GerarFilho(std::uint32_t APai, int ACaixote, int ADirecao);
    bool Abrir(std::uint32_t AIndice);
    bool DeveParar();
    void GuardarCaminho(std::uint32_t AFinal);

    const TTabuleiroSolver& FTabuleiro;
    TOrcamentoMemoria& FOrcamento;
    TLimitesBusca& FLimites;
    TImpasseCurral* FImpasse;
    const TDistanciasLados* FLados;
    TTabelaNos FTabela;
    TEmparelhamento FEmparelhamento;
    TCongelamento FCongelamento;
    TCurral FCurral;
    TOrdemEnchimento FOrdem;
    TRegiaoJogador FRegiao;
    TChavesZobrist FChaves;
    std::uint64_t FNosAntes = 0;
    std::uint64_t FLimiteNos = 0;
    int FTeto = 1 << 30;
    bool FComecada = false;
    // Min-heap on (pushes + bound, then the most pushes, then the newest); in
    // blocks, since a heap of tens of millions that copied itself whole to grow
    // would keep the limits waiting.
    struct TAberto {
        std::uint64_t Chave;
        std::uint32_t No;
    };
    TVectorBlocos<TAberto> FAbertos;

    // Scratch of one expansion.
    std::vector<std::uint8_t> FOcupada;
    std::vector<TCasa> FCaixotes;
    std::vector<TCasa> FCodigos; // the crates as the bound reads them
    std::vector<TCasa> FFilho;
    std::vector<std::uint16_t> FFilhoCompacto;
    std::vector<TCasa> FBarreiraCurral;
    std::vector<std::pair<int, int>> FRestritos;

    TEstadoSolver FParagem = TEstadoSolver::esSemSolucao;
    std::uint32_t FSolucao = NoNenhum;
    std::vector<std::pair<TCasa, int>> FEmpurroes;
};
