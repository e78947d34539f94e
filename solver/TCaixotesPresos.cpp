/*
 * Tries the four pushes of a crate against the distances and the occupancy marks; the first open
 * one that lowers its distance shows that it is not held.
 */
#include "TCaixotesPresos.h"

bool TCaixotesPresos::Preso(TCasa ACaixote, const std::vector<std::uint8_t>& AOcupada) const {
    if (FTabuleiro.Destino(ACaixote))
        return false;
    const std::uint16_t Agora = FTabuleiro.DistanciaMinima(ACaixote);
    for (int D = 0; D < 4; ++D) {
        const TCasa Passo = FTabuleiro.Deslocamento(D);
        const TCasa Frente = ACaixote + Passo;
        const TCasa Tras = ACaixote - Passo;
        if (FTabuleiro.Parede(Frente) || AOcupada[Frente] != 0 ||
            FTabuleiro.DistanciaMinima(Frente) >= Agora)
            continue;
        // The keeper must stand behind the crate, so a wall or crate there rules this push out
        // too.
        if (!FTabuleiro.Parede(Tras) && AOcupada[Tras] == 0)
            return false;
    }
    return true;
}

int TCaixotesPresos::Quantos(const std::vector<TCasa>& ACaixotes,
                             const std::vector<std::uint8_t>& AOcupada) const {
    int N = 0;
    for (const TCasa Caixote : ACaixotes)
        N += Preso(Caixote, AOcupada) ? 1 : 0;
    return N;
}
