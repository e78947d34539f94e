// The keeper's region in one position: the squares it can walk to, how many steps
// each takes, and what the region becomes after one push, for the searches that
// name a position by its crates and the lowest square of the keeper's region.
//
// After a push from the region the child's region is the parent's without the
// square the crate went to and with the one it left. So the cut squares of the
// parent's region (Tarjan, once per expansion) and its two lowest squares answer
// most children without a flood: only a push onto a cut square, or one that
// frees a square next to a square the keeper could not reach, floods again.
#pragma once

#include "TTabuleiroSolver.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class TRegiaoJogador {
public:
    explicit TRegiaoJogador(const TTabuleiroSolver& ATabuleiro);

    // The region of ADe, with the crates marked in AOcupada, and its walk lengths.
    void Alcancar(TCasa ADe, const std::vector<std::uint8_t>& AOcupada);
    bool Alcanca(TCasa ACasa) const { return FVisita[ACasa] == FMarca; }
    int Passos(TCasa ACasa) const { return FPassos[ACasa]; }
    TCasa Menor() const { return FMenores[0]; }
    // The marks as the corral tests read them: FVisita[Casa] == Marca() in the region.
    const std::vector<std::uint32_t>& Visita() const { return FVisita; }
    std::uint32_t Marca() const { return FMarca; }

    // Prepares NormalizadaFilho for the region last reached.
    void MarcarArticulacoes();
    // The lowest square of the keeper's region once a crate was pushed from ACasa
    // to APara (the keeper now on ACasa); AOcupada holds the child's crates.
    TCasa NormalizadaFilho(TCasa ACasa, TCasa APara, const std::vector<std::uint8_t>& AOcupada);
    // The lowest square of ADe's region, by a flood of its own.
    TCasa Normalizada(TCasa ADe, const std::vector<std::uint8_t>& AOcupada);

private:
    const TTabuleiroSolver& FTabuleiro;
    std::vector<std::uint32_t> FVisita;
    std::vector<std::uint16_t> FPassos;
    std::uint32_t FMarca = 0;
    std::array<TCasa, 2> FMenores{};
    std::vector<TCasa> FFila;
    // The cut squares of the region (== FMarca), by a depth-first search.
    std::vector<std::uint32_t> FArticulacao;
    std::vector<std::uint32_t> FDescoberta;
    std::vector<std::uint32_t> FBaixo;
    std::vector<TCasa> FPaiArvore;
    std::vector<std::pair<TCasa, int>> FPilha;
    // The flood of one child, apart from the parent's.
    std::vector<std::uint32_t> FVisitaFilho;
    std::uint32_t FMarcaFilho = 0;
    std::vector<TCasa> FFilaFilho;
};
