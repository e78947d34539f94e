// A position's sorted crate squares in as few bytes as the board allows, for the
// tables that keep millions of them. Past a few million positions the rows are
// the largest part of what a search holds, and a crate can stand on only the
// squares that are neither wall nor dead, seldom more than a couple of hundred:
//
// - fcCasas: the squares themselves, two bytes a crate;
// - fcIndices: each crate's rank among the squares it may stand on, one byte a
//   crate, when there are at most 256 of them;
// - fcBits: one bit per such square, when that is fewer bytes still (crowded
//   boards: 44 crates over 150 squares take 19 bytes instead of 88).
//
// The ranks follow the squares' order, so a sorted row comes back sorted, the
// same crates in the same order, whichever form keeps it.
#pragma once

#include "TTabuleiroSolver.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

enum class TFormaCaixotes : std::uint8_t { fcCasas, fcIndices, fcBits };

class TCaixotesCompactos {
public:
    // ACasas: every square a crate of the table may stand on, in increasing order,
    // each under ANumCasas; ANumCaixotes crates a row.
    TCaixotesCompactos(const std::vector<TCasa>& ACasas, int ANumCasas, int ANumCaixotes);
    // The squares of ATabuleiro where a crate may stand in a search: neither wall
    // nor dead, and the crates' starts (a level may start with a crate where no
    // target can be reached).
    static std::vector<TCasa> CasasPossiveis(const TTabuleiroSolver& ATabuleiro);

    TFormaCaixotes Forma() const { return FForma; }
    std::size_t BytesLinha() const { return FBytes; }

    // ACaixotes sorted, each on one of the squares given.
    void Codificar(const std::uint16_t* ACaixotes, std::uint8_t* ALinha) const;
    template <class T> void Descodificar(const std::uint8_t* ALinha, T* ACaixotes) const;

private:
    TFormaCaixotes FForma;
    std::size_t FNumCaixotes;
    std::size_t FBytes;
    std::vector<std::uint16_t> FCasas; // by rank
    std::vector<std::uint16_t> FRanks; // by square; only the given ones are read
};

template <class T>
void TCaixotesCompactos::Descodificar(const std::uint8_t* ALinha, T* ACaixotes) const {
    switch (FForma) {
    case TFormaCaixotes::fcCasas:
        for (std::size_t K = 0; K < FNumCaixotes; ++K)
            ACaixotes[K] = static_cast<T>(ALinha[2 * K] | (ALinha[2 * K + 1] << 8));
        return;
    case TFormaCaixotes::fcIndices:
        for (std::size_t K = 0; K < FNumCaixotes; ++K)
            ACaixotes[K] = static_cast<T>(FCasas[ALinha[K]]);
        return;
    case TFormaCaixotes::fcBits: {
        std::size_t K = 0;
        for (std::size_t B = 0; B < FBytes; ++B)
            for (unsigned Octeto = ALinha[B]; Octeto != 0; Octeto &= Octeto - 1)
                ACaixotes[K++] =
                    static_cast<T>(FCasas[8 * B + static_cast<unsigned>(std::countr_zero(Octeto))]);
        return;
    }
    }
}
