// The order in which the targets are best filled, found backwards from the goal:
// with every target full, crates that the keeper can pull out are taken away one
// by one, the nearest to the keeper first; filling runs in the reverse order, so
// the targets deep in a goal room come first and its entrance last.
//
// Pulled one step off, a crate may still be walled in by the full targets round
// it: filled last, that target would have needed a way in that no longer exists.
// The feature-space search asks for the order in which a target is taken out
// only when its crate can be pulled, alone and with the keeper's walls in place,
// all the way to a square where some crate starts (Sai), whenever one can.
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
    // ASaida: a target is taken out only when its crate can be pulled out to where
    // a crate starts, if any can (see Sai).
    // AJogador: the square the keeper's walks are ranked from, its start when -1.
    explicit TOrdemEnchimento(const TTabuleiroSolver& ATabuleiro, TLimitesBusca* ALimites = nullptr,
                              bool ASaida = false, TCasa AJogador = -1);

    // How many targets, in filling order, already hold a crate, without a gap; with
    // AFolga, the full ones among the planned targets before the empty one after
    // the AFolga-th, so that a target filled out of turn still counts.
    int Arrumados(const std::vector<std::uint8_t>& AOcupada, int AFolga = 0) const;
    int Tamanho() const { return static_cast<int>(FOrdem.size()); }
    // The targets, the first to fill first.
    const std::vector<TCasa>& Ordem() const { return FOrdem; }

private:
    int Retiravel(const std::vector<std::uint8_t>& ACheio, const std::vector<int>& ADistancia);
    bool Sai(TCasa ADestino, const std::vector<std::uint8_t>& ACheio);
    const std::vector<int>& DistanciasJogador(const std::vector<std::uint8_t>& ACheio,
                                              bool AQualquerRegiao);

    const TTabuleiroSolver& FTabuleiro;
    TLimitesBusca* FLimites;
    bool FSaida;
    TCasa FJogador;
    std::vector<TCasa> FOrdem; // targets, the first to fill first
    // Scratch of Retiravel and Sai.
    std::vector<std::pair<int, TCasa>> FCandidatos; // (keeper's walk, target)
    std::vector<std::uint8_t> FInicio;              // squares where a crate starts
    std::vector<std::uint32_t> FRegiao;
    std::uint32_t FMarcaRegiao = 0;
    std::vector<std::uint32_t> FEstadoMarca;
    std::uint32_t FMarcaEstado = 0;
    std::vector<std::pair<TCasa, int>> FEstados;
    std::vector<int> FDistancia; // scratch of DistanciasJogador
    std::vector<TCasa> FFila;
};
