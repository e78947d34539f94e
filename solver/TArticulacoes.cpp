#include "TArticulacoes.h"

std::array<int, 4> TArticulacoes::Passos() const {
    return {FTabuleiro.Deslocamento(0), FTabuleiro.Deslocamento(1), FTabuleiro.Deslocamento(2),
            FTabuleiro.Deslocamento(3)};
}

void TArticulacoes::Construir(const std::vector<std::uint8_t>& AOcupada) {
    FCortes.Construir(FTabuleiro.NumCasas(), Passos(),
                      [&](TCasa ACasa) { return !FTabuleiro.Parede(ACasa) && !AOcupada[ACasa]; });
}

void TArticulacoes::ConstruirRegiao(const std::vector<std::uint8_t>& AOcupada, TCasa ARaiz,
                                    int ARegioesSemRaiz) {
    FCortes.ConstruirRegiao(
        FTabuleiro.NumCasas(), Passos(),
        [&](TCasa ACasa) { return !FTabuleiro.Parede(ACasa) && !AOcupada[ACasa]; }, ARaiz,
        ARegioesSemRaiz);
}
