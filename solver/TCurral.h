// PI-corrals. A corral is an area the keeper cannot reach, closed by walls and by
// the crates around it (its barrier). When every push that a barrier crate could
// ever be given goes into the area, and the keeper can make each of those pushes
// now, some solution starts with one of them whenever any solution exists: the
// pushes elsewhere never touch the area nor its barrier, so they can wait. The
// search then expands only the pushes of one such corral, the one with fewest.
//
// A corral whose barrier crates all stand on targets and which holds no empty
// target (or any, when there are more targets than crates) needs no push at all,
// and is left alone. A corral that needs pushes but offers none is a deadlock:
// the position gets no children.
//
// A frozen crate (TCongelamento) never moves again, whatever the others do: it
// counts as a wall, so its own pushes and the pushes it blocks are none, not
// promises another crate could break. And a corral that fails only for a push
// from a square of another corral, or into one, is looked at again joined with
// it: the keeper reaches neither, so together they are one area. A goal room
// filled round an empty target, with its last crate stuck beside a pocket, is
// lost in this way.
#pragma once

#include "TCongelamento.h"
#include "TTabuleiroSolver.h"

#include <cstdint>
#include <utility>
#include <vector>

class TCurral {
public:
    explicit TCurral(const TTabuleiroSolver& ATabuleiro);

    // AOcupada marks the crates (given back unchanged); AVisita[Casa] == AMarca marks
    // the keeper's region. True when the pushes may be limited to AEmpurroes, as
    // (crate number in ACaixotes, direction) pairs; an empty list then means a lost
    // position.
    bool Restringir(std::vector<std::uint8_t>& AOcupada, const std::vector<std::uint32_t>& AVisita,
                    std::uint32_t AMarca, const std::vector<TCasa>& ACaixotes,
                    std::vector<std::pair<int, int>>& AEmpurroes);

    // The corrals met by the last Restringir that need pushes but are not
    // PI-corrals: their barrier crates, and the mark of their squares in Area().
    int NumOutros() const { return static_cast<int>(FOutros.size()); }
    void Outro(int AIndice, std::vector<TCasa>& ACaixotes, std::uint32_t& AMarca) const;
    const std::vector<std::uint32_t>& Area() const { return FArea; }

private:
    void Inundar(TCasa ADe, const std::vector<std::uint8_t>& AOcupada,
                 const std::vector<std::uint32_t>& AVisita, std::uint32_t AMarca);
    bool Examinar(std::vector<std::uint8_t>& AOcupada, const std::vector<std::uint32_t>& AVisita,
                  std::uint32_t AMarca);
    bool Imovel(TCasa ACaixote, std::vector<std::uint8_t>& AOcupada);
    void Escolher(bool& ARestrito, std::vector<std::pair<int, int>>& AEmpurroes);

    // Corrals taken as one at most, when one fails for a push of another's.
    static constexpr int MaxJuntados = 3;

    const TTabuleiroSolver& FTabuleiro;
    TCongelamento FCongelamento;
    // Frozen crates of the position being looked at, found when first asked:
    // FImovelMarca[Casa] == FMarcaImovel when known, FImovel the answer.
    std::vector<std::uint32_t> FImovelMarca;
    std::vector<std::uint8_t> FImovel;
    std::uint32_t FMarcaImovel = 0;
    // An empty target needs a crate only when there are as many crates as targets:
    // with targets to spare, a corral may keep its empty ones.
    bool FEnchemTodos;
    std::vector<std::uint32_t> FArea;          // squares of the corral being examined
    std::vector<std::uint32_t> FAreaJuntas;    // the same, for corrals taken as one
    std::vector<std::uint32_t> FBarreira;      // its barrier crates
    std::vector<std::uint32_t> FNumeroCaixote; // crate number + 1 per square, 0 when none
    std::uint32_t FMarca = 0;
    // The corral's squares, FNumFila of them: a count of its own, so that the
    // flood writes the queue without a vector's checks.
    std::vector<TCasa> FFila;
    std::size_t FNumFila = 0;
    std::vector<TCasa> FCaixotesBarreira;
    std::vector<std::pair<int, int>> FCandidatos;
    bool FPrecisa = false;
    // Set by a failed Examinar: a square of another corral that a barrier push
    // comes from or goes to, -1 when none.
    TCasa FOutroCurral = -1;
    std::vector<std::pair<TCasa, TCasa>> FJuntar; // (square of a corral, of the other)
    std::vector<TCasa> FOutrosCaixotes;
    std::vector<std::pair<std::uint32_t, std::size_t>> FOutros; // mark, end in FOutrosCaixotes
};
