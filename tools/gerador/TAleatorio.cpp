/*
 * Produces a repeatable number stream from a seed: the constructor spreads the seed over four
 * state words, Proximo advances them, and Inteiro and Chance narrow its output to a range.
 */
#include "TAleatorio.h"

namespace {

std::uint64_t SplitMix(std::uint64_t& AEstado) {
    std::uint64_t Z = (AEstado += 0x9E3779B97F4A7C15ULL);
    Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBULL;
    return Z ^ (Z >> 31);
}

std::uint64_t Rodar(std::uint64_t AValor, int AQuantos) {
    return (AValor << AQuantos) | (AValor >> (64 - AQuantos));
}

} // namespace

TAleatorio::TAleatorio(std::uint64_t ASemente) {
    // ASemente is a local copy that SplitMix advances on each pass, so the four words come from
    // four different states and cannot all be zero, a state Proximo could never leave.
    for (auto& Parte : FEstado)
        Parte = SplitMix(ASemente);
}

std::uint64_t TAleatorio::Proximo() {
    const std::uint64_t Resultado = Rodar(FEstado[1] * 5, 7) * 9;
    const std::uint64_t T = FEstado[1] << 17;
    FEstado[2] ^= FEstado[0];
    FEstado[3] ^= FEstado[1];
    FEstado[1] ^= FEstado[2];
    FEstado[0] ^= FEstado[3];
    FEstado[2] ^= T;
    FEstado[3] = Rodar(FEstado[3], 45);
    return Resultado;
}

int TAleatorio::Inteiro(int AMinimo, int AMaximo) {
    if (AMaximo <= AMinimo)
        return AMinimo;
    // Multiply and shift, rejecting the few values that would favour the low results.
    const std::uint32_t N = static_cast<std::uint32_t>(AMaximo - AMinimo) + 1;
    // Unsigned wrap-around makes this 2^32 mod N: for 0..99, N is 100 and Limite is 96, so a draw
    // whose low half is below 96 is thrown away and drawn again.
    const std::uint32_t Limite = static_cast<std::uint32_t>(-N) % N;
    for (;;) {
        const std::uint64_t M = (Proximo() >> 32) * N;
        if (static_cast<std::uint32_t>(M) >= Limite)
            return AMinimo + static_cast<int>(M >> 32);
    }
}

bool TAleatorio::Chance(int APercentagem) {
    return Inteiro(0, 99) < APercentagem;
}

std::uint64_t TAleatorio::Misturar(std::uint64_t A, std::uint64_t B) {
    std::uint64_t Estado = A * 0xD1B54A32D192ED03ULL + B;
    // This output is dropped; the call only moves Estado on before the one that is returned.
    SplitMix(Estado);
    return SplitMix(Estado);
}
