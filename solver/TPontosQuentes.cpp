#include "TPontosQuentes.h"

TPontosQuentes::TPontosQuentes(const TTabuleiroSolver& ATabuleiro)
    : FTabuleiro(ATabuleiro), FPasso(static_cast<std::size_t>(ATabuleiro.NumCasas()), -1),
      FCalor(static_cast<std::size_t>(ATabuleiro.NumCasas()), 0) {
    for (TCasa Casa = 0; Casa < ATabuleiro.NumCasas(); ++Casa) {
        const std::uint16_t Aqui = ATabuleiro.DistanciaMinima(Casa);
        if (ATabuleiro.Parede(Casa) || Aqui == 0 || Aqui == DistanciaInfinita)
            continue;
        // Some push always goes one step down: the distances were found by pulls.
        for (int D = 0; D < 4; ++D) {
            const TCasa Passo = ATabuleiro.Deslocamento(D);
            if (!ATabuleiro.Parede(Casa - Passo) &&
                ATabuleiro.DistanciaMinima(Casa + Passo) + 1 == Aqui) {
                FPasso[Casa] = static_cast<std::int8_t>(D);
                break;
            }
        }
    }
}

int TPontosQuentes::Quantos(const std::vector<std::uint8_t>& AOcupada,
                            const std::vector<TCasa>& ACaixotes) {
    for (const TCasa Casa : FAquecidas)
        FCalor[Casa] = 0;
    FAquecidas.clear();
    const auto Encontro = [&](TCasa ACasa) {
        if (AOcupada[ACasa] && FCalor[ACasa]++ == 0)
            FAquecidas.push_back(ACasa);
    };
    for (const TCasa Inicio : ACaixotes) {
        TCasa Antes = -1; // the square the crate left for this one
        for (TCasa Casa = Inicio; FPasso[Casa] >= 0;) {
            const TCasa Passo = FTabuleiro.Deslocamento(FPasso[Casa]);
            const TCasa Atras = Casa - Passo;
            // Straight on, the keeper stands where the crate just was: a crate there was
            // met already, and the crate's own square is free once it has moved.
            if (Atras != Antes && Atras != Inicio)
                Encontro(Atras);
            Antes = Casa;
            Casa += Passo;
            Encontro(Casa);
        }
    }
    return static_cast<int>(FAquecidas.size());
}
