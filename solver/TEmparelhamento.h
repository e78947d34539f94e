// Lower bound on the pushes still needed: every crate must travel to its own
// target, so the cheapest assignment of crates to distinct targets (each at its
// lone-crate push distance) never exceeds the true remainder.
//
// A push moves one crate, so a child's assignment is the parent's with one row
// changed: the parent's optimum and its potentials are kept, and a child costs a
// single augmenting path instead of a whole new assignment.
#pragma once

#include "TLimitesBusca.h"
#include "TTabuleiroSolver.h"

#include <cstdint>
#include <vector>

inline constexpr int LimiteInfinito = 1 << 30;

class TEmparelhamento {
public:
    // With thousands of targets one whole assignment takes a while: ALimites, when
    // given, is looked at before every row, and an assignment that they cut short
    // answers LimiteInfinito; the search then stops without trusting it.
    explicit TEmparelhamento(const TTabuleiroSolver& ATabuleiro, TLimitesBusca* ALimites = nullptr)
        : FTabuleiro(ATabuleiro), FLimites(ALimites) {}

    // Costs from a table of ANumCodigos crate states per target (TDistanciasLados)
    // instead of the board's distances by square; the crates are then given as
    // those states. AMinimas, when given, holds each state's nearest distance.
    void UsarDistancias(const std::uint16_t* ATabela, int ANumCodigos,
                        const std::uint16_t* AMinimas = nullptr) {
        FTabela = ATabela;
        FNumCodigos = static_cast<std::size_t>(ANumCodigos);
        FMinimas = AMinimas;
    }

    // LimiteInfinito when no assignment exists: some crates compete for targets that
    // only a few of them can reach, so the position is lost.
    int LimiteInferior(const TCasa* ACaixotes, int ANum);

    // Solves the parent position ACaixotes and keeps it, for the children below.
    int Preparar(const TCasa* ACaixotes, int ANum);
    // The same, starting from the assignment kept for the position AChavePai when
    // it is still at hand (a parent differs from its child in few crates, the last
    // position prepared often in many), and keeping this one's under AChave; the
    // answers are Preparar's.
    int PrepararDe(const TCasa* ACaixotes, int ANum, std::uint32_t AChave, std::uint32_t AChavePai);
    // The bound of the prepared position with crate number ACaixote moved to ANova;
    // the prepared position stays as it was.
    int LimiteMovido(int ACaixote, TCasa ANova);

private:
    struct TEstado {
        std::vector<int> U, V, LinhaDe;
    };

    void PreencherLinha(int ALinha, TCasa ACasa);
    std::uint16_t Distancia(int ADestino, TCasa ACasa) const {
        return FTabela != nullptr
                   ? FTabela[static_cast<std::size_t>(ADestino) * FNumCodigos + ACasa]
                   : FTabuleiro.Distancia(ADestino, ACasa);
    }
    int Custo(int AColuna, TCasa ACasa) const;
    int CustoBruto(const TEstado& AEstado) const;
    void Aumentar(int ALinha, TEstado& AEstado);
    void PrepararCaminhos(int ALinha);
    int Total(const TEstado& AEstado) const;
    int Hungaro(const TCasa* ACaixotes, int ANum);
    int Retomar(const TCasa* ACaixotes, int ANum);
    int Atribuir(const TCasa* ACaixotes);
    void GuardarCodigos(const TCasa* ACaixotes);
    int SomaMinimos(const TCasa* ACaixotes, int ANum) const;
    std::uint16_t DistanciaMinima(TCasa ACasa) const;

    const TTabuleiroSolver& FTabuleiro;
    TLimitesBusca* FLimites;
    const std::uint16_t* FTabela = nullptr;
    std::size_t FNumCodigos = 0;
    const std::uint16_t* FMinimas = nullptr;
    int FN = 0;
    int FM = 0;
    bool FIncremental = false;
    std::vector<TCasa> FCasas; // the prepared crates, for the sum fallback
    std::vector<int> FCusto, FMinV, FCaminho;
    std::vector<int> FLivres; // columns not yet on the augmenting path, in order
    std::vector<int> FUsadas; // columns on it
    TEstado FPai;
    std::vector<int> FColunaDe; // the prepared assignment: target column of each row
    int FCustoPai = 0;          // its cost, impossible pairs counted as they are
    // Per row of the prepared position, once asked: the cheapest path from each
    // column to the one that row frees (row-major, FM + 1 a row), valid while the
    // row's entry in FCaminhosDe equals FGeracao.
    std::vector<int> FAteLivre;
    std::vector<std::uint32_t> FCaminhosDe;
    std::uint32_t FGeracao = 0;
    // The crate state of each column of the last whole or resumed assignment (with as
    // many crates as targets), and the way back from a state to its column.
    std::vector<TCasa> FCodigoColuna;
    std::vector<int> FColunaDoCodigo;
    std::vector<std::uint32_t> FMarcaCodigo;
    std::uint32_t FMarcaCodigos = 0;
    std::vector<int> FPorAtribuir;
    std::vector<int> FCustoAntes; // the last position's costs, while the next is filled
    int FSomaPai = 0;             // beyond the assignment's crates: the prepared sum of nearest
    bool FCortada = false;        // the last whole assignment was cut short by the limits
    // The last positions' assignments by their keys, one place for each key modulo
    // their number: per place the key plus one (0 when empty), then the column
    // potentials, the row potentials, the row of each column and the crate state of
    // each column, FM + 1 of each. The costs are found again from the states.
    void Guardar(std::uint32_t AChave);
    bool Repor(std::uint32_t AChave);
    std::vector<int> FGuardadas;
    std::size_t FNumGuardadas = 0;
};
