#include "TCortesRegiao.h"

#include <algorithm>
#include <array>

void TCortesRegiao::Construir(const TGrelha& AGrelha, const std::vector<std::uint8_t>& AOcupado) {
    FGrelha = &AGrelha;
    const std::array<int, 4> Passos{AGrelha.Passo(0), AGrelha.Passo(1), AGrelha.Passo(2),
                                    AGrelha.Passo(3)};
    FCortes.Construir(AGrelha.Tamanho(), Passos, [&](int AQuadrado) {
        return AGrelha.Livre(AQuadrado) && !AOcupado[static_cast<std::size_t>(AQuadrado)];
    });
}

int TCortesRegiao::RegiaoDepoisDePuxar(int ACaixote, int AOnde, int AAtras) const {
    // With AOnde filled, the keeper has the piece of AAtras. The square the crate left joins
    // it when one of its other neighbours lies in that piece, and with it every piece and
    // every closed region that touches that square.
    const int Atras = Peca(AOnde, AAtras);
    bool Junta = false;
    int Menor = std::min(Atras, ACaixote);
    for (int D = 0; D < 4; ++D) {
        const int Vizinho = ACaixote + FGrelha->Passo(D);
        if (Vizinho == AOnde || !Livre(Vizinho))
            continue;
        if (MesmaRegiao(Vizinho, AOnde)) {
            const int P = Peca(AOnde, Vizinho);
            Junta = Junta || P == Atras;
            Menor = std::min(Menor, P);
        } else {
            Menor = std::min(Menor, MenorDaRegiao(Vizinho));
        }
    }
    return Junta ? Menor : Atras;
}
