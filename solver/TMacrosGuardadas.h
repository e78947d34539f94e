// The macros of the feature-space search's positions, kept for the positions last
// used, within a share of the memory bound. A position has dozens of macros and
// the search takes few of them: on classic-90 level 19, under 9 % of the 48
// million made in its first 1.5 million positions. Keeping them all took most of
// the bound; a position whose list was let go makes it again when it is next
// chosen (the same list, in the same order) and skips what it already took.
#pragma once

#include "TOrcamentoMemoria.h"

#include <cstdint>
#include <vector>

// What stays of a macro until it is taken: where the crate goes, the keeper's
// region afterwards, the bound there, the crate and the weight in the top bit,
// and the free regions it leaves.
struct TMacroGuardada {
    std::uint16_t Para;
    std::uint16_t Jogador;
    std::uint16_t Limite;
    std::uint16_t CaixotePeso;
    std::uint8_t Regioes;
};

class TMacrosGuardadas {
public:
    // At most AMaxBytes kept, each list asked of AOrcamento as it comes.
    TMacrosGuardadas(TOrcamentoMemoria& AOrcamento, std::size_t AMaxBytes);
    TMacrosGuardadas(const TMacrosGuardadas&) = delete;
    TMacrosGuardadas& operator=(const TMacrosGuardadas&) = delete;
    ~TMacrosGuardadas();

    // The macros not yet taken of APosicao, whose place here is ALugar (0: none),
    // and how many; null when they are no longer kept.
    const TMacroGuardada* Procurar(std::uint32_t APosicao, std::uint32_t ALugar,
                                   std::uint32_t& ARestantes);
    // Keeps the ANum macros of APosicao, letting go of the lists used longest ago;
    // the place to remember, or 0 when the memory bound leaves no room.
    std::uint32_t Guardar(std::uint32_t APosicao, const TMacroGuardada* AMacros,
                          std::uint32_t ANum);
    // The first macro of the list at ALugar is taken.
    void Tomar(std::uint32_t ALugar) { ++FListas[ALugar - 1].Tomadas; }
    // The lists used longest ago let go of until at most AMaxBytes are kept, the
    // bound from now on; the bytes given back to the memory bound.
    std::size_t Encolher(std::size_t AMaxBytes);
    std::size_t Bytes() const { return FBytes; }
    std::size_t MaxBytes() const { return FMaxBytes; }

private:
    struct TLista {
        std::uint32_t Posicao;
        std::uint32_t Tomadas;
        std::uint32_t Anterior; // places of the lists used just before and after, 0: none
        std::uint32_t Seguinte;
        std::size_t Bytes; // asked of the bound for it
        std::vector<TMacroGuardada> Macros;
    };

    void Desligar(std::uint32_t ALugar);
    void PorAFrente(std::uint32_t ALugar);
    void Largar(std::uint32_t ALugar);

    TOrcamentoMemoria& FOrcamento;
    std::size_t FMaxBytes;
    std::size_t FBytes = 0;
    std::vector<TLista> FListas;
    std::vector<std::uint32_t> FLivres;
    std::uint32_t FMaisRecente = 0;
    std::uint32_t FMaisAntiga = 0;
};
