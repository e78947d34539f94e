// The goal database (TMetaReversa) as the fast mode's two threads hold it. It is
// the largest table of the hard levels' long runs: classic-90 18 under 2 GiB
// kept 661 MiB of pull positions from the hand-over on, and not one of them was
// found again. A search that the memory bound stops would rather go on without
// it, so either thread may retire it, and it is freed as soon as neither search
// holds it any more.
#pragma once

#include "TBuscaReversa.h"

#include <atomic>
#include <memory>
#include <mutex>

class TMetaPartilhada {
public:
    TMetaPartilhada() = default;
    TMetaPartilhada(const TMetaPartilhada&) = delete;
    TMetaPartilhada& operator=(const TMetaPartilhada&) = delete;
    ~TMetaPartilhada() { Retirar(); }

    // The table, stopped, offered to the searches from now on; once only.
    void Publicar(std::unique_ptr<TBuscaReversa> ATabela);
    // A hold on the table, to give back with Largar; null before it is published
    // and after it is retired.
    const TBuscaReversa* Tomar();
    void Largar();
    // Whether a holder should give its hold back: read at every position.
    bool Retirada() const { return FRetirada.load(std::memory_order_relaxed); }
    // No more holds: the table goes to TLibertador once the last is given back.
    // False when there was none (yet) or it was retired already.
    bool Retirar();
    // The table is gone, or was never there.
    bool Livre() const { return FPosses.load(std::memory_order_acquire) == 0; }

private:
    std::mutex FGuarda; // for Publicar and Retirar, which are rare
    std::unique_ptr<TBuscaReversa> FTabela;
    std::atomic<const TBuscaReversa*> FPublicada{nullptr};
    // The holds, the publisher's own among them until it retires the table.
    std::atomic<int> FPosses{0};
    std::atomic<bool> FRetirada{false};
};
