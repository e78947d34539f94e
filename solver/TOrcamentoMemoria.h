// The memory bound of one search. Every growing table asks here before it grows;
// a growth that would pass the bound, counting the moment when the old and the
// new block are both alive, is refused and the search stops cleanly instead.
#pragma once

#include "TVectorBlocos.h"

#include <algorithm>
#include <cstddef>
#include <vector>

class TOrcamentoMemoria {
public:
    explicit TOrcamentoMemoria(std::size_t AMaxBytes) : FMax(AMaxBytes) {}

    // Makes room for ANecessarios elements in AVector; false when the bound forbids it.
    template <class V> bool Garantir(V& AVector, std::size_t ANecessarios) {
        using T = typename V::value_type;
        const std::size_t Actual = AVector.capacity();
        if (ANecessarios <= Actual)
            return true;
        std::size_t Nova = std::max(ANecessarios, Actual * 2);
        if (!Cabe(Nova * sizeof(T)))
            Nova = std::max(ANecessarios, Actual + Actual / 8);
        if (!Cabe(Nova * sizeof(T)))
            return false;
        Registar(Actual * sizeof(T), Nova * sizeof(T));
        AVector.reserve(Nova);
        return true;
    }

    // A store of blocks keeps the ones it has: only the new blocks count.
    template <class T> bool Garantir(TVectorBlocos<T>& AVector, std::size_t ANecessarios) {
        const std::size_t Bytes = AVector.BytesPara(ANecessarios);
        if (Bytes == 0)
            return true;
        if (!Cabe(Bytes))
            return false;
        Registar(0, Bytes);
        AVector.reserve(ANecessarios);
        return true;
    }

    // For a block that is rebuilt whole: can a new one of ABytes live next to the old?
    bool Cabe(std::size_t ABytes) const { return FUsados + ABytes <= FMax; }

    // The old block of AAntes bytes is replaced by one of ADepois; both lived for a moment.
    void Registar(std::size_t AAntes, std::size_t ADepois) {
        FPico = std::max(FPico, FUsados + ADepois);
        FUsados = FUsados - AAntes + ADepois;
    }

    // ABytes of tables that were freed whole.
    void Libertar(std::size_t ABytes) { FUsados -= std::min(ABytes, FUsados); }

    std::size_t Usados() const { return FUsados; }
    std::size_t Pico() const { return FPico; }

private:
    std::size_t FMax;
    std::size_t FUsados = 0;
    std::size_t FPico = 0;
};
