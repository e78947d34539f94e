// What the feature-space search would see along a known solution: the solution is
// replayed push by push, and every position it passes through is looked at as the
// search looks at its own. A pruning that cuts one of these positions cuts a real
// solution, which no sound pruning may do; the features say in which cells the
// solution lies, and the advisors' picks how much its path would weigh.
//
// The solution's macros are its runs of pushes of one crate: the search carries a
// crate as far as it likes in one move, so a run is one of its moves.
#pragma once

#include "TArticulacoes.h"
#include "TCongelamento.h"
#include "TCurral.h"
#include "TDistanciasLados.h"
#include "TEmparelhamento.h"
#include "TFessMacros.h"
#include "TImpasseCurral.h"
#include "TOrdemEnchimento.h"
#include "TPontosQuentes.h"
#include "TTabuleiroSolver.h"

#include <memory>
#include <string>
#include <vector>

// One position of the solution, right after a push.
struct TPassoDiagnostico {
    int Empurrao = 0; // pushes made so far, from 1
    int Macro = 0;    // the run of pushes of one crate it belongs to, from 1
    bool FimMacro = false;
    int Arrumados = 0;       // targets filled in the planned order, without a gap
    int ArrumadosVarias = 0; // the most of it over the other orders too
    int Regioes = 0;         // free regions of the board
    int Quentes = 0;         // crates in the way of others
    int Limite = 0;          // the assignment bound, LimiteInfinito when there is none
    // The prunings, each of which would cut this position.
    bool Morta = false;
    bool Congelada = false;
    bool SemAtribuicao = false;
    bool CurralSemSaida = false; // a PI-corral that needs pushes and offers none
    bool CurralPerdido = false;  // another corral that the small search proves lost
};

// One macro of the solution, as the search would have offered it.
struct TMacroDiagnostico {
    bool Oferecida = false;   // among the macros the search makes of its start
    bool Recomendada = false; // an advisor recommends it, so that it costs nothing
    // An advisor that fills the most targets in any of the orders recommends it.
    bool RecomendadaVarias = false;
    int Oferecidas = 0; // macros the search makes of its start
    // Its start has a PI-corral, and the macro's first push is not one of its pushes:
    // allowed, since some other order of the pushes then solves it too.
    bool PiRestrito = false;
    bool PiExclui = false;
};

struct TRelatorioDiagnostico {
    std::string Erro; // not empty when the solution cannot be replayed
    // A sequence that leaves targets empty is looked at all the same: its cuts are
    // then no fault.
    bool Resolve = false;
    int Caixotes = 0;
    int Empurroes = 0;
    int Macros = 0;
    int TamanhoPlano = 0;
    // How the order in which the solution fills the targets for good agrees with the
    // plan: of the pairs of planned targets filled at different pushes, the share
    // filled in the planned order; and how many planned targets, from the first,
    // the solution fills in that order before it first strays.
    double Concordancia = 0;
    int PrefixoPlano = 0;
    int ArrumadosInicio = 0;  // the planned count of the level as it starts
    int PrimeiroArrumado = 0; // push at which the planned count first rises above 0
    int PrimeiroVarias = 0;   // the same, by the most over the other orders
    int Ordens = 1;           // distinct orders
    int Quedas = 0;           // pushes after which the planned count falls
    int MaiorQueda = 0;
    int EmpurraoMaiorQueda = 0; // the push after which it falls the most, the first such
    // The longest stretch, in macros, in which the planned count stays below a
    // height it had already reached; and in which it reaches no new height.
    int MaiorFrio = 0;
    int MaiorPatamar = 0;
    int Cortes = 0;     // positions that some pruning cuts: a fault to report
    int PiExclui = 0;   // macro ends where the PI-corral leaves out the next push
    int PiRestrito = 0; // macro ends with a PI-corral
    int NaoOferecidas = 0;
    int NaoRecomendadas = 0;       // the path's weight as the search counts it
    int NaoRecomendadasVarias = 0; // and with the advisor of the several orders besides
    int Celulas = 0;               // distinct cells at the macros' ends
    // The planned targets in their order, each with the push after which the
    // solution leaves it full for good (0: full from the start).
    std::vector<std::pair<TCasa, int>> Plano;
    std::vector<TPassoDiagnostico> Passos;
    std::vector<TMacroDiagnostico> MacrosSolucao;
};

class TDiagnostico {
public:
    // ATabuleiro prepared; its order, bound and corral tests as the feature-space
    // search builds them.
    // AFolga: empty planned targets the planned count may skip (TOrdemEnchimento).
    explicit TDiagnostico(const TTabuleiroSolver& ATabuleiro, int AFolga = 0);

    TRelatorioDiagnostico Analisar(const std::string& ASolucao);

private:
    struct TEstado {
        std::vector<std::uint8_t> Ocupada;
        std::vector<TCasa> Caixotes;
        TCasa Jogador;
    };
    TEstado Guardar() const { return {FOcupada, FCaixotes, FJogador}; }
    void Repor(const TEstado& AEstado);
    void Empurrar(TCasa ADe, int ADirecao);
    void Olhar(TPassoDiagnostico& APasso, TCasa APara);
    TMacroDiagnostico Oferta(TCasa AFora, TCasa ADe, int APrimeira, TCasa APara,
                             TCasa AJogadorFinal);
    void Alcancar(TCasa ADe);
    TCasa MenorDaRegiao(TCasa ADe);
    int ContarRegioes();
    int ArrumadosVarias() const;
    int Indice(TCasa ACasa) const;
    void Resumir(TRelatorioDiagnostico& ARelatorio, const std::vector<int>& AEnchidoEm) const;

    const TTabuleiroSolver& FTabuleiro;
    int FFolga;
    TOrdemEnchimento FOrdem;
    TCongelamento FCongelamento;
    TEmparelhamento FEmparelhamento;
    std::unique_ptr<TDistanciasLados> FLados;
    // Orders ranked from the square where each crate starts, those unlike the plan.
    std::vector<std::unique_ptr<TOrdemEnchimento>> FOutras;
    TCurral FCurral;
    TImpasseCurral FImpasse;
    TPontosQuentes FQuentes;
    TFessMacros FGerador;

    std::vector<std::uint8_t> FOcupada;
    std::vector<TCasa> FCaixotes; // sorted, as the searches keep them
    TCasa FJogador = 0;
    std::vector<std::uint32_t> FVisita;
    std::uint32_t FMarca = 0;
    TArticulacoes FArticulacoes{FTabuleiro}; // counts the free regions
    std::vector<TCasa> FFila;
    std::vector<TCasa> FCodigos;
    std::vector<std::pair<int, int>> FRestritos;
    std::vector<TCasa> FBarreira;
    std::vector<TMacro> FMacros;
};
