// The order in which the targets are best filled, found backwards from the goal:
// with every target full, crates that the keeper can pull out are taken away one
// by one, the nearest to the keeper first; filling runs in the reverse order, so
// the targets deep in a goal room come first and its entrance last.
#pragma once

#include "TLimitesBusca.h"
#include "TTabuleiroSolver.h"

#include <cstdint>
#include <vector>

class TOrdemEnchimento {
public:
    // One flood per target taken out: on a board with thousands of targets that
    // takes a while, so ALimites, when given, is looked at before each; once they
    // stop it the order is cut short, and the search stops before using it.
    explicit TOrdemEnchimento(const TTabuleiroSolver& ATabuleiro,
                              TLimitesBusca* ALimites = nullptr);

    // How many targets, in filling order, already hold a crate, without a gap.
    int Arrumados(const std::vector<std::uint8_t>& AOcupada) const;
    int Tamanho() const { return static_cast<int>(FOrdem.size()); }

private:
    int Retiravel(const std::vector<std::uint8_t>& ACheio,
                  const std::vector<int>& ADistancia) const;
    const std::vector<int>& DistanciasJogador(const std::vector<std::uint8_t>& ACheio,
                                              bool AQualquerRegiao);

    const TTabuleiroSolver& FTabuleiro;
    std::vector<TCasa> FOrdem;   // targets, the first to fill first
    std::vector<int> FDistancia; // scratch of DistanciasJogador
    std::vector<TCasa> FFila;
};
