/*
 * Loads a whole file as bytes and cuts the text into lines, from which either levels or numbered
 * solutions are built. Both parsers go through Linhas, so they accept the same line ends, and both
 * strip trailing blanks before they judge a line. Unusable solution lines are skipped without an
 * error.
 */
#include "TLeitorTextos.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

bool TLeitorTextos::LerFicheiro(const std::string& ACaminho, std::string& ATexto) {
    // Binary mode hands over the line ends unchanged; Linhas deals with them.
    std::ifstream Ficheiro(ACaminho, std::ios::binary);
    if (!Ficheiro)
        return false;
    std::ostringstream Conteudo;
    Conteudo << Ficheiro.rdbuf();
    ATexto = Conteudo.str();
    return true;
}

std::vector<std::string> TLeitorTextos::Linhas(const std::string& ATexto) {
    std::vector<std::string> Resultado;
    std::string Atual;
    for (std::size_t I = 0; I < ATexto.size(); ++I) {
        const char C = ATexto[I];
        if (C == '\r' || C == '\n') {
            // CR LF counts as one line end, so "a\r\n\r\nb" gives "a", "" and "b".
            if (C == '\r' && I + 1 < ATexto.size() && ATexto[I + 1] == '\n')
                ++I;
            Resultado.push_back(Atual);
            Atual.clear();
        } else {
            Atual.push_back(C);
        }
    }
    // A last line without a line end still counts, while a final line end adds no empty line.
    if (!Atual.empty())
        Resultado.push_back(Atual);
    return Resultado;
}

std::vector<std::vector<std::string>> TLeitorTextos::Niveis(const std::string& ATexto) {
    std::vector<std::vector<std::string>> Resultado;
    std::vector<std::string> Linhas;
    for (std::string Linha : TLeitorTextos::Linhas(ATexto)) {
        // Only the right side is trimmed: leading spaces are columns of the board. The cast keeps
        // bytes above 127 from being negative and so cut off.
        while (!Linha.empty() && static_cast<unsigned char>(Linha.back()) <= 32)
            Linha.pop_back();
        if (!Linha.empty() && Linha[0] != ';') {
            Linhas.push_back(Linha);
            continue;
        }
        // Several separators in a row close only one level, never an empty one.
        if (!Linhas.empty())
            Resultado.push_back(Linhas);
        Linhas.clear();
    }
    if (!Linhas.empty())
        Resultado.push_back(Linhas);
    return Resultado;
}

std::map<int, std::string> TLeitorTextos::Solucoes(const std::string& ATexto) {
    std::map<int, std::string> Resultado;
    for (std::string Linha : TLeitorTextos::Linhas(ATexto)) {
        while (!Linha.empty() && static_cast<unsigned char>(Linha.back()) <= 32)
            Linha.pop_back();
        std::size_t Inicio = 0;
        while (Inicio < Linha.size() && static_cast<unsigned char>(Linha[Inicio]) <= 32)
            ++Inicio;
        Linha.erase(0, Inicio);
        const std::size_t DoisPontos = Linha.find(':');
        if (Linha.empty() || Linha[0] == ';' || DoisPontos == std::string::npos || DoisPontos == 0)
            continue;
        const std::string Numero = Linha.substr(0, DoisPontos);
        char* Fim = nullptr;
        const long Valor = std::strtol(Numero.c_str(), &Fim, 10);
        // The whole text before the colon must be a positive number: "12" passes, "12a" and "0" do
        // not.
        if (*Fim != '\0' || Valor <= 0)
            continue;
        // A number that appears twice keeps its last solution.
        Resultado[static_cast<int>(Valor)] = Linha.substr(DoisPontos + 1);
    }
    return Resultado;
}
