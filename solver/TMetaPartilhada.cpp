#include "TMetaPartilhada.h"

#include "TLibertador.h"

void TMetaPartilhada::Publicar(std::unique_ptr<TBuscaReversa> ATabela) {
    const std::lock_guard<std::mutex> Fecho(FGuarda);
    if (ATabela == nullptr || FTabela != nullptr)
        return;
    FTabela = std::move(ATabela);
    FPosses.store(1, std::memory_order_release);
    FPublicada.store(FTabela.get(), std::memory_order_release);
}

// A hold is taken only while some other keeps the table alive (the count above
// zero), and given back at once if it was retired meanwhile.
const TBuscaReversa* TMetaPartilhada::Tomar() {
    if (FRetirada.load(std::memory_order_acquire))
        return nullptr;
    const TBuscaReversa* Tabela = FPublicada.load(std::memory_order_acquire);
    if (Tabela == nullptr)
        return nullptr;
    int Posses = FPosses.load(std::memory_order_acquire);
    do {
        if (Posses == 0)
            return nullptr;
    } while (!FPosses.compare_exchange_weak(Posses, Posses + 1, std::memory_order_acq_rel));
    if (FRetirada.load(std::memory_order_acquire)) {
        Largar();
        return nullptr;
    }
    return Tabela;
}

void TMetaPartilhada::Largar() {
    if (FPosses.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        FPublicada.store(nullptr, std::memory_order_release);
        LibertarDepois(std::move(FTabela));
    }
}

bool TMetaPartilhada::Retirar() {
    const std::lock_guard<std::mutex> Fecho(FGuarda);
    // Before the table comes there is nothing to let go of, and it may still be
    // wanted once it does.
    if (FRetirada.load(std::memory_order_relaxed) || FTabela == nullptr)
        return false;
    FRetirada.store(true, std::memory_order_release);
    Largar();
    return true;
}
