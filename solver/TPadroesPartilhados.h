// The learned deadlock patterns of one level, shared by the fast mode's searches
// of it. A pattern (crates S, keeper region R of the S-only board) says something
// of the board alone: every search of the same level, on the same board with the
// same dead squares, may prune by it, whoever proved it, and a search that runs
// out is still a proof (TPadroesAprendidos says why a match is lost).
//
// Each search keeps testing its own store, with no lock; what it proves is also
// appended here under a mutex, which is rare, and now and then it takes in what
// the others appended since it last looked. What it takes in is neither made
// smaller again nor appended here again.
#pragma once

#include "TOrcamentoMemoria.h"
#include "TTabuleiroSolver.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

class TPadroesAprendidos;

class TPadroesPartilhados {
public:
    // AMaxBytes of APartilhado at most, the log's own blocks as they grow.
    TPadroesPartilhados(const TTabuleiroSolver& ATabuleiro, std::size_t AMaxBytes,
                        TOrcamentoMemoria* APartilhado);

    // A pattern that search AFonte proved: its crates, sorted, and R's bit set.
    // False when it does not fit.
    bool Publicar(int AFonte, std::span<const std::uint16_t> ACaixotes,
                  std::span<const std::uint64_t> ARegiao);

    // The patterns from number ALidos on that other searches than AFonte published,
    // into ADestino; how many there are now, for the next call's ALidos. AImportados
    // grows by those ADestino took in.
    std::size_t Importar(int AFonte, std::size_t ALidos, TPadroesAprendidos& ADestino,
                         std::uint64_t& AImportados);

    // Read without the lock: a search that has seen this many has nothing to take.
    std::size_t Quantos() const { return FQuantos.load(std::memory_order_acquire); }
    std::size_t Bytes() const { return FOrcamento.Usados(); }

private:
    struct TEntrada {
        std::uint32_t Caixotes;
        std::uint16_t NumCaixotes;
        std::uint8_t Fonte;
    };
    std::size_t FPalavras;
    std::mutex FGuarda;
    std::vector<TEntrada> FEntradas;
    std::vector<std::uint16_t> FCaixotes;
    std::vector<std::uint64_t> FRegioes; // FPalavras words each, in FEntradas' order
    std::atomic<std::size_t> FQuantos{0};
    TOrcamentoMemoria FOrcamento;
};
