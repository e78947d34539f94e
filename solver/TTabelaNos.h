// Every position the search has generated, with the way it was reached, and the
// transposition table that finds a position again from its Zobrist key.
//
// A position is its sorted crate squares plus one keeper square. Crates live in
// one flat pool, a fixed number of bytes per position in the board's most
// compact form (TCaixotesCompactos), so that a node costs a few dozen bytes and
// no allocation of its own.
#pragma once

#include "TAlocadorGrande.h"
#include "TCaixotesCompactos.h"
#include "TLimitesBusca.h"
#include "TLinhasBlocos.h"
#include "TOrcamentoMemoria.h"
#include "TTabuleiroSolver.h"
#include "TVectorBlocos.h"

#include <cstdint>
#include <utility>
#include <vector>

// 28 bytes, not 32: a table holds tens of millions of them, and a key that
// straddles four-byte words costs nothing here.
#pragma pack(push, 4)
struct TNo {
    std::uint64_t Chave;      // Zobrist key of crates and keeper
    std::uint32_t Pai;        // node this one was pushed from
    std::uint32_t Movimentos; // keeper steps from the start
    std::uint16_t Empurroes;  // pushes from the start
    std::uint16_t Jogador;    // keeper square (the lowest reachable one in fast mode)
    std::uint16_t CaixoteDe;  // square that the last pushed crate left
    std::uint16_t Limite;     // lower bound on the pushes still needed
    std::uint16_t Arrumados;  // targets filled in the planned order, without a gap
    std::uint8_t Presos;      // crates held where they stand (TCaixotesPresos), when asked
    std::uint8_t Direcao : 2; // direction of the last push
    std::uint8_t Fechado : 1; // already expanded
};
#pragma pack(pop)
static_assert(sizeof(TNo) == 28);

inline constexpr std::uint32_t NoNenhum = 0xFFFFFFFF;

// A child's crates are its parent's with crate number AK moved: the moved one
// slides to its place, and the list is sorted again.
template <class T> void ReordenarMovido(std::vector<T>& ACaixotes, int AK) {
    while (AK > 0 && ACaixotes[AK - 1] > ACaixotes[AK]) {
        std::swap(ACaixotes[AK - 1], ACaixotes[AK]);
        --AK;
    }
    while (AK + 1 < static_cast<int>(ACaixotes.size()) && ACaixotes[AK + 1] < ACaixotes[AK]) {
        std::swap(ACaixotes[AK + 1], ACaixotes[AK]);
        ++AK;
    }
}

class TTabelaNos {
public:
    // ALimites, when given, is looked at while the index is rebuilt larger, which
    // takes seconds for tens of millions of positions; a rebuild they cut short is
    // dropped, the table stays as it was, and Cortada() says why it refused. Near
    // the memory bound the old index is gone by then: the table then takes no
    // more positions, and Procurar may miss those it holds beyond the cut.
    //
    // One thread at a time: a look-up writes the row it looks for into scratch.
    TTabelaNos(TOrcamentoMemoria& AOrcamento, const TTabuleiroSolver& ATabuleiro,
               TLimitesBusca* ALimites = nullptr);

    std::uint32_t Procurar(std::uint64_t AChave, const std::uint16_t* ACaixotes,
                           std::uint16_t AJogador) const;
    // The same with the caller's scratch of BytesLinha() bytes: threads that only
    // look up, in a table that no longer changes, may do so at once.
    std::uint32_t Procurar(std::uint64_t AChave, const std::uint16_t* ACaixotes,
                           std::uint16_t AJogador, std::uint8_t* ALinha) const;
    std::size_t BytesLinha() const { return FCompactos.BytesLinha(); }
    // NoNenhum when the memory bound leaves no room for one more position.
    std::uint32_t Acrescentar(const TNo& ANo, const std::uint16_t* ACaixotes);

    TNo& No(std::uint32_t AIndice) { return FNos[AIndice]; }
    const TNo& No(std::uint32_t AIndice) const { return FNos[AIndice]; }
    // The crate squares of a position, sorted, into ACaixotes.
    template <class T> void Caixotes(std::uint32_t AIndice, std::vector<T>& ACaixotes) const {
        ACaixotes.resize(FNumCaixotes);
        FCompactos.Descodificar(FCaixotes.Linha(AIndice), ACaixotes.data());
    }
    std::size_t Tamanho() const { return FNos.size(); }
    // The last refusal of Acrescentar came from the limits, not from the memory bound.
    bool Cortada() const { return FCortada; }

private:
    bool Iguais(std::uint32_t AIndice, const std::uint8_t* ALinha, std::uint16_t AJogador) const;
    bool AlargarIndice();
    static std::size_t Casa(std::uint64_t AChave, std::size_t ATamanho);
    static void Indexar(TVectorGrande<std::uint64_t>& AIndice, std::uint64_t AChave,
                        std::uint32_t ANo);

    TOrcamentoMemoria& FOrcamento;
    TLimitesBusca* FLimites;
    bool FCortada = false;
    std::size_t FNumCaixotes;
    TCaixotesCompactos FCompactos;
    TVectorBlocos<TNo> FNos;
    TLinhasBlocos<std::uint8_t> FCaixotes; // a row of crates per position, as FCompactos keeps it
    mutable std::vector<std::uint8_t> FLinha; // scratch: the row looked up or added
    // Open addressing, kept at most three quarters full. A slot holds the node index + 1 in
    // its low half, 0 for empty, and the high half of the node's key, so that a
    // probe rejects other positions without a trip to the node itself.
    TVectorGrande<std::uint64_t> FIndice;
    // The positions indexed when a rebuild without the old index was cut short;
    // NoNenhum while the index holds every position.
    std::uint32_t FIndexados = NoNenhum;
};
