#pragma once

// Our own pseudo-random numbers (xoshiro256**, seeded through splitmix64). The standard
// distributions may differ between library versions; these give the same levels everywhere.

#include <cstdint>

class TAleatorio {
public:
    explicit TAleatorio(std::uint64_t ASemente);

    std::uint64_t Proximo();
    // Uniform in AMinimo..AMaximo, both included.
    int Inteiro(int AMinimo, int AMaximo);
    bool Chance(int APercentagem);

    // Derives an independent seed from two numbers, so that every level has its own stream.
    static std::uint64_t Misturar(std::uint64_t A, std::uint64_t B);

private:
    std::uint64_t FEstado[4];
};
