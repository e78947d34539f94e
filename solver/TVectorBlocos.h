// A growing array kept in blocks that are never moved: growing it costs one more
// block, not a copy of the whole next to the old, so a table near the memory bound
// can still use what is left of it. The first blocks are small and each is twice
// the one before, up to a largest size, so that a small search stays small.
#pragma once

#include "TAlocadorGrande.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

template <class T> class TVectorBlocos {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    using value_type = T;

    TVectorBlocos() = default;
    TVectorBlocos(const TVectorBlocos&) = delete;
    TVectorBlocos& operator=(const TVectorBlocos&) = delete;
    ~TVectorBlocos() {
        for (std::size_t K = 0; K < FBlocos.size(); ++K)
            TAlocadorGrande<T>().deallocate(FBlocos[K], TamanhoBloco(K));
    }

    T& operator[](std::size_t AI) { return Lugar(AI); }
    const T& operator[](std::size_t AI) const {
        return const_cast<TVectorBlocos&>(*this).Lugar(AI);
    }

    std::size_t size() const { return FTamanho; }
    bool empty() const { return FTamanho == 0; }
    std::size_t capacity() const { return FCapacidade; }

    // Bytes of the blocks still to be added for room for AN elements.
    std::size_t BytesPara(std::size_t AN) const {
        std::size_t Bytes = 0;
        for (std::size_t K = FBlocos.size(), Cap = FCapacidade; Cap < AN; Cap += TamanhoBloco(K++))
            Bytes += TamanhoBloco(K) * sizeof(T);
        return Bytes;
    }

    void reserve(std::size_t AN) {
        while (FCapacidade < AN) {
            const std::size_t Tamanho = TamanhoBloco(FBlocos.size());
            FBlocos.push_back(TAlocadorGrande<T>().allocate(Tamanho));
            FCapacidade += Tamanho;
        }
    }

    void push_back(const T& AValor) {
        reserve(FTamanho + 1);
        Lugar(FTamanho++) = AValor;
    }

private:
    static constexpr unsigned BitsPrimeiro = 10; // 1024 elements
    static constexpr unsigned Dobras = 10;       // the largest holds 2^20
    static constexpr std::size_t Primeiro = std::size_t{1} << BitsPrimeiro;
    static constexpr std::size_t Geometricos = Primeiro * ((std::size_t{1} << Dobras) - 1);

    static std::size_t TamanhoBloco(std::size_t AK) {
        return Primeiro << (AK < Dobras ? AK : Dobras);
    }

    // Blocks 0 to Dobras - 1 start at Primeiro * (2^k - 1); the ones after are all
    // of the largest size.
    T& Lugar(std::size_t AI) {
        if (AI < Geometricos) {
            const std::size_t J = (AI >> BitsPrimeiro) + 1;
            const auto K = static_cast<unsigned>(std::bit_width(J) - 1);
            return FBlocos[K][AI - Primeiro * ((std::size_t{1} << K) - 1)];
        }
        const std::size_t Resto = AI - Geometricos;
        return FBlocos[Dobras + (Resto >> (BitsPrimeiro + Dobras))]
                      [Resto & ((std::size_t{1} << (BitsPrimeiro + Dobras)) - 1)];
    }

    std::vector<T*> FBlocos;
    std::size_t FTamanho = 0;
    std::size_t FCapacidade = 0;
};
