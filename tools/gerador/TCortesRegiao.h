#pragma once

// The keeper's region after each pull of a position. The backward search asks, for every
// pull it tries, which region the keeper ends in, named by its lowest square; a fill of
// the region for each pull cost most of its time. One cut search of the free squares
// (floor without crates) per position answers every pull of it at once.

#include "TCortesLivres.h"
#include "TGrelha.h"

#include <cstdint>
#include <vector>

class TCortesRegiao {
public:
    // AOcupado: one byte per square, non-zero where a crate stands.
    void Construir(const TGrelha& AGrelha, const std::vector<std::uint8_t>& AOcupado);

    // Free (floor, no crate) squares only.
    bool Livre(int AQuadrado) const { return FCortes.Livre(AQuadrado); }
    bool MesmaRegiao(int A, int B) const { return FCortes.MesmaRegiao(A, B); }
    int MenorDaRegiao(int AQuadrado) const { return FCortes.MenorDaRegiao(AQuadrado); }
    // The lowest square of the piece that AX, a free square of AS's region other than AS,
    // falls in when AS is filled; two squares share a piece exactly when this agrees.
    int Peca(int AS, int AX) const { return FCortes.Peca(AS, AX); }

    // The keeper's region after a pull: the crate on ACaixote comes to AOnde, where the
    // keeper stood, and the keeper steps back onto AAtras. Named by its lowest square.
    int RegiaoDepoisDePuxar(int ACaixote, int AOnde, int AAtras) const;

private:
    const TGrelha* FGrelha = nullptr;
    TCortesLivres FCortes;
};
