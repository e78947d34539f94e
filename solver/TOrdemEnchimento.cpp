#include "TOrdemEnchimento.h"

#include <algorithm>

TOrdemEnchimento::TOrdemEnchimento(const TTabuleiroSolver& ATabuleiro, TLimitesBusca* ALimites,
                                   bool ASaida, TCasa AJogador)
    : FTabuleiro(ATabuleiro), FLimites(ALimites), FSaida(ASaida),
      FJogador(AJogador >= 0 ? AJogador : ATabuleiro.JogadorInicial()) {
    // With fewer crates than targets the goal is not one position: no order then.
    if (ATabuleiro.CaixotesIniciais().size() != ATabuleiro.Destinos().size())
        return;
    if (FSaida) {
        const auto N = static_cast<std::size_t>(ATabuleiro.NumCasas());
        FInicio.assign(N, 0);
        for (const TCasa Casa : ATabuleiro.CaixotesIniciais())
            FInicio[Casa] = 1;
        FRegiao.assign(N, 0);
        FEstadoMarca.assign(4 * N, 0);
    }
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
    const TCasa Inicio = FJogador;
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
// With FSaida, the nearest of those whose crate can also be pulled all the way
// to a square where a crate starts, when there is one.
int TOrdemEnchimento::Retiravel(const std::vector<std::uint8_t>& ACheio,
                                const std::vector<int>& ADistancia) {
    FCandidatos.clear();
    for (const TCasa Destino : FTabuleiro.Destinos()) {
        if (!ACheio[Destino])
            continue;
        int Menor = -1;
        for (int D = 0; D < 4; ++D) {
            const TCasa Passo = FTabuleiro.Deslocamento(D);
            const TCasa Jogador = Destino + Passo;
            const TCasa Atras = Jogador + Passo;
            if (ADistancia[Jogador] < 0 || ADistancia[Atras] < 0 || ACheio[Jogador] ||
                ACheio[Atras])
                continue;
            if (Menor < 0 || ADistancia[Jogador] < Menor)
                Menor = ADistancia[Jogador];
        }
        if (Menor >= 0)
            FCandidatos.emplace_back(Menor, Destino);
    }
    if (FCandidatos.empty())
        return -1;
    std::stable_sort(FCandidatos.begin(), FCandidatos.end(),
                     [](const auto& A, const auto& B) { return A.first < B.first; });
    // Once the limits stop a flood, every later candidate would flood again before
    // seeing them: the order is cut short here instead.
    if (FSaida)
        for (const auto& [Distancia, Destino] : FCandidatos) {
            if (FLimites != nullptr && FLimites->Parar())
                break;
            if (Sai(Destino, ACheio))
                return Destino;
        }
    return FCandidatos.front().second;
}

// Whether the crate on the full target ADestino, alone, with the crates of the
// other full targets standing as walls, can be pulled to a square where a crate
// starts: the way a crate must have come in, had that target been filled last.
// Breadth first over (crate square, side of it where the keeper's region is);
// the sides that one region touches are one state.
bool TOrdemEnchimento::Sai(TCasa ADestino, const std::vector<std::uint8_t>& ACheio) {
    if (FInicio[ADestino])
        return true;
    const auto Livre = [&](TCasa ACasa) {
        return !FTabuleiro.Parede(ACasa) && (ACasa == ADestino || !ACheio[ACasa]);
    };
    ++FMarcaEstado;
    FEstados.clear();
    const auto Juntar = [&](TCasa ACaixote, int ALado) {
        const std::size_t Estado = static_cast<std::size_t>(ACaixote) * 4 + ALado;
        if (FEstadoMarca[Estado] == FMarcaEstado)
            return;
        FEstadoMarca[Estado] = FMarcaEstado;
        FEstados.emplace_back(ACaixote, ALado);
    };
    // The first pull: the keeper stands where the crate goes, and steps back.
    for (int D = 0; D < 4; ++D) {
        const TCasa Passo = FTabuleiro.Deslocamento(D);
        if (Livre(ADestino + Passo) && Livre(ADestino + 2 * Passo))
            Juntar(ADestino + Passo, D);
    }
    for (std::size_t I = 0; I < FEstados.size(); ++I) {
        // Each state floods the board: on a large open one the limits are looked at
        // every few, and once they stop it the order is cut short.
        if ((I & 63) == 63 && FLimites != nullptr && FLimites->Parar())
            return false;
        const auto [Caixote, Lado] = FEstados[I];
        if (FInicio[Caixote])
            return true;
        ++FMarcaRegiao;
        FFila.clear();
        const TCasa Jogador = Caixote + FTabuleiro.Deslocamento(Lado);
        FFila.push_back(Jogador);
        FRegiao[Jogador] = FMarcaRegiao;
        for (std::size_t J = 0; J < FFila.size(); ++J) {
            for (int D = 0; D < 4; ++D) {
                const TCasa Vizinha = FFila[J] + FTabuleiro.Deslocamento(D);
                if (FRegiao[Vizinha] == FMarcaRegiao || Vizinha == Caixote || !Livre(Vizinha))
                    continue;
                FRegiao[Vizinha] = FMarcaRegiao;
                FFila.push_back(Vizinha);
            }
        }
        // Every side in the region is this state; a pull from each of them.
        for (int D = 0; D < 4; ++D) {
            const TCasa Passo = FTabuleiro.Deslocamento(D);
            const TCasa Para = Caixote + Passo;
            if (FRegiao[Para] != FMarcaRegiao)
                continue;
            FEstadoMarca[static_cast<std::size_t>(Caixote) * 4 + D] = FMarcaEstado;
            if (Livre(Para + Passo))
                Juntar(Para, D);
        }
    }
    return false;
}

int TOrdemEnchimento::Arrumados(const std::vector<std::uint8_t>& AOcupada, int AFolga) const {
    int N = 0;
    while (N < static_cast<int>(FOrdem.size()) && AOcupada[FOrdem[N]])
        ++N;
    if (AFolga == 0)
        return N;
    int Cheios = N;
    for (std::size_t I = static_cast<std::size_t>(N); I < FOrdem.size(); ++I) {
        if (AOcupada[FOrdem[I]])
            ++Cheios;
        else if (AFolga-- == 0)
            break;
    }
    return Cheios;
}
