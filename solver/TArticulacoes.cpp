#include "TArticulacoes.h"

#include <array>

void TArticulacoes::Construir(const std::vector<std::uint8_t>& AOcupada) {
    const std::array<int, 4> Passos{FTabuleiro.Deslocamento(0), FTabuleiro.Deslocamento(1),
                                    FTabuleiro.Deslocamento(2), FTabuleiro.Deslocamento(3)};
    FCortes.Construir(FTabuleiro.NumCasas(), Passos,
                      [&](TCasa ACasa) { return !FTabuleiro.Parede(ACasa) && !AOcupada[ACasa]; });
}
