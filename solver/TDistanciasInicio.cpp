#include "TDistanciasInicio.h"

#include <algorithm>

std::size_t TDistanciasInicio::Bytes(const TTabuleiroSolver& ATabuleiro) {
    const auto N = static_cast<std::size_t>(ATabuleiro.NumCasas());
    return (ATabuleiro.CaixotesIniciais().size() + 1) * N * sizeof(std::uint16_t);
}

// Forwards from every start crate: a crate at P goes to P + d when the keeper can
// stand on P - d; walls are all that a lone crate meets.
TDistanciasInicio::TDistanciasInicio(const TTabuleiroSolver& ATabuleiro, TLimitesBusca* ALimites)
    : FNumCasas(ATabuleiro.NumCasas()) {
    const auto N = static_cast<std::size_t>(FNumCasas);
    const std::vector<TCasa>& Inicio = ATabuleiro.CaixotesIniciais();
    // Filled a row at a time, between looks at the limits: with a thousand crates
    // the whole table is over a hundred megabytes, and first touching it took a
    // tenth of a second and more on a loaded machine.
    FDistancias.reserve(Inicio.size() * N);
    FMinimas.assign(N, DistanciaInfinita);
    std::vector<TCasa> Fila;
    Fila.reserve(N);
    for (std::size_t K = 0; K < Inicio.size(); ++K) {
        if (ALimites != nullptr && ALimites->Parar()) {
            FCortada = true;
            return;
        }
        FDistancias.resize((K + 1) * N, DistanciaInfinita);
        std::uint16_t* Dist = &FDistancias[K * N];
        Fila.assign(1, Inicio[K]);
        Dist[Inicio[K]] = 0;
        for (std::size_t I = 0; I < Fila.size(); ++I) {
            const TCasa P = Fila[I];
            FMinimas[P] = std::min(FMinimas[P], Dist[P]);
            for (const TCasa Passo : ATabuleiro.Deslocamentos()) {
                const TCasa Para = P + Passo;
                if (ATabuleiro.Parede(Para) || ATabuleiro.Parede(P - Passo) ||
                    Dist[Para] != DistanciaInfinita)
                    continue;
                Dist[Para] = static_cast<std::uint16_t>(Dist[P] + 1);
                Fila.push_back(Para);
            }
        }
    }
}
