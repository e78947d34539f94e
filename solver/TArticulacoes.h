// The free squares of a board as a graph, cut by one depth-first search into the
// pieces that fall apart when one square is filled. After one pass over the board
// it answers at once, for a crate put on any free square S: how many regions its
// own region becomes, and which neighbours of S stay joined, with the lowest
// square of each piece (the name the search gives a keeper region).
//
// Undirected depth-first search has no cross edges, so when S is filled a child
// subtree of S whose lowest back edge reaches no higher than S is cut off whole;
// everything else of S's region stays one piece, "the rest".
#pragma once

#include "TTabuleiroSolver.h"

#include <cstdint>
#include <vector>

class TArticulacoes {
public:
    explicit TArticulacoes(const TTabuleiroSolver& ATabuleiro);

    // AOcupada marks the squares that are not free besides the walls.
    void Construir(const std::vector<std::uint8_t>& AOcupada);

    int Regioes() const { return FRegioes; }
    // Regions of the board once the free square AS is filled.
    int RegioesSem(TCasa AS) const;
    // The lowest square of the piece that the free neighbour AX of AS falls in
    // when AS is filled; two neighbours share a piece exactly when this agrees.
    TCasa Peca(TCasa AS, TCasa AX) const;

private:
    TCasa Resto(TCasa AS) const;

    const TTabuleiroSolver& FTabuleiro;
    int FRegioes = 0;
    std::vector<std::uint32_t> FOrdem;   // discovery number, from 1; 0 for squares not free
    std::vector<std::uint32_t> FBaixo;   // lowest discovery number reachable by one back edge
    std::vector<std::uint32_t> FTamanho; // squares in the subtree
    std::vector<TCasa> FMenor;           // lowest square in the subtree
    std::vector<TCasa> FPai;
    std::vector<std::uint32_t> FInicioRegiao; // discovery number of the region's root
    std::vector<std::uint32_t> FFimRegiao;    // last discovery number of the region
    // By discovery number: the lowest square from the region's root up to it, and
    // from it to the region's end.
    std::vector<TCasa> FMenorAte;
    std::vector<TCasa> FMenorDesde;
    std::vector<TCasa> FCasaDe;
    std::vector<std::pair<TCasa, int>> FPilha;
};
