#include "TLeitorColeccao.h"

#include <fstream>
#include <sstream>

namespace {
bool Separador(const std::string& ALinha) {
    return ALinha.empty() || ALinha[0] == ';' ||
           ALinha.find_first_not_of(" \t") == std::string::npos;
}
} // namespace

std::vector<TLinhasNivel> TLeitorColeccao::LerTexto(const std::string& ATexto) {
    std::vector<TLinhasNivel> Niveis;
    TLinhasNivel Actual;
    std::istringstream Entrada(ATexto);
    std::string Linha;
    while (std::getline(Entrada, Linha)) {
        if (!Linha.empty() && Linha.back() == '\r')
            Linha.pop_back();
        if (Separador(Linha)) {
            if (!Actual.empty())
                Niveis.push_back(std::move(Actual));
            Actual.clear();
            continue;
        }
        // Trailing blanks are floor outside the walls: the game's texts drop them.
        Linha.erase(Linha.find_last_not_of(" \t") + 1);
        Actual.push_back(Linha);
    }
    if (!Actual.empty())
        Niveis.push_back(std::move(Actual));
    return Niveis;
}

bool TLeitorColeccao::LerFicheiro(const std::string& ACaminho, std::vector<TLinhasNivel>& ANiveis) {
    std::ifstream Ficheiro(ACaminho, std::ios::binary);
    if (!Ficheiro)
        return false;
    std::ostringstream Texto;
    Texto << Ficheiro.rdbuf();
    ANiveis = LerTexto(Texto.str());
    return true;
}
