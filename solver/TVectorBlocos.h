// A growing array kept in blocks that are never moved: growing it costs one more
// block, not a copy of the whole next to the old, so a table near the memory bound
// can still use what is left of it. The first blocks are small and each is twice
// the one before, up to a largest size, so that a small search stays small. A
// store that is one of thousands (the feature-space search's heaps, one a cell)
// starts smaller still.
#pragma once

#include "TAlocadorGrande.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

template <class T, unsigned BitsPrimeiro = 10, unsigned Dobras = 20 - BitsPrimeiro>
class TVectorBlocos {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    using value_type = T;

    // A position in the store, for the algorithms of the standard library (the
    // heaps of the searches, which would otherwise copy themselves whole to grow).
    class TIterador {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        TIterador() = default;
        TIterador(TVectorBlocos* AVector, std::size_t AI) : FVector(AVector), FI(AI) {}
        T& operator*() const { return (*FVector)[FI]; }
        T* operator->() const { return &(*FVector)[FI]; }
        T& operator[](difference_type AN) const { return (*FVector)[FI + AN]; }
        TIterador& operator++() { return ++FI, *this; }
        TIterador& operator--() { return --FI, *this; }
        TIterador operator++(int) { return {FVector, FI++}; }
        TIterador operator--(int) { return {FVector, FI--}; }
        TIterador& operator+=(difference_type AN) { return FI += AN, *this; }
        TIterador& operator-=(difference_type AN) { return FI -= AN, *this; }
        TIterador operator+(difference_type AN) const { return {FVector, FI + AN}; }
        TIterador operator-(difference_type AN) const { return {FVector, FI - AN}; }
        friend TIterador operator+(difference_type AN, const TIterador& AI) { return AI + AN; }
        difference_type operator-(const TIterador& AOutro) const {
            return static_cast<difference_type>(FI) - static_cast<difference_type>(AOutro.FI);
        }
        auto operator<=>(const TIterador& AOutro) const { return FI <=> AOutro.FI; }
        bool operator==(const TIterador& AOutro) const { return FI == AOutro.FI; }

    private:
        TVectorBlocos* FVector = nullptr;
        std::size_t FI = 0;
    };

    TVectorBlocos() = default;
    TVectorBlocos(const TVectorBlocos&) = delete;
    TVectorBlocos& operator=(const TVectorBlocos&) = delete;
    TVectorBlocos(TVectorBlocos&& AOutro) noexcept
        : FBlocos(std::move(AOutro.FBlocos)), FTamanho(std::exchange(AOutro.FTamanho, 0)),
          FCapacidade(std::exchange(AOutro.FCapacidade, 0)) {
        AOutro.FBlocos.clear();
    }
    TVectorBlocos& operator=(TVectorBlocos&&) = delete;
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
    // The blocks stay, for the elements to come.
    void pop_back() { --FTamanho; }
    T& front() { return Lugar(0); }
    T& back() { return Lugar(FTamanho - 1); }
    TIterador begin() { return {this, 0}; }
    TIterador end() { return {this, FTamanho}; }

private:
    // The first block holds 2^BitsPrimeiro elements, the largest 2^(BitsPrimeiro + Dobras).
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
