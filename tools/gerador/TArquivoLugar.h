#pragma once

// A finished place on disk, so that the collection can be put together from places made in
// any number of runs: its number, its stretch, and its levels (the best first), each with its
// rows, its stored solution and the solver's figures.

#include "TGeradorLugar.h"

#include <string>

class TArquivoLugar {
public:
    static std::string Caminho(const std::string& APasta, int ALugar);
    // Written under another name first and then renamed, so that a stop never leaves half a file.
    static bool Escrever(const std::string& APasta, const TLugarGerado& ALugar);
    // False when the place has no finished file, or the file is not one this program wrote.
    static bool Ler(const std::string& APasta, int ALugar, TLugarGerado& ALugarLido);
};
