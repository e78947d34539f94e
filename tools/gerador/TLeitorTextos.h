#pragma once

// Reads level texts and solution texts from files, by the same rules as the game: a line
// that is empty or starts with ";" ends a level; a solution line is "N:letters".

#include <map>
#include <string>
#include <vector>

class TLeitorTextos {
public:
    // False when the file cannot be read.
    static bool LerFicheiro(const std::string& ACaminho, std::string& ATexto);
    static std::vector<std::vector<std::string>> Niveis(const std::string& ATexto);
    static std::map<int, std::string> Solucoes(const std::string& ATexto);

private:
    static std::vector<std::string> Linhas(const std::string& ATexto);
};
