// The memory bound of a solver call. Every growing table asks here before it grows;
// a growth that would pass the bound, counting the moment when the old and the new
// block are both alive, is refused and the search stops cleanly instead.
//
// A search may take its memory from a bound that others share: the fast mode's two
// searches draw on one bound, and what a search holds goes back to it when the
// search ends, so that the one still running can use it. The counts are atomic,
// since the two run on their own threads.
//
// A bound that is no share of another also counts the tables of earlier searches
// that are still being freed (TLibertador), and waits for them when they are what
// keeps a growth from fitting.
#pragma once

#include "TLibertador.h"
#include "TLinhasBlocos.h"
#include "TVectorBlocos.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <vector>

class TOrcamentoMemoria {
public:
    // With APartilhado, a part of that bound, held to AMaxBytes of it as well.
    explicit TOrcamentoMemoria(std::size_t AMaxBytes, TOrcamentoMemoria* APartilhado = nullptr)
        : FMax(AMaxBytes), FPartilhado(APartilhado) {}
    TOrcamentoMemoria(const TOrcamentoMemoria&) = delete;
    TOrcamentoMemoria& operator=(const TOrcamentoMemoria&) = delete;
    ~TOrcamentoMemoria() {
        if (FPartilhado != nullptr)
            FPartilhado->Libertar(FUsados);
    }

    // Makes room for ANecessarios elements in AVector; false when the bound forbids it.
    template <class V> bool Garantir(V& AVector, std::size_t ANecessarios) {
        using T = typename V::value_type;
        const std::size_t Actual = AVector.capacity();
        if (ANecessarios <= Actual)
            return true;
        std::size_t Nova = std::max(ANecessarios, Actual * 2);
        if (!Reservar(Nova * sizeof(T))) {
            Nova = std::max(ANecessarios, Actual + Actual / 8);
            if (!Reservar(Nova * sizeof(T)))
                return false;
        }
        AVector.reserve(Nova);
        Libertar(Actual * sizeof(T));
        return true;
    }

    // A store of blocks keeps the ones it has: only the new blocks count.
    template <class T, unsigned B, unsigned D>
    bool Garantir(TVectorBlocos<T, B, D>& AVector, std::size_t ANecessarios) {
        return GarantirBlocos(AVector, ANecessarios);
    }
    template <class T> bool Garantir(TLinhasBlocos<T>& ALinhas, std::size_t ANecessarias) {
        return GarantirBlocos(ALinhas, ANecessarias);
    }

    // Counts ABytes more, when they fit under the bound (and under the shared one).
    bool Reservar(std::size_t ABytes) {
        if (FPartilhado != nullptr && !FPartilhado->Reservar(ABytes))
            return false;
        const std::size_t Alheios = EsperarSeFalta(ABytes);
        std::size_t Usados = FUsados.load(std::memory_order_relaxed);
        do {
            if (ABytes > FMax - std::min(FMax, Usados + Alheios)) {
                if (FPartilhado != nullptr)
                    FPartilhado->Libertar(ABytes);
                return false;
            }
        } while (!FUsados.compare_exchange_weak(Usados, Usados + ABytes));
        std::size_t Pico = FPico.load(std::memory_order_relaxed);
        while (Usados + ABytes > Pico && !FPico.compare_exchange_weak(Pico, Usados + ABytes)) {
        }
        return true;
    }

    // ABytes of tables that were freed, never more than are counted.
    void Libertar(std::size_t ABytes) {
        std::size_t Usados = FUsados.load(std::memory_order_relaxed);
        while (!FUsados.compare_exchange_weak(Usados, Usados - std::min(ABytes, Usados))) {
        }
        if (FPartilhado != nullptr)
            FPartilhado->Libertar(std::min(ABytes, Usados));
    }

    // For a block that is rebuilt whole: could a new one of ABytes live next to the
    // old? Only a hint when the bound is shared: Reservar decides.
    bool Cabe(std::size_t ABytes) const {
        return ABytes <= FMax - std::min(FMax, Usados() + EsperarSeFalta(ABytes)) &&
               (FPartilhado == nullptr || FPartilhado->Cabe(ABytes));
    }

    // The old block of AAntes bytes is replaced by one of ADepois; both lived for a
    // moment. False, with nothing counted, when the new one does not fit.
    bool Registar(std::size_t AAntes, std::size_t ADepois) {
        if (!Reservar(ADepois))
            return false;
        Libertar(AAntes);
        return true;
    }

    // The tables counted here are about to be handed over to TLibertador: they are
    // pending there from now on, and the shared bound, which this one no longer
    // reports to, lets go of them. What was counted, for the hand-over.
    std::size_t Soltar() {
        const std::size_t Bytes = Usados();
        TLibertador::Contar(Bytes);
        if (FPartilhado != nullptr)
            FPartilhado->Libertar(Bytes);
        FPartilhado = nullptr;
        return Bytes;
    }

    // AParte, a share of this bound, becomes a share of the bound this one reports
    // to, and takes what it holds along: the bound above counts the same bytes
    // before and after, so AParte may outlive this one. Neither may grow meanwhile.
    void Transferir(TOrcamentoMemoria& AParte) {
        const std::size_t Bytes = AParte.Usados();
        std::size_t Usados = FUsados.load(std::memory_order_relaxed);
        while (!FUsados.compare_exchange_weak(Usados, Usados - std::min(Bytes, Usados))) {
        }
        AParte.FPartilhado = FPartilhado;
    }

    std::size_t Usados() const { return FUsados.load(std::memory_order_relaxed); }
    std::size_t Pico() const { return FPico.load(std::memory_order_relaxed); }

private:
    template <class V> bool GarantirBlocos(V& ABlocos, std::size_t ANecessarios) {
        const std::size_t Bytes = ABlocos.BytesPara(ANecessarios);
        if (Bytes == 0)
            return true;
        if (!Reservar(Bytes))
            return false;
        ABlocos.reserve(ANecessarios);
        return true;
    }

    // What is still being freed, for a bound of its own: nothing for a share, whose
    // shared bound counts it. When ABytes would not fit beside it, the freeing is
    // waited for first (a matter of a tenth of a second).
    std::size_t EsperarSeFalta(std::size_t ABytes) const {
        if (FPartilhado != nullptr)
            return 0;
        const std::size_t Alheios = TLibertador::Pendentes();
        if (Alheios == 0 || ABytes <= FMax - std::min(FMax, Usados() + Alheios))
            return Alheios;
        TLibertador::Esperar();
        return TLibertador::Pendentes();
    }

    std::size_t FMax;
    TOrcamentoMemoria* FPartilhado = nullptr;
    std::atomic<std::size_t> FUsados{0};
    std::atomic<std::size_t> FPico{0};
};
