// Hotspots: crates that stand in the way of others. A crate off target has the
// way a lone crate would take to its nearest target, every push one step down the
// distances; a crate on a square that this way needs, as the next square of the
// crate or as the keeper's square behind it, is in its way. The heat of a position
// counts these meetings, and a crate's heat those where it is the one in the way.
//
// The ways depend on the board alone, so the heat after a macro follows from the
// heat before it: the moved crate's meetings go, at its old square and along its
// old way, and come back at its new square and along its new way. The
// feature-space search asks this of every macro, for two walks of one crate's way.
#pragma once

#include "TTabuleiroSolver.h"

#include <cstdint>
#include <vector>

class TPontosQuentes {
public:
    explicit TPontosQuentes(const TTabuleiroSolver& ATabuleiro);

    // Heat of the position whose crates ACaixotes AOcupada marks, walking every way;
    // ANaCasa gets the heat of the crate on AObservada (0 when none stands there).
    int Calor(const std::vector<std::uint8_t>& AOcupada, const std::vector<TCasa>& ACaixotes,
              TCasa AObservada, int& ANaCasa) const;

    // Takes the position before the macros, for CalorDepois, Calor and MaisQuente.
    void Preparar(const std::vector<std::uint8_t>& AOcupada, const std::vector<TCasa>& ACaixotes);
    int Calor() const { return FCalor; }
    // The number in the prepared crates of the hottest crate, the first among equals,
    // and its heat in AMaior; -1 when no crate is in anyone's way.
    int MaisQuente(int& AMaior) const;
    // Heat once crate number ACaixote of the prepared position has gone to APara,
    // which AOcupada already shows; ANaCasa gets that crate's heat there.
    int CalorDepois(int ACaixote, TCasa APara, const std::vector<std::uint8_t>& AOcupada,
                    int& ANaCasa);

private:
    // Calls AVer(casa) for every square that the way of the crate on AInicio needs.
    template <class F> void Caminho(TCasa AInicio, F&& AVer) const;

    const TTabuleiroSolver& FTabuleiro;
    std::vector<std::int8_t> FPasso; // direction of the next push towards a target, -1 at none
    // The prepared position: how many ways need each square, its heat, its crates and
    // each one's meetings on its own way.
    std::vector<std::uint32_t> FPrecisa;
    std::vector<TCasa> FTocadas; // squares where FPrecisa is not 0
    int FCalor = 0;
    std::vector<TCasa> FCaixotes;
    std::vector<int> FProprios;
    // The way of one crate of the prepared position, square by square.
    int FCaixoteMarcado = -1;
    std::vector<std::uint16_t> FNoCaminho;
    std::vector<TCasa> FMarcadas;
};
