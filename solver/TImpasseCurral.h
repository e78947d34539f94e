// Corral deadlocks for corrals that are not PI-corrals. The crates around a
// corral (its barrier) and the crates beside them, which often hold the barrier
// in place, are put alone on the board, every other crate taken away, and a small
// search pushes only them. Taking crates away never takes a solution away: the
// pushes a solution of the whole position gives these crates stay possible, since
// the keeper walks as far or further and no square is fuller. So when that small
// search runs out of positions without putting every crate on a target, the whole
// position is lost.
//
// The small search gives up, without a verdict, as soon as the keeper gets into
// the corral (the corral is open and the question changes), when every crate is
// on a target, or when its own budget is spent. Verdicts are remembered by the
// crates' squares and the keeper's region, since the same corral comes back in
// many positions that differ elsewhere.
#pragma once

#include "TCongelamento.h"
#include "TLimitesBusca.h"
#include "TTabuleiroSolver.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TImpasseCurral {
public:
    // AOrcamento: positions a search may visit before it gives up. ALimites, when
    // given, is looked at before every position of a small search: on a large open
    // board each costs a flood of the whole board. A search they cut short gives
    // no verdict, and none is remembered.
    explicit TImpasseCurral(const TTabuleiroSolver& ATabuleiro, std::size_t AOrcamento = Orcamento,
                            TLimitesBusca* ALimites = nullptr);

    // ABarreira: the barrier crates; AOcupada marks every crate of the position;
    // AArea[Casa] == AMarcaArea marks the corral's free squares; AJogador: any
    // square of the keeper's region.
    bool Perdido(const std::vector<TCasa>& ABarreira, const std::vector<std::uint8_t>& AOcupada,
                 TCasa AJogador, const std::vector<std::uint32_t>& AArea, std::uint32_t AMarcaArea);

    // Bytes the remembered verdicts may take; none are kept until this is set.
    void LimitarMemoria(std::size_t ABytes) { FMaxBytes = ABytes; }

    // Positions a search may visit before it gives up, unless told otherwise.
    static constexpr std::size_t Orcamento = 500;
    // Verdicts remembered at most, so that the memory they take stays small.
    static constexpr std::size_t MaxMemoria = 1u << 17;

private:
    void Escolher(const std::vector<TCasa>& ABarreira, const std::vector<std::uint8_t>& AOcupada);
    // Lowest square of the keeper's region with the crates in FOcupada; true when
    // the region touches the corral.
    TCasa Alcancar(TCasa ADe, const std::vector<std::uint32_t>& AArea, std::uint32_t AMarcaArea,
                   bool& AEntra);
    bool Procurar(const std::vector<std::uint32_t>& AArea, std::uint32_t AMarcaArea);

    const TTabuleiroSolver& FTabuleiro;
    TLimitesBusca* FLimites;
    bool FCortada = false;
    TCongelamento FCongelamento;
    std::vector<std::uint8_t> FOcupada;
    std::vector<std::uint32_t> FVisita;
    std::vector<std::uint32_t> FVisitaPai; // the region of the position being expanded
    std::uint32_t FMarca = 0;
    std::vector<TCasa> FFila;
    std::vector<TCasa> FCaixotes; // the crates of the small search
    // One position: the sorted crate squares, then the keeper's lowest square.
    std::vector<std::u16string> FPosicoes;
    std::unordered_set<std::u16string> FVistas;
    std::unordered_map<std::u16string, bool> FVeredictos;
    std::size_t FBytes = 0; // taken by FVeredictos, by a generous count
    std::size_t FMaxBytes = 0;
    std::size_t FOrcamento;
};
