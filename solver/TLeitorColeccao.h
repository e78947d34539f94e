// Reads a collection file in the game's level format: levels separated by empty
// lines or by lines that begin with ";", lines ended by LF or CR LF. The solver's
// tools and benchmarks share it; the game has its own reader for its texts.
#pragma once

#include <string>
#include <vector>

using TLinhasNivel = std::vector<std::string>;

class TLeitorColeccao {
public:
    static std::vector<TLinhasNivel> LerTexto(const std::string& ATexto);
    // False when the file cannot be read.
    static bool LerFicheiro(const std::string& ACaminho, std::vector<TLinhasNivel>& ANiveis);
};
