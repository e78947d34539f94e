// The fewest pushes, and the fewest moves among the solutions with that many: one
// breadth-first pass by pushes over positions named by their crates and the lowest
// square of the keeper's region, that also counts the moves.
//
// Breadth first, every parent of a position (one push fewer) is expanded before the
// position itself, so its ways in are all known when it is expanded: for each
// square where the keeper can enter it (the square a pushed crate left), the fewest
// moves from the start. One walk from all of them at once gives the cheapest
// arrival at each push, and so the children's ways in. The first solved position
// sets the fewest pushes P; nothing at P or beyond is expanded, and the cheapest way
// into a solved position at P is the answer.
//
// Kept out: positions whose pushes + bound pass the ceiling (the bound is
// admissible), what a filter refuses, and, when a solution with the ceiling's
// pushes is in hand, ways in whose moves + pushes still to make cannot beat it.
// Only what cannot be on a solution is pruned besides: dead squares, freezes,
// impossible assignments, corral deadlocks. PI-corrals are not used: they keep the
// number of pushes but drop solutions, and with them moves.
#pragma once

#include "TChavesZobrist.h"
#include "TCongelamento.h"
#include "TCurral.h"
#include "TDistanciasLados.h"
#include "TEmparelhamento.h"
#include "TImpasseCurral.h"
#include "TLimitesBusca.h"
#include "TOrcamentoMemoria.h"
#include "TRegiaoJogador.h"
#include "TResultadoSolver.h"
#include "TSolucaoEmpurroes.h"
#include "TTabelaNos.h"
#include "TTabuleiroSolver.h"
#include "TVectorBlocos.h"

#include <cstdint>
#include <vector>

// Which crate positions a search may enter, besides the rules.
class TFiltroPosicoes {
public:
    virtual ~TFiltroPosicoes() = default;
    // The sorted crates of a position reached by a push, and their Zobrist key.
    virtual bool Admite(const std::uint16_t* ACaixotes, std::uint64_t AChaveCaixotes) = 0;
};

// What a search is asked to beat: a solution of Empurroes pushes and Movimentos
// moves; with Minimo, no solution has fewer pushes.
struct TTeto {
    int Empurroes;
    int Movimentos;
    bool Minimo;
};

class TCaminhosOtimos {
public:
    // The memory bound and the limits are the caller's, shared with the other
    // searches of the same call. AImpasse may be null (no small corral searches);
    // ALados too (the bound then takes the board's distances).
    TCaminhosOtimos(const TTabuleiroSolver& ATabuleiro, TOrcamentoMemoria& AOrcamento,
                    TLimitesBusca& ALimites, TImpasseCurral* AImpasse,
                    const TDistanciasLados* ALados);

    // AFiltro may be null. ANosAntes: positions other searches of the same call
    // made, counted against the node budget. Estado is esResolvido with a solution
    // better than the ceiling's (fewer pushes, or as many and fewer moves),
    // esSemSolucao when the positions let in hold none, or a limit's.
    TResultadoSolver Procurar(TTeto ATeto, TFiltroPosicoes* AFiltro, std::uint64_t ANosAntes);
    // The pushes, and the moves with the shortest walk before each.
    const std::vector<TEmpurrao>& Empurroes() const { return FEmpurroes; }
    int Movimentos() const { return FMovimentos; }

private:
    // One way into a position, with the keeper on the square the crate left.
    struct TEntrada {
        std::uint32_t Seguinte;   // the position's next way in, or NoNenhum
        std::uint32_t Anterior;   // the parent's way in that this one walked from
        std::uint32_t Movimentos; // from the start
        std::uint16_t Jogador;
        std::uint8_t Direcao;
    };

    bool CriarRaiz();
    void Expandir(std::uint32_t AIndice);
    bool Perdida(TCasa AJogador);
    void GerarFilho(std::uint32_t APai, int ACaixote, int ADirecao);
    bool Cortado(int AEmpurroes, int ALimite, std::uint64_t AMovimentos) const;
    std::uint32_t Guardar(std::uint32_t APai, int ACaixote, int ADirecao, TCasa AJogador,
                          int ALimite);
    void Caminhar(std::uint32_t AIndice);
    bool Entrar(std::uint32_t AIndice, TCasa AJogador, std::uint32_t AMovimentos,
                std::uint32_t AAnterior, int ADirecao);
    std::uint32_t MelhorSolucao() const;
    void Descarregar();
    bool DeveParar();
    void GuardarCaminho(std::uint32_t AEntrada);

    const TTabuleiroSolver& FTabuleiro;
    TOrcamentoMemoria& FOrcamento;
    TLimitesBusca& FLimites;
    TImpasseCurral* FImpasse;
    const TDistanciasLados* FLados;
    TTabelaNos FTabela;
    TEmparelhamento FEmparelhamento;
    TCongelamento FCongelamento;
    TCurral FCurral;
    TRegiaoJogador FRegiao;
    TChavesZobrist FChaves;

    TTeto FTeto{};
    TFiltroPosicoes* FFiltro = nullptr;
    std::uint64_t FNosAntes = 0;
    TVectorBlocos<std::uint32_t> FPrimeiraEntrada; // per position
    TVectorBlocos<TEntrada> FEntradas;

    // Scratch of one position.
    std::vector<std::uint8_t> FOcupada;
    std::vector<TCasa> FCaixotes;
    std::vector<TCasa> FCodigos; // the crates as the bound reads them
    std::vector<TCasa> FFilho;
    std::vector<std::uint16_t> FFilhoCompacto;
    std::vector<TCasa> FBarreiraCurral;
    std::vector<std::pair<int, int>> FRestritos;
    // The walk from all the ways into a position: the moves to each square and the
    // way they came from, valid where FMarcaPasso holds the current mark.
    std::vector<std::uint32_t> FPassos;
    std::vector<std::uint32_t> FOrigem;
    std::vector<std::uint32_t> FMarcaPasso;
    std::uint32_t FMarca = 0;
    std::vector<TCasa> FNivel;
    std::vector<TCasa> FProximo;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> FFontes;

    TEstadoSolver FParagem = TEstadoSolver::esSemSolucao;
    std::vector<TEmpurrao> FEmpurroes;
    int FMovimentos = 0;
};
