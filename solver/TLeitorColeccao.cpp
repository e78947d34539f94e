#include "TLeitorColeccao.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace {
// Codes 0 to 32 are blanks, as the game has them.
bool Branco(char AC) {
    return static_cast<unsigned char>(AC) <= 32;
}

// The line without its trailing blanks.
std::string SemBrancosFinais(const std::string& ALinha) {
    std::size_t Fim = ALinha.size();
    while (Fim > 0 && Branco(ALinha[Fim - 1]))
        --Fim;
    return ALinha.substr(0, Fim);
}
} // namespace

std::vector<TLinhasNivel> TLeitorColeccao::LerTexto(const std::string& ATexto) {
    std::vector<TLinhasNivel> Niveis;
    TLinhasNivel Actual;
    const auto Acabar = [&](const std::string& ALinha) {
        const std::string Linha = SemBrancosFinais(ALinha);
        // Blank lines and comments separate levels; a ";" further right is a row.
        if (!Linha.empty() && Linha[0] != ';') {
            Actual.push_back(Linha);
        } else if (!Actual.empty()) {
            Niveis.push_back(std::move(Actual));
            Actual.clear();
        }
    };
    // A line ends at CR LF, at a lone LF or at a lone CR.
    std::size_t Inicio = 0;
    for (std::size_t I = 0; I < ATexto.size(); ++I) {
        if (ATexto[I] != '\r' && ATexto[I] != '\n')
            continue;
        Acabar(ATexto.substr(Inicio, I - Inicio));
        if (ATexto[I] == '\r' && I + 1 < ATexto.size() && ATexto[I + 1] == '\n')
            ++I;
        Inicio = I + 1;
    }
    if (Inicio < ATexto.size())
        Acabar(ATexto.substr(Inicio));
    if (!Actual.empty())
        Niveis.push_back(std::move(Actual));
    return Niveis;
}

bool TLeitorColeccao::LerFicheiro(const std::string& ACaminho, std::vector<TLinhasNivel>& ANiveis) {
    // A folder opens like a file on some systems, and reads as an empty one.
    std::error_code Erro;
    if (std::filesystem::is_directory(ACaminho, Erro))
        return false;
    std::ifstream Ficheiro(ACaminho, std::ios::binary);
    if (!Ficheiro)
        return false;
    std::ostringstream Texto;
    Texto << Ficheiro.rdbuf();
    if (Ficheiro.bad())
        return false;
    ANiveis = LerTexto(Texto.str());
    return true;
}
