// Zobrist keys of a board: one random word per square for a crate standing there
// and one for the keeper. The words are fixed (a splitmix64 sequence from one
// seed), so that node counts and the order of a search repeat exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct TChavesZobrist {
    std::vector<std::uint64_t> Caixote;
    std::vector<std::uint64_t> Jogador;

    explicit TChavesZobrist(std::size_t ANumCasas) : Caixote(ANumCasas), Jogador(ANumCasas) {
        std::uint64_t Semente = 0x4B61786F;
        for (std::size_t I = 0; I < ANumCasas; ++I) {
            Caixote[I] = Misturar(Semente);
            Jogador[I] = Misturar(Semente);
        }
    }

private:
    static std::uint64_t Misturar(std::uint64_t& AEstado) {
        std::uint64_t Z = (AEstado += 0x9E3779B97F4A7C15ULL);
        Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBULL;
        return Z ^ (Z >> 31);
    }
};
