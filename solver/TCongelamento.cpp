/*
 * Tests a crate for freezing by mutual recursion: Congelado asks for both axes to be blocked, and
 * BloqueadoEixo may ask Congelado about a neighbouring crate. They share the caller's array, where
 * a crate under test is marked 2 and restored on return.
 */
#include "TCongelamento.h"

namespace {
// Marks a square as a wall for the time of the recursion, above the crate flag.
constexpr std::uint8_t ParedeTemporaria = 2;
} // namespace

bool TCongelamento::Perdida(TCasa ACasa, std::vector<std::uint8_t>& ACaixotes) const {
    bool ForaDestino = false;
    return Congelado(ACasa, ACaixotes, ForaDestino) && ForaDestino;
}

bool TCongelamento::Congelado(TCasa ACasa, std::vector<std::uint8_t>& ACaixotes,
                              bool& AForaDestino) const {
    const std::uint8_t Antes = ACaixotes[ACasa];
    ACaixotes[ACasa] = ParedeTemporaria;
    bool ForaHorizontal = false;
    bool ForaVertical = false;
    const bool Resultado = BloqueadoEixo(ACasa, 0, ACaixotes, ForaHorizontal) &&
                           BloqueadoEixo(ACasa, 1, ACaixotes, ForaVertical);
    ACaixotes[ACasa] = Antes;
    // What the axes found counts only when both are blocked; a crate still free on one axis
    // reports nothing.
    if (Resultado)
        AForaDestino = AForaDestino || ForaHorizontal || ForaVertical || !FTabuleiro.Destino(ACasa);
    return Resultado;
}

bool TCongelamento::BloqueadoEixo(TCasa ACasa, int AEixo, std::vector<std::uint8_t>& ACaixotes,
                                  bool& AForaDestino) const {
    const TCasa Passo = FTabuleiro.Deslocamento(AEixo == 0 ? 2 : 0);
    const TCasa A = ACasa - Passo;
    const TCasa B = ACasa + Passo;
    if (FTabuleiro.Parede(A) || FTabuleiro.Parede(B))
        return true;
    // Must precede the recursion below: 2 is also nonzero, so two adjacent crates would examine
    // each other forever.
    if (ACaixotes[A] == ParedeTemporaria || ACaixotes[B] == ParedeTemporaria)
        return true;
    // One dead side is not enough, as the crate could still be pushed towards the other.
    if (FTabuleiro.Morta(A) && FTabuleiro.Morta(B))
        return true;
    if (ACaixotes[A] != 0 && Congelado(A, ACaixotes, AForaDestino))
        return true;
    if (ACaixotes[B] != 0 && Congelado(B, ACaixotes, AForaDestino))
        return true;
    return false;
}
