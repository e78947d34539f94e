// The cut squares of a solver board: which pieces the keeper's floor falls into when
// one more crate stands on a free square, for the macro moves and the distance tables.
#pragma once

#include "TCortesLivres.h"
#include "TTabuleiroSolver.h"

#include <array>
#include <cstdint>
#include <vector>

class TArticulacoes {
public:
    explicit TArticulacoes(const TTabuleiroSolver& ATabuleiro) : FTabuleiro(ATabuleiro) {}

    // AOcupada marks the squares that are not free besides the walls.
    void Construir(const std::vector<std::uint8_t>& AOcupada);
    // Only the region of the free square ARaiz, given ARegioesSemRaiz, the regions of
    // the board with ARaiz filled; the questions below are then for squares of it.
    void ConstruirRegiao(const std::vector<std::uint8_t>& AOcupada, TCasa ARaiz,
                         int ARegioesSemRaiz);
    // The same with the walls and the other squares that are not free in one table,
    // ABloqueada: one look a neighbour instead of two.
    void ConstruirRegiaoBloqueada(const std::uint8_t* ABloqueada, TCasa ARaiz, int ARegioesSemRaiz);

    int Regioes() const { return FCortes.Regioes(); }
    // A free square that the last build searched.
    bool Buscada(TCasa ACasa) const { return FCortes.Livre(ACasa); }
    // Regions of the board once the free square AS is filled.
    int RegioesSem(TCasa AS) const { return FCortes.RegioesSem(AS); }
    // The lowest square of the piece that the free neighbour AX of AS falls in
    // when AS is filled; two neighbours share a piece exactly when this agrees.
    TCasa Peca(TCasa AS, TCasa AX) const { return FCortes.Peca(AS, AX); }

private:
    std::array<int, 4> Passos() const;

    const TTabuleiroSolver& FTabuleiro;
    TCortesLivres FCortes;
};
