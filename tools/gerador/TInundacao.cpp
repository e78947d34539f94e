/*
 * Preencher spreads from one square over free squares without crates, and the other methods read
 * the arrays it leaves behind. A square counts as reached only while its mark equals the current
 * stamp, so distances and arrival steps of earlier fills may still lie in the arrays.
 * AcrescentarCaminho follows the arrival steps back from the target.
 */
#include "TInundacao.h"

#include <algorithm>

void TInundacao::Preencher(const TGrelha& AGrelha, const std::vector<std::uint8_t>& ACaixotes,
                           int AInicio) {
    const auto Tamanho = static_cast<std::size_t>(AGrelha.Tamanho());
    if (FMarca.size() != Tamanho) {
        FMarca.assign(Tamanho, 0);
        FDistancia.assign(Tamanho, 0);
        FChegada.assign(Tamanho, 0);
        FCarimbo = 0;
    }
    // A new stamp makes all earlier marks stale without clearing the arrays.
    ++FCarimbo;
    FCelulas.clear();
    FMarca[AInicio] = FCarimbo;
    FDistancia[AInicio] = 0;
    FCelulas.push_back(AInicio);
    FMinimo = AInicio;
    // FCelulas is both queue and result, and grows while it is read, hence the index.
    for (std::size_t I = 0; I < FCelulas.size(); ++I) {
        const int Atual = FCelulas[I];
        for (int D = 0; D < 4; ++D) {
            const int Vizinho = Atual + AGrelha.Passo(D);
            if (FMarca[Vizinho] == FCarimbo || !AGrelha.Livre(Vizinho) || ACaixotes[Vizinho])
                continue;
            FMarca[Vizinho] = FCarimbo;
            FDistancia[Vizinho] = FDistancia[Atual] + 1;
            FChegada[Vizinho] = static_cast<std::uint8_t>(D);
            FCelulas.push_back(Vizinho);
            FMinimo = std::min(FMinimo, Vizinho);
        }
    }
}

void TInundacao::AcrescentarCaminho(const TGrelha& AGrelha, int ADestino,
                                    std::string& ALetras) const {
    std::string Caminho;
    // Only the start has distance 0 among reached squares; the letters come out last first.
    for (int Atual = ADestino; FDistancia[Atual] > 0;) {
        const int D = FChegada[Atual];
        Caminho.push_back(LetrasGrelha[D]);
        Atual -= AGrelha.Passo(D);
    }
    ALetras.append(Caminho.rbegin(), Caminho.rend());
}
