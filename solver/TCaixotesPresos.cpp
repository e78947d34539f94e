#include "TCaixotesPresos.h"

#include <algorithm>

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

int TCaixotesPresos::Custo(TCasa ACaixote, const std::vector<std::uint8_t>& AOcupada) const {
    if (FTabuleiro.Destino(ACaixote))
        return 0;
    const auto Bloqueio = [&](TCasa ACasa) {
        if (AOcupada[ACasa] == 0)
            return 0;
        return FTabuleiro.Destino(ACasa) ? 2 : 1;
    };
    const std::uint16_t Agora = FTabuleiro.DistanciaMinima(ACaixote);
    int Menor = 1;
    bool Algum = false;
    for (int D = 0; D < 4; ++D) {
        const TCasa Passo = FTabuleiro.Deslocamento(D);
        const TCasa Frente = ACaixote + Passo;
        const TCasa Tras = ACaixote - Passo;
        if (FTabuleiro.Parede(Frente) || FTabuleiro.Parede(Tras) ||
            FTabuleiro.DistanciaMinima(Frente) >= Agora)
            continue;
        const int Custo = Bloqueio(Frente) + Bloqueio(Tras);
        Menor = Algum ? std::min(Menor, Custo) : Custo;
        Algum = true;
    }
    return Menor;
}

int TCaixotesPresos::CustoTotal(const std::vector<TCasa>& ACaixotes,
                                const std::vector<std::uint8_t>& AOcupada) const {
    int N = 0;
    for (const TCasa Caixote : ACaixotes)
        N += Custo(Caixote, AOcupada);
    return N;
}
