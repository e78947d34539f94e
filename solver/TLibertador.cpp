/*
 * Destroys handed-over objects on one background thread and keeps a running total of the bytes not
 * yet freed. A caller first counts the bytes, then hands the object over with the same figure. The
 * worker takes entries oldest first, destroys each and subtracts its bytes, waking whoever waits
 * for the total to reach zero.
 */
#include "TLibertador.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace {
class TFilaLibertacao {
public:
    // The worker leaves its loop only on an empty queue, so the join lasts until the queued
    // entries are destroyed.
    ~TFilaLibertacao() {
        {
            const std::lock_guard<std::mutex> Fecho(FGuarda);
            FFim = true;
        }
        FAviso.notify_all();
        if (FFio.joinable())
            FFio.join();
    }

    // Needs neither lock nor notice: a rising total cannot end a wait for zero.
    void Contar(std::size_t ABytes) { FPendentes += ABytes; }

    void Entregar(std::unique_ptr<TLibertador::TEntrega> AEntrega, std::size_t ABytes) {
        {
            const std::lock_guard<std::mutex> Fecho(FGuarda);
            if (Arrancar()) {
                FEntregas.emplace_back(std::move(AEntrega), ABytes);
                FAviso.notify_all();
                return;
            }
        }
        // No thread to be had: the caller frees it after all.
        AEntrega.reset();
        Descontar(ABytes);
    }

    std::size_t Pendentes() const { return FPendentes.load(); }

    void Esperar() {
        std::unique_lock<std::mutex> Fecho(FGuarda);
        // Tests the bytes, not the queue: an entry being destroyed has already left the queue.
        // Bytes counted but not yet handed over prolong the wait too.
        FAviso.wait(Fecho, [this] { return FPendentes.load() == 0; });
    }

private:
    // With FGuarda held.
    bool Arrancar() {
        if (FFio.joinable())
            return true;
        try {
            FFio = std::thread([this] { Trabalhar(); });
        } catch (const std::system_error&) {
            return false;
        }
        return true;
    }

    void Trabalhar() {
        std::unique_lock<std::mutex> Fecho(FGuarda);
        for (;;) {
            FAviso.wait(Fecho, [this] { return FFim || !FEntregas.empty(); });
            if (FEntregas.empty())
                return;
            auto [Entrega, Bytes] = std::move(FEntregas.front());
            FEntregas.pop_front();
            // Destroying a large table takes long, so callers can queue theirs meanwhile.
            Fecho.unlock();
            Entrega.reset();
            Fecho.lock();
            FPendentes -= Bytes;
            FAviso.notify_all();
        }
    }

    void Descontar(std::size_t ABytes) {
        const std::lock_guard<std::mutex> Fecho(FGuarda);
        // Changed under the lock, or a waiter that has just read a nonzero total could miss the
        // notice and sleep on.
        FPendentes -= ABytes;
        FAviso.notify_all();
    }

    std::mutex FGuarda;
    std::condition_variable FAviso;
    std::deque<std::pair<std::unique_ptr<TLibertador::TEntrega>, std::size_t>> FEntregas;
    std::atomic<std::size_t> FPendentes{0};
    bool FFim = false;
    std::thread FFio;
};

TFilaLibertacao& Fila() {
    static TFilaLibertacao Unica;
    return Unica;
}
} // namespace

void TLibertador::Contar(std::size_t ABytes) {
    Fila().Contar(ABytes);
}

void TLibertador::EntregarEmbrulho(std::unique_ptr<TEntrega> AEntrega, std::size_t ABytes) {
    Fila().Entregar(std::move(AEntrega), ABytes);
}

std::size_t TLibertador::Pendentes() {
    return Fila().Pendentes();
}

void TLibertador::Esperar() {
    Fila().Esperar();
}
