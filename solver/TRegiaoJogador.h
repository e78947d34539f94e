// The keeper's region in one position, for the searches that name a position by
// its crates and the lowest square of the keeper's region: which squares the
// keeper reaches, and the region's lowest square after any one push from it.
//
// After a push from the region the child's region is the parent's without the
// square the crate went to, with the one it left, and with whatever the freed
// square opens onto. So one depth-first pass per expansion answers nearly every
// child without a flood: the child's region is the freed square with everything
// next to it, and what is next to it is a piece of the parent's region (the whole
// region, or when the crate went onto a cut square, the piece of the neighbour: in
// an undirected depth-first tree a child subtree whose back edges reach no higher
// than the cut square falls off whole, the rest stays one piece, and minima by
// discovery order name the lowest square of each), or a pocket the keeper could
// not reach, whose lowest square is found once per expansion. Only a crate pushed
// into a pocket that the freed square also touches floods the child's region.
#pragma once

#include "TTabuleiroSolver.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class TRegiaoJogador {
public:
    explicit TRegiaoJogador(const TTabuleiroSolver& ATabuleiro);

    // The region of ADe, with the crates marked in AOcupada, and what NormalizadaFilho
    // needs of it.
    void Explorar(TCasa ADe, const std::vector<std::uint8_t>& AOcupada);
    bool Alcanca(TCasa ACasa) const { return FVisita[ACasa] == FMarca; }
    TCasa Menor() const { return FMenores[0]; }
    // The marks as the corral tests read them: FVisita[Casa] == Marca() in the region.
    const std::vector<std::uint32_t>& Visita() const { return FVisita; }
    std::uint32_t Marca() const { return FMarca; }

    // The lowest square of the keeper's region once a crate was pushed from ACasa
    // to APara in the region last explored (the keeper now on ACasa); AOcupada
    // holds the child's crates.
    TCasa NormalizadaFilho(TCasa ACasa, TCasa APara, const std::vector<std::uint8_t>& AOcupada);
    // The lowest square of ADe's region, by a flood of its own.
    TCasa Normalizada(TCasa ADe, const std::vector<std::uint8_t>& AOcupada);

private:
    TCasa Peca(TCasa ACorte, TCasa ACasa) const;
    void CalcularMinimos(std::uint32_t ATempo);
    TCasa MenorBolso(TCasa ADe, TCasa ACasa, TCasa APara,
                     const std::vector<std::uint8_t>& AOcupada);

    const TTabuleiroSolver& FTabuleiro;
    std::vector<std::uint32_t> FVisita;
    std::uint32_t FMarca = 0;
    std::array<TCasa, 2> FMenores{};
    // The cut squares of the region (== FMarca), by the depth-first pass.
    std::vector<std::uint32_t> FArticulacao;
    std::vector<std::uint32_t> FDescoberta;
    std::vector<std::uint32_t> FBaixo;
    std::vector<TCasa> FPaiArvore;
    std::vector<std::pair<TCasa, int>> FPilha;
    // Each subtree's size and lowest square; by discovery number (from 1), the
    // square, and the lowest square up to it and from it on.
    std::vector<std::uint32_t> FTamanho;
    std::vector<TCasa> FMenorSub;
    std::vector<TCasa> FCasaDe;
    std::vector<TCasa> FMenorAte;
    std::vector<TCasa> FMenorDesde;
    // The pockets beside the region: their lowest square, known where FBolso holds
    // the current mark.
    std::vector<std::uint32_t> FBolso;
    std::vector<TCasa> FMenorBolso;
    // The flood of one child or pocket, apart from the region's marks.
    std::vector<std::uint32_t> FVisitaFilho;
    std::uint32_t FMarcaFilho = 0;
    std::vector<TCasa> FFilaFilho;
};
