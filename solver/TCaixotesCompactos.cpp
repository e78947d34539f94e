/*
 * Packs rows of crate squares into one of three layouts, picked once in the constructor so that
 * each row of a table has the same length. The constructor also builds the two lookups, square to
 * rank and rank to square, that encoding and decoding share. CasasPossiveis yields a square list
 * in the order the constructor needs.
 */
#include "TCaixotesCompactos.h"

#include <cassert>
#include <cstring>

TCaixotesCompactos::TCaixotesCompactos(const std::vector<TCasa>& ACasas, int ANumCasas,
                                       int ANumCaixotes)
    : FNumCaixotes(static_cast<std::size_t>(ANumCaixotes)),
      FRanks(static_cast<std::size_t>(ANumCasas), 0) {
    FCasas.reserve(ACasas.size());
    for (const TCasa Casa : ACasas) {
        // The rank is the list's size before the square joins it. Squares not given keep 0, the
        // first square's rank, so the asserts below map the rank back to tell them apart.
        FRanks[static_cast<std::size_t>(Casa)] = static_cast<std::uint16_t>(FCasas.size());
        FCasas.push_back(static_cast<std::uint16_t>(Casa));
    }
    // The fewest bytes; among equals the form that is quickest to read.
    FForma = TFormaCaixotes::fcCasas;
    FBytes = 2 * FNumCaixotes;
    if (FCasas.size() <= 256 && FNumCaixotes < FBytes) {
        FForma = TFormaCaixotes::fcIndices;
        FBytes = FNumCaixotes;
    }
    // Rounded up to whole bytes: 150 squares give 157 / 8 = 19. With 10 crates the indices stay,
    // as 19 is not below 10.
    const std::size_t Bits = (FCasas.size() + 7) / 8;
    if (Bits < FBytes) {
        FForma = TFormaCaixotes::fcBits;
        FBytes = Bits;
    }
}

std::vector<TCasa> TCaixotesCompactos::CasasPossiveis(const TTabuleiroSolver& ATabuleiro) {
    std::vector<std::uint8_t> Inicio(static_cast<std::size_t>(ATabuleiro.NumCasas()), 0);
    for (const TCasa Casa : ATabuleiro.CaixotesIniciais())
        Inicio[static_cast<std::size_t>(Casa)] = 1;
    std::vector<TCasa> Casas;
    for (TCasa Casa = 0; Casa < ATabuleiro.NumCasas(); ++Casa)
        if (!ATabuleiro.Parede(Casa) &&
            (!ATabuleiro.Morta(Casa) || Inicio[static_cast<std::size_t>(Casa)] != 0))
            Casas.push_back(Casa);
    return Casas;
}

// A crate on a square the table was not given would come back elsewhere: every
// search prunes dead squares before it keeps a position, which the check holds
// it to in the builds that test it.
void TCaixotesCompactos::Codificar(const std::uint16_t* ACaixotes, std::uint8_t* ALinha) const {
    switch (FForma) {
    case TFormaCaixotes::fcCasas:
        for (std::size_t K = 0; K < FNumCaixotes; ++K) {
            ALinha[2 * K] = static_cast<std::uint8_t>(ACaixotes[K]);
            ALinha[2 * K + 1] = static_cast<std::uint8_t>(ACaixotes[K] >> 8);
        }
        return;
    case TFormaCaixotes::fcIndices:
        for (std::size_t K = 0; K < FNumCaixotes; ++K) {
            assert(FCasas[FRanks[ACaixotes[K]]] == ACaixotes[K]);
            ALinha[K] = static_cast<std::uint8_t>(FRanks[ACaixotes[K]]);
        }
        return;
    case TFormaCaixotes::fcBits:
        // The bits are ORed in below, so whatever the row held before must go first.
        std::memset(ALinha, 0, FBytes);
        for (std::size_t K = 0; K < FNumCaixotes; ++K) {
            const unsigned Rank = FRanks[ACaixotes[K]];
            assert(FCasas[Rank] == ACaixotes[K]);
            // Rank 19 sets bit 3 of byte 2. Two crates on one square would share a bit and decode
            // as one.
            ALinha[Rank / 8] = static_cast<std::uint8_t>(ALinha[Rank / 8] | (1u << (Rank % 8)));
        }
        return;
    }
}
