#include "TArticulacoes.h"

std::array<int, 4> TArticulacoes::Passos() const {
    return {FTabuleiro.Deslocamento(0), FTabuleiro.Deslocamento(1), FTabuleiro.Deslocamento(2),
            FTabuleiro.Deslocamento(3)};
}

// The free test holds its two tables by value: read through the board and the
// caller's vector, they would be loaded again after every store of the search.
void TArticulacoes::Construir(const std::vector<std::uint8_t>& AOcupada) {
    FCortes.Construir(FTabuleiro.NumCasas(), Passos(),
                      [Parede = FTabuleiro.Paredes(), Ocupada = AOcupada.data()](TCasa ACasa) {
                          return !Parede[ACasa] && !Ocupada[ACasa];
                      });
}

void TArticulacoes::ConstruirRegiao(const std::vector<std::uint8_t>& AOcupada, TCasa ARaiz,
                                    int ARegioesSemRaiz) {
    FCortes.ConstruirRegiao(
        FTabuleiro.NumCasas(), Passos(),
        [Parede = FTabuleiro.Paredes(), Ocupada = AOcupada.data()](TCasa ACasa) {
            return !Parede[ACasa] && !Ocupada[ACasa];
        },
        ARaiz, ARegioesSemRaiz);
}

void TArticulacoes::ConstruirRegiaoBloqueada(const std::uint8_t* ABloqueada, TCasa ARaiz,
                                             int ARegioesSemRaiz) {
    FCortes.ConstruirRegiao(
        FTabuleiro.NumCasas(), Passos(),
        [Bloqueada = ABloqueada](TCasa ACasa) { return !Bloqueada[ACasa]; }, ARaiz,
        ARegioesSemRaiz);
}
