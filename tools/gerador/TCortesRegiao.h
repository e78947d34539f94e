#pragma once

// The free squares of a position (floor without crates) as a graph, cut by one depth-first
// search into the pieces that fall apart when one square is filled. The backward search
// asks, for every pull it tries, which region the keeper ends in, named by its lowest
// square; a fill of the region for each pull cost most of its time. After one pass per
// position this answers every pull of it at once.
//
// Undirected depth-first search has no cross edges, so when a square S is filled a child
// subtree of S whose lowest back edge reaches no higher than S is cut off whole; everything
// else of S's region stays one piece, "the rest".

#include "TGrelha.h"

#include <cstdint>
#include <utility>
#include <vector>

class TCortesRegiao {
public:
    // AOcupado: one byte per square, non-zero where a crate stands.
    void Construir(const TGrelha& AGrelha, const std::vector<std::uint8_t>& AOcupado);

    // Free (floor, no crate) squares only.
    bool Livre(int AQuadrado) const { return FOrdem[static_cast<std::size_t>(AQuadrado)] != 0; }
    bool MesmaRegiao(int A, int B) const {
        return FInicioRegiao[static_cast<std::size_t>(A)] ==
               FInicioRegiao[static_cast<std::size_t>(B)];
    }
    int MenorDaRegiao(int AQuadrado) const {
        return FMenorDesde[FInicioRegiao[static_cast<std::size_t>(AQuadrado)]];
    }
    // The lowest square of the piece that AX, a free square of AS's region other than AS,
    // falls in when AS is filled; two squares share a piece exactly when this agrees.
    int Peca(int AS, int AX) const;

    // The keeper's region after a pull: the crate on ACaixote comes to AOnde, where the
    // keeper stood, and the keeper steps back onto AAtras. Named by its lowest square.
    int RegiaoDepoisDePuxar(int ACaixote, int AOnde, int AAtras) const;

private:
    int Resto(int AS) const;

    const TGrelha* FGrelha = nullptr;
    std::vector<std::uint32_t> FOrdem;   // discovery number, from 1; 0 for squares not free
    std::vector<std::uint32_t> FBaixo;   // lowest discovery number reachable by one back edge
    std::vector<std::uint32_t> FTamanho; // squares in the subtree
    std::vector<int> FMenor;             // lowest square in the subtree
    std::vector<int> FPai;
    std::vector<std::uint32_t> FInicioRegiao; // discovery number of the region's root
    std::vector<std::uint32_t> FFimRegiao;    // last discovery number of the region
    // By discovery number: the lowest square from the region's root up to it, and from it
    // to the region's end.
    std::vector<int> FMenorAte;
    std::vector<int> FMenorDesde;
    std::vector<int> FQuadradoDe;
    std::vector<std::pair<int, int>> FPilha;
};
