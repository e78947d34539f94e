/*
 * Holds the scans behind the grid's queries, all over one row-by-row array that starts as solid
 * wall, so floor and targets have to be carved in.
 */
#include "TGrelha.h"

TGrelha::TGrelha(int ALargura, int AAltura)
    : FLargura(ALargura), FAltura(AAltura),
      FPisos(static_cast<std::size_t>(ALargura * AAltura), pParede) {}

bool TGrelha::NaBorda(int AIndice) const {
    const int X = Coluna(AIndice);
    const int Y = Linha(AIndice);
    return X == 0 || Y == 0 || X == FLargura - 1 || Y == FAltura - 1;
}

// AIndice must be off the border, since the four steps are taken without a bounds test.
int TGrelha::VizinhosLivres(int AIndice) const {
    int Total = 0;
    for (int D = 0; D < 4; ++D)
        Total += Livre(AIndice + Passo(D)) ? 1 : 0;
    return Total;
}

int TGrelha::ContarLivres() const {
    int Total = 0;
    for (int I = 0; I < Tamanho(); ++I)
        Total += Livre(I) ? 1 : 0;
    return Total;
}

std::vector<int> TGrelha::Destinos() const {
    std::vector<int> Resultado;
    for (int I = 0; I < Tamanho(); ++I)
        if (FPisos[I] == pDestino)
            Resultado.push_back(I);
    return Resultado;
}
