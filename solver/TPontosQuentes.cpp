#include "TPontosQuentes.h"

#include <algorithm>
#include <array>

TPontosQuentes::TPontosQuentes(const TTabuleiroSolver& ATabuleiro, bool AVazios)
    : FTabuleiro(ATabuleiro), FVazios(AVazios),
      FDistancia(static_cast<std::size_t>(ATabuleiro.NumCasas()), DistanciaInfinita),
      FPasso(static_cast<std::size_t>(ATabuleiro.NumCasas()), -1),
      FCalor(static_cast<std::size_t>(ATabuleiro.NumCasas()), 0) {
    if (FVazios) {
        FCheios.assign(ATabuleiro.Destinos().size(), 0);
        FFila.reserve(static_cast<std::size_t>(ATabuleiro.NumCasas()));
        return;
    }
    for (TCasa Casa = 0; Casa < ATabuleiro.NumCasas(); ++Casa)
        if (!ATabuleiro.Parede(Casa))
            FDistancia[Casa] = ATabuleiro.DistanciaMinima(Casa);
    MarcarPassos();
}

int TPontosQuentes::Quantos(const std::vector<std::uint8_t>& AOcupada,
                            const std::vector<TCasa>& ACaixotes) {
    for (const TCasa Casa : FAquecidas)
        FCalor[Casa] = 0;
    FAquecidas.clear();
    if (FVazios)
        SeguirDestinosVazios(AOcupada);
    // In locals: a store into the heat could otherwise be taken for one into the
    // steps, read again at every square of every way.
    const std::array<TCasa, 4> Passos = FTabuleiro.Deslocamentos();
    const std::int8_t* Direcoes = FPasso.data();
    const std::uint8_t* Ocupada = AOcupada.data();
    std::uint32_t* Calor = FCalor.data();
    const auto Encontro = [&](TCasa ACasa) {
        if (Ocupada[ACasa] && Calor[ACasa]++ == 0)
            FAquecidas.push_back(ACasa);
    };
    for (const TCasa Inicio : ACaixotes) {
        // A crate on a target has no way of its own (with every target aimed at,
        // its square has none anyway).
        if (FTabuleiro.Destino(Inicio))
            continue;
        TCasa Antes = -1; // the square the crate left for this one
        for (TCasa Casa = Inicio; Direcoes[Casa] >= 0;) {
            const TCasa Passo = Passos[static_cast<std::size_t>(Direcoes[Casa])];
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

// Some push always goes one step down: the distances were found by pulls.
void TPontosQuentes::MarcarPassos() {
    // In locals: every store of a direction, a char, could be taken for a store into
    // anything, the steps and the tables' own addresses read again after it.
    const std::array<TCasa, 4> Passos = FTabuleiro.Deslocamentos();
    const std::uint8_t* Parede = FTabuleiro.Paredes();
    const std::uint16_t* Distancia = FDistancia.data();
    std::int8_t* Direcoes = FPasso.data();
    const TCasa NumCasas = FTabuleiro.NumCasas();
    for (TCasa Casa = 0; Casa < NumCasas; ++Casa) {
        Direcoes[Casa] = -1;
        const std::uint16_t Aqui = Distancia[Casa];
        if (Parede[Casa] || Aqui == 0 || Aqui == DistanciaInfinita)
            continue;
        for (int D = 0; D < 4; ++D) {
            const TCasa Passo = Passos[static_cast<std::size_t>(D)];
            if (!Parede[Casa - Passo] && Distancia[Casa + Passo] + 1 == Aqui) {
                Direcoes[Casa] = static_cast<std::int8_t>(D);
                break;
            }
        }
    }
}

// By pulls from the empty targets with the crates away, as the board's own
// distances are found from all of them; only when the full targets changed.
void TPontosQuentes::SeguirDestinosVazios(const std::vector<std::uint8_t>& AOcupada) {
    const std::vector<TCasa>& Destinos = FTabuleiro.Destinos();
    bool Iguais = FCheiosVistos;
    for (std::size_t I = 0; I < Destinos.size(); ++I) {
        const std::uint8_t Cheio = AOcupada[Destinos[I]] != 0;
        Iguais = Iguais && FCheios[I] == Cheio;
        FCheios[I] = Cheio;
    }
    if (Iguais)
        return;
    FCheiosVistos = true;
    std::fill(FDistancia.begin(), FDistancia.end(), DistanciaInfinita);
    FVaziosAgora.clear();
    for (std::size_t I = 0; I < Destinos.size(); ++I)
        if (!FCheios[I])
            FVaziosAgora.push_back(Destinos[I]);
    FTabuleiro.DistanciasPorPuxoes(FVaziosAgora.data(), FVaziosAgora.size(), FDistancia.data(),
                                   FFila);
    MarcarPassos();
}
