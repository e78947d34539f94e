// Rows of one width (a position's crate squares) in blocks that are never moved,
// so that every row stays whole in one block and growing never copies the rows
// already kept. With a thousand crates a position takes 2 KB: a vector that
// doubled copied gigabytes at once, with no look at the limits for seconds.
//
// The first block holds about 32 KiB, each next one twice the one before, up to
// about 32 MiB; the rows per block are powers of two, so a row is found with
// shifts, as in TVectorBlocos.
#pragma once

#include "TAlocadorGrande.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <type_traits>
#include <vector>

template <class T> class TLinhasBlocos {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    explicit TLinhasBlocos(std::size_t ALargura)
        : FLargura(ALargura), FBitsPrimeiro(BitsLinhas(BytesPrimeiro, FLargura)),
          FDobras(BitsLinhas(BytesMaior, FLargura) - FBitsPrimeiro),
          FGeometricas((std::size_t{1} << FBitsPrimeiro) * ((std::size_t{1} << FDobras) - 1)) {}
    TLinhasBlocos(const TLinhasBlocos&) = delete;
    TLinhasBlocos& operator=(const TLinhasBlocos&) = delete;
    ~TLinhasBlocos() {
        for (std::size_t K = 0; K < FBlocos.size(); ++K)
            TAlocadorGrande<T>().deallocate(FBlocos[K], LinhasBloco(K) * FLargura);
    }

    T* Linha(std::size_t AI) {
        if (AI < FGeometricas) {
            const std::size_t J = (AI >> FBitsPrimeiro) + 1;
            const auto K = static_cast<unsigned>(std::bit_width(J) - 1);
            const std::size_t Antes = ((std::size_t{1} << K) - 1) << FBitsPrimeiro;
            return FBlocos[K] + (AI - Antes) * FLargura;
        }
        const std::size_t Resto = AI - FGeometricas;
        const unsigned Bits = FBitsPrimeiro + FDobras;
        return FBlocos[FDobras + (Resto >> Bits)] +
               (Resto & ((std::size_t{1} << Bits) - 1)) * FLargura;
    }
    const T* Linha(std::size_t AI) const { return const_cast<TLinhasBlocos&>(*this).Linha(AI); }

    std::size_t size() const { return FTamanho; }
    std::size_t capacity() const { return FCapacidade; }

    // Bytes of the blocks still to be added for room for ALinhas rows.
    std::size_t BytesPara(std::size_t ALinhas) const {
        std::size_t Bytes = 0;
        for (std::size_t K = FBlocos.size(), Cap = FCapacidade; Cap < ALinhas;
             Cap += LinhasBloco(K++))
            Bytes += LinhasBloco(K) * FLargura * sizeof(T);
        return Bytes;
    }

    void reserve(std::size_t ALinhas) {
        while (FCapacidade < ALinhas) {
            const std::size_t Linhas = LinhasBloco(FBlocos.size());
            FBlocos.push_back(TAlocadorGrande<T>().allocate(Linhas * FLargura));
            FCapacidade += Linhas;
        }
    }

    void push_back(const T* ALinha) {
        reserve(FTamanho + 1);
        std::copy(ALinha, ALinha + FLargura, Linha(FTamanho++));
    }

private:
    static constexpr std::size_t BytesPrimeiro = std::size_t{32} << 10;
    static constexpr std::size_t BytesMaior = std::size_t{32} << 20;

    // The most rows, as a power of two, that fit in ABytes (at least one).
    static unsigned BitsLinhas(std::size_t ABytes, std::size_t ALargura) {
        const std::size_t Bytes = std::max<std::size_t>(ALargura, 1) * sizeof(T);
        const std::size_t Linhas = std::max<std::size_t>(ABytes / Bytes, 1);
        return static_cast<unsigned>(std::bit_width(Linhas) - 1);
    }

    std::size_t LinhasBloco(std::size_t AK) const {
        return std::size_t{1} << (FBitsPrimeiro + std::min<std::size_t>(AK, FDobras));
    }

    std::size_t FLargura;
    unsigned FBitsPrimeiro;
    unsigned FDobras;
    std::size_t FGeometricas; // the rows of the blocks that double
    std::vector<T*> FBlocos;
    std::size_t FTamanho = 0;
    std::size_t FCapacidade = 0;
};
