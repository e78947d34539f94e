#include "TOrdemEnchimento.h"

#include <algorithm>

TOrdemEnchimento::TOrdemEnchimento(const TTabuleiroSolver& ATabuleiro, TLimitesBusca* ALimites)
    : FTabuleiro(ATabuleiro) {
    // With fewer crates than targets the goal is not one position: no order then.
    if (ATabuleiro.CaixotesIniciais().size() != ATabuleiro.Destinos().size())
        return;
    std::vector<std::uint8_t> Cheio(ATabuleiro.NumCasas(), 0);
    for (const TCasa Destino : ATabuleiro.Destinos())
        Cheio[Destino] = 1;
    std::vector<TCasa> Retirados;
    while (ALimites == nullptr || !ALimites->Parar()) {
        int Indice = Retiravel(Cheio, DistanciasJogador(Cheio, false));
        // At the goal the keeper may stand in any free region, not only its start's:
        // when its own offers no crate (it may start walled in by full targets),
        // any region will do, the squares ranked by their walk from the start.
        if (Indice < 0)
            Indice = Retiravel(Cheio, DistanciasJogador(Cheio, true));
        if (Indice < 0)
            break;
        Retirados.push_back(Indice);
        Cheio[Indice] = 0;
    }
    // Targets that could not be emptied this way are left out of the order.
    FOrdem.assign(Retirados.rbegin(), Retirados.rend());
}

// Squares the keeper can reach when crates stand on the full targets, with the
// walk length; -1 elsewhere. The keeper may start anywhere it could stand at the
// start of the level, which is any floor square joined to its own start. With
// AQualquerRegiao the full targets do not stop the walk, which then only ranks
// the squares: which of them are free is for Retiravel to see.
const std::vector<int>& TOrdemEnchimento::DistanciasJogador(const std::vector<std::uint8_t>& ACheio,
                                                            bool AQualquerRegiao) {
    // Kept between calls: on a large board a new one for each target taken out
    // would cost its page faults every time.
    std::vector<int>& Distancia = FDistancia;
    Distancia.assign(FTabuleiro.NumCasas(), -1);
    std::vector<TCasa>& Fila = FFila;
    Fila.clear();
    const TCasa Inicio = FTabuleiro.JogadorInicial();
    Fila.push_back(Inicio);
    Distancia[Inicio] = 0;
    for (std::size_t I = 0; I < Fila.size(); ++I) {
        for (int D = 0; D < 4; ++D) {
            const TCasa Vizinha = Fila[I] + FTabuleiro.Deslocamento(D);
            if (Distancia[Vizinha] >= 0 || FTabuleiro.Parede(Vizinha) ||
                (ACheio[Vizinha] && !AQualquerRegiao))
                continue;
            Distancia[Vizinha] = Distancia[Fila[I]] + 1;
            Fila.push_back(Vizinha);
        }
    }
    return Distancia;
}

// A full target whose crate the keeper can pull one step off, onto a free
// square, with room behind to step back; the one nearest the keeper's start.
int TOrdemEnchimento::Retiravel(const std::vector<std::uint8_t>& ACheio,
                                const std::vector<int>& ADistancia) const {
    int Melhor = -1;
    int MelhorDistancia = 0;
    for (const TCasa Destino : FTabuleiro.Destinos()) {
        if (!ACheio[Destino])
            continue;
        for (int D = 0; D < 4; ++D) {
            const TCasa Passo = FTabuleiro.Deslocamento(D);
            const TCasa Jogador = Destino + Passo;
            const TCasa Atras = Jogador + Passo;
            if (ADistancia[Jogador] < 0 || ADistancia[Atras] < 0 || ACheio[Jogador] ||
                ACheio[Atras])
                continue;
            if (Melhor < 0 || ADistancia[Jogador] < MelhorDistancia) {
                Melhor = Destino;
                MelhorDistancia = ADistancia[Jogador];
            }
        }
    }
    return Melhor;
}

int TOrdemEnchimento::Arrumados(const std::vector<std::uint8_t>& AOcupada) const {
    int N = 0;
    while (N < static_cast<int>(FOrdem.size()) && AOcupada[FOrdem[N]])
        ++N;
    return N;
}
