/*
 * Makes one pass over the grid and classifies each floor square by its neighbours, adding to three
 * counters from which the percentages are taken. The second overload builds the floor map from the
 * grid and hands it to the first. Neighbours are read without a bounds test, so no floor may lie
 * on the outer ring.
 */
#include "TMedidasForma.h"

TMedidasForma TMedidasForma::Medir(const TGrelha& AGrelha, const std::vector<std::uint8_t>& AChao) {
    TMedidasForma Medidas;
    const auto Chao = [&](int AIndice) { return AChao[static_cast<std::size_t>(AIndice)] != 0; };
    const int L = AGrelha.Largura();
    for (int I = 0; I < AGrelha.Tamanho(); ++I) {
        if (!Chao(I))
            continue;
        ++Medidas.FChao;
        const bool Horizontal = !Chao(I - 1) && !Chao(I + 1);
        const bool Vertical = !Chao(I - L) && !Chao(I + L);
        // Exactly one axis must be closed: a dead end counts, a corner or a square walled in on
        // four sides does not. A row of three squares gives 3.
        if (Horizontal != Vertical)
            ++Medidas.FCorredor;
        // The square is the corner of one of four 2 by 2 blocks.
        bool Aberto = false;
        for (const int DX : {-1, 1})
            for (const int DY : {-L, L})
                Aberto = Aberto || (Chao(I + DX) && Chao(I + DY) && Chao(I + DX + DY));
        // A square lying in several blocks is still counted once.
        Medidas.FAberto += Aberto ? 1 : 0;
    }
    return Medidas;
}

TMedidasForma TMedidasForma::Medir(const TGrelha& AGrelha) {
    std::vector<std::uint8_t> Chao(static_cast<std::size_t>(AGrelha.Tamanho()), 0);
    for (int I = 0; I < AGrelha.Tamanho(); ++I)
        Chao[static_cast<std::size_t>(I)] = AGrelha.Livre(I) ? 1 : 0;
    return Medir(AGrelha, Chao);
}
