/*
 * Keeps an append-only log of patterns in three arrays that grow together under one mutex.
 * Publicar adds a pattern at the end, and Importar replays the tail past the caller's last count
 * into that caller's own store.
 */
#include "TPadroesPartilhados.h"

#include "TPadroesAprendidos.h"

// One bit per square, rounded up to whole words: 130 squares take 3.
TPadroesPartilhados::TPadroesPartilhados(const TTabuleiroSolver& ATabuleiro, std::size_t AMaxBytes,
                                         TOrcamentoMemoria* APartilhado)
    : FPalavras((static_cast<std::size_t>(ATabuleiro.NumCasas()) + 63) / 64),
      FOrcamento(AMaxBytes, APartilhado) {}

bool TPadroesPartilhados::Publicar(int AFonte, std::span<const std::uint16_t> ACaixotes,
                                   std::span<const std::uint64_t> ARegiao) {
    // Regions are found by index alone, so one of another length would shift all later ones.
    if (ACaixotes.empty() || ARegiao.size() != FPalavras)
        return false;
    const std::lock_guard<std::mutex> Fecho(FGuarda);
    // All room is secured before the first append, so a refusal leaves the three arrays in step.
    if (FEntradas.size() >= UINT32_MAX / 2 ||
        !FOrcamento.Garantir(FEntradas, FEntradas.size() + 1) ||
        !FOrcamento.Garantir(FCaixotes, FCaixotes.size() + ACaixotes.size()) ||
        !FOrcamento.Garantir(FRegioes, FRegioes.size() + FPalavras))
        return false;
    FEntradas.push_back({static_cast<std::uint32_t>(FCaixotes.size()),
                         static_cast<std::uint16_t>(ACaixotes.size()),
                         static_cast<std::uint8_t>(AFonte)});
    FCaixotes.insert(FCaixotes.end(), ACaixotes.begin(), ACaixotes.end());
    FRegioes.insert(FRegioes.end(), ARegiao.begin(), ARegiao.end());
    // Stored last, pairing with the acquire load in Quantos.
    FQuantos.store(FEntradas.size(), std::memory_order_release);
    return true;
}

std::size_t TPadroesPartilhados::Importar(int AFonte, std::size_t ALidos,
                                          TPadroesAprendidos& ADestino,
                                          std::uint64_t& AImportados) {
    const std::lock_guard<std::mutex> Fecho(FGuarda);
    for (std::size_t I = ALidos; I < FEntradas.size(); ++I) {
        const TEntrada& Entrada = FEntradas[I];
        if (Entrada.Fonte == AFonte)
            continue;
        const std::span<const std::uint16_t> Caixotes(FCaixotes.data() + Entrada.Caixotes,
                                                      Entrada.NumCaixotes);
        // With 3 words per region, entry 2 starts at word 6.
        const std::span<const std::uint64_t> Regiao(FRegioes.data() + I * FPalavras, FPalavras);
        if (ADestino.Importar(Caixotes, Regiao))
            ++AImportados;
    }
    // Counts skipped and refused entries too, so they are not offered again.
    return FEntradas.size();
}
