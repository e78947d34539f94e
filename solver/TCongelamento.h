// Freeze deadlocks: a crate that can move along neither axis, because walls, dead
// squares or other frozen crates hold it, will never move again. If such a crate
// (or one of the crates that freeze it) stands off a target, the position is lost.
#pragma once

#include "TTabuleiroSolver.h"

#include <cstdint>
#include <vector>

class TCongelamento {
public:
    explicit TCongelamento(const TTabuleiroSolver& ATabuleiro) : FTabuleiro(ATabuleiro) {}

    // ACaixotes marks with 1 every square that holds a crate; it is given back unchanged.
    bool Perdida(TCasa ACasa, std::vector<std::uint8_t>& ACaixotes) const;
    // The crate on ACasa can never move again, whatever the other crates do.
    bool Imovel(TCasa ACasa, std::vector<std::uint8_t>& ACaixotes) const {
        bool ForaDestino = false;
        return Congelado(ACasa, ACaixotes, ForaDestino);
    }

private:
    // While a crate is examined its square counts as a wall, which both ends the
    // recursion and expresses "if this one is stuck, is that one stuck too".
    bool Congelado(TCasa ACasa, std::vector<std::uint8_t>& ACaixotes, bool& AForaDestino) const;
    bool BloqueadoEixo(TCasa ACasa, int AEixo, std::vector<std::uint8_t>& ACaixotes,
                       bool& AForaDestino) const;

    const TTabuleiroSolver& FTabuleiro;
};
