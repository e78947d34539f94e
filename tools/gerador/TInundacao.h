#pragma once

// Where the keeper can walk with the crates where they stand: a breadth-first fill that
// also keeps, for every square reached, its distance and the step that first reached it,
// so that the walks written into a solution are shortest paths.

#include "TGrelha.h"

#include <cstdint>
#include <string>
#include <vector>

class TInundacao {
public:
    // ACaixotes: one byte per square, non-zero where a crate stands.
    void Preencher(const TGrelha& AGrelha, const std::vector<std::uint8_t>& ACaixotes, int AInicio);

    bool Alcancado(int AIndice) const { return FMarca[AIndice] == FCarimbo; }
    int Distancia(int AIndice) const { return FDistancia[AIndice]; }
    // The lowest square reached: names the keeper's region whatever square he stands on.
    int Minimo() const { return FMinimo; }
    const std::vector<int>& Celulas() const { return FCelulas; }
    // The letters of a shortest walk from the start to ADestino, which must be reached.
    void AcrescentarCaminho(const TGrelha& AGrelha, int ADestino, std::string& ALetras) const;

private:
    std::vector<std::uint32_t> FMarca;
    std::vector<int> FDistancia;
    std::vector<std::uint8_t> FChegada;
    std::vector<int> FCelulas;
    std::uint32_t FCarimbo = 0;
    int FMinimo = 0;
};
