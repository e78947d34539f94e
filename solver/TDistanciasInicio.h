// The pull search's distances: how many pulls bring a lone crate from a square
// back to each of the start's crate squares. A pull undoes a push, so that is the
// number of pushes that carry a lone crate from the start square to there, with
// the keeper free to walk anywhere. A square that no start crate can be pushed to
// can never be pulled back to the start: the pull search leaves it alone.
//
// The rows are laid out as TEmparelhamento reads a table of its own: one row of
// squares per start crate, so that the assignment matches crates to start squares.
#pragma once

#include "TAlocadorGrande.h"
#include "TLimitesBusca.h"
#include "TTabuleiroSolver.h"

#include <cstdint>
#include <vector>

class TDistanciasInicio {
public:
    // With a thousand start crates the table is a pass over the board for each:
    // ALimites, when given, is looked at before every crate, and a table cut short
    // says so (Cortada) and must not be used.
    explicit TDistanciasInicio(const TTabuleiroSolver& ATabuleiro,
                               TLimitesBusca* ALimites = nullptr);

    // How many bytes the table takes for ATabuleiro, to be counted before it is made.
    static std::size_t Bytes(const TTabuleiroSolver& ATabuleiro);

    const std::uint16_t* Tabela() const { return FDistancias.data(); }
    const std::uint16_t* Minimas() const { return FMinimas.data(); }
    int NumCasas() const { return FNumCasas; }
    // No start crate can ever be pushed onto ACasa.
    bool Inalcancavel(TCasa ACasa) const { return FMinimas[ACasa] == DistanciaInfinita; }
    bool Cortada() const { return FCortada; }

private:
    int FNumCasas;
    TVectorGrande<std::uint16_t> FDistancias; // one row of squares per start crate
    std::vector<std::uint16_t> FMinimas;
    bool FCortada = false;
};
