// Reads a collection file in the game's level format, as the game reads its own:
// lines ended by CR LF, LF or a lone CR, blanks (codes 0 to 32) at their ends
// dropped, levels separated by empty lines or by lines that begin with ";", every
// byte kept as it is (the game takes a byte above 127 as its Latin-1 character).
// The solver's tools and benchmarks share it; the game has its own reader.
#pragma once

#include <string>
#include <vector>

using TLinhasNivel = std::vector<std::string>;

class TLeitorColeccao {
public:
    static std::vector<TLinhasNivel> LerTexto(const std::string& ATexto);
    // False when the file cannot be read, or is a folder.
    static bool LerFicheiro(const std::string& ACaminho, std::vector<TLinhasNivel>& ANiveis);
};
