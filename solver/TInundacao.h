// The keeper's flood, the step every search takes most often: the free region of
// a square, walls and crates blocking it.
#pragma once

#include "TTabuleiroSolver.h"

#include <algorithm>
#include <array>
#include <cstdint>

// Marks AMarca in AVisita over the region of ADe, with AOcupada's crates in place,
// queueing its squares in AFila (room for every square of the board), and gives
// its lowest square: the keeper's square once normalised. In locals: a store into
// the marks could otherwise be taken for one into the steps or the queue, read
// again for every neighbour.
inline TCasa InundarRegiao(const TTabuleiroSolver& ATabuleiro, const std::uint8_t* AOcupada,
                           std::uint32_t* AVisita, std::uint32_t AMarca, TCasa* AFila, TCasa ADe) {
    const std::array<TCasa, 4> Passos = ATabuleiro.Deslocamentos();
    const std::uint8_t* Parede = ATabuleiro.Paredes();
    std::size_t Fim = 0;
    AFila[Fim++] = ADe;
    AVisita[ADe] = AMarca;
    TCasa Menor = ADe;
    for (std::size_t I = 0; I < Fim; ++I) {
        const TCasa Casa = AFila[I];
        Menor = std::min(Menor, Casa);
#pragma GCC unroll 4
        for (const TCasa Passo : Passos) {
            const TCasa Vizinha = Casa + Passo;
            if (AVisita[Vizinha] == AMarca || Parede[Vizinha] || AOcupada[Vizinha])
                continue;
            AVisita[Vizinha] = AMarca;
            AFila[Fim++] = Vizinha;
        }
    }
    return Menor;
}
