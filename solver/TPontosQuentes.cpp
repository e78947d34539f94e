#include "TPontosQuentes.h"

TPontosQuentes::TPontosQuentes(const TTabuleiroSolver& ATabuleiro)
    : FTabuleiro(ATabuleiro), FPasso(static_cast<std::size_t>(ATabuleiro.NumCasas()), -1),
      FPrecisa(static_cast<std::size_t>(ATabuleiro.NumCasas()), 0),
      FNoCaminho(static_cast<std::size_t>(ATabuleiro.NumCasas()), 0) {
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

template <class F> void TPontosQuentes::Caminho(TCasa AInicio, F&& AVer) const {
    TCasa Antes = -1; // the square the crate left for this one
    for (TCasa Casa = AInicio; FPasso[Casa] >= 0;) {
        const TCasa Passo = FTabuleiro.Deslocamento(FPasso[Casa]);
        const TCasa Atras = Casa - Passo;
        // Straight on, the keeper stands where the crate just was: a crate there was
        // met already, and the crate's own square is free once it has moved.
        if (Atras != Antes && Atras != AInicio)
            AVer(Atras);
        Antes = Casa;
        Casa += Passo;
        AVer(Casa);
    }
}

int TPontosQuentes::Calor(const std::vector<std::uint8_t>& AOcupada,
                          const std::vector<TCasa>& ACaixotes, TCasa AObservada,
                          int& ANaCasa) const {
    int Total = 0;
    ANaCasa = 0;
    for (const TCasa Inicio : ACaixotes)
        Caminho(Inicio, [&](TCasa ACasa) {
            if (AOcupada[ACasa]) {
                ++Total;
                ANaCasa += ACasa == AObservada;
            }
        });
    return Total;
}

void TPontosQuentes::Preparar(const std::vector<std::uint8_t>& AOcupada,
                              const std::vector<TCasa>& ACaixotes) {
    for (const TCasa Casa : FTocadas)
        FPrecisa[Casa] = 0;
    FTocadas.clear();
    FCaixotes = ACaixotes;
    FProprios.assign(ACaixotes.size(), 0);
    FCalor = 0;
    for (std::size_t I = 0; I < ACaixotes.size(); ++I)
        Caminho(ACaixotes[I], [&](TCasa ACasa) {
            if (FPrecisa[ACasa]++ == 0)
                FTocadas.push_back(ACasa);
            FProprios[I] += AOcupada[ACasa];
        });
    for (const int Proprios : FProprios)
        FCalor += Proprios;
    FCaixoteMarcado = -1;
}

int TPontosQuentes::MaisQuente(int& AMaior) const {
    int Mais = -1;
    AMaior = 0;
    for (std::size_t I = 0; I < FCaixotes.size(); ++I) {
        const int Calor = static_cast<int>(FPrecisa[FCaixotes[I]]);
        if (Calor > AMaior) {
            AMaior = Calor;
            Mais = static_cast<int>(I);
        }
    }
    return Mais;
}

int TPontosQuentes::CalorDepois(int ACaixote, TCasa APara,
                                const std::vector<std::uint8_t>& AOcupada, int& ANaCasa) {
    // A position's macros come crate by crate: the old way is marked once per crate.
    if (FCaixoteMarcado != ACaixote) {
        for (const TCasa Casa : FMarcadas)
            FNoCaminho[Casa] = 0;
        FMarcadas.clear();
        Caminho(FCaixotes[static_cast<std::size_t>(ACaixote)], [&](TCasa ACasa) {
            if (FNoCaminho[ACasa]++ == 0)
                FMarcadas.push_back(ACasa);
        });
        FCaixoteMarcado = ACaixote;
    }
    // What the other crates' ways need, without the moved crate's old way.
    const auto Outros = [&](TCasa ACasa) {
        return static_cast<int>(FPrecisa[ACasa]) - static_cast<int>(FNoCaminho[ACasa]);
    };
    const TCasa De = FCaixotes[static_cast<std::size_t>(ACaixote)];
    int Novos = 0;
    Caminho(APara, [&](TCasa ACasa) { Novos += AOcupada[ACasa]; });
    ANaCasa = Outros(APara);
    return FCalor - FProprios[static_cast<std::size_t>(ACaixote)] - Outros(De) + Outros(APara) +
           Novos;
}
