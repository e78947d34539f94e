#pragma once

// The second reading of the texts that the fuzzers compare against: plain standard C++ on
// bytes, written apart from the game's readers so that a fault in those shows as a mismatch.

#include <charconv>
#include <cstdint>
#include <string_view>

// Lines end at CR LF, at a lone CR or at a lone LF; a line end at the very end adds no line.
// Each line goes to AFazer as it is found: a text of many short lines is walked without
// being gathered first.
template <typename TFazer> void ParaCadaLinhaReferencia(std::string_view ATexto, TFazer AFazer) {
    std::size_t Inicio = 0;
    while (Inicio < ATexto.size()) {
        // A plain loop: find_first_of looks each byte up in the set of ends, a call per byte.
        std::size_t Fim = Inicio;
        while (Fim < ATexto.size() && ATexto[Fim] != '\r' && ATexto[Fim] != '\n')
            ++Fim;
        AFazer(ATexto.substr(Inicio, Fim - Inicio));
        const bool CrLf = Fim + 1 < ATexto.size() && ATexto[Fim] == '\r' && ATexto[Fim + 1] == '\n';
        Inicio = Fim + (CrLf ? 2 : 1);
    }
}

// A whole decimal number with an optional sign, within 32 bits; false for anything else.
inline bool InteiroReferencia(std::string_view ATexto, std::int32_t& AValor) {
    if (ATexto.size() > 1 && ATexto.front() == '+' && ATexto[1] != '-')
        ATexto.remove_prefix(1);
    AValor = 0;
    const auto [Ponteiro, Erro] =
        std::from_chars(ATexto.data(), ATexto.data() + ATexto.size(), AValor);
    return Erro == std::errc() && Ponteiro == ATexto.data() + ATexto.size();
}
