#pragma once

// A level as the generator holds it: the squares, the crates, the keeper and the stored
// solution. It can write itself as level rows and replay a solution to check it.

#include "TEmpurrao.h"
#include "TGrelha.h"

#include <string>
#include <vector>

class TNivelGerado {
public:
    TGrelha FGrelha;
    std::vector<int> FCaixotes;
    int FJogador = 0;
    std::string FSolucao;
    // Rows to write as they stand instead of the grid (level 1 is kept byte for byte).
    std::vector<std::string> FLinhasFixas;

    // Reads level rows; squares beyond a short row are walls, and a ring of wall is
    // added all round so that the grid never needs a bounds test.
    static TNivelGerado DeLinhas(const std::vector<std::string>& ALinhas);

    std::vector<std::string> Linhas() const;
    int LarguraTexto() const;
    int AlturaTexto() const;

    // Plays the letters (either case) from the start. True when every letter makes a step
    // and the level is solved exactly after the last one; the pushes made are returned.
    bool Reproduzir(const std::string& ALetras, std::vector<TEmpurrao>& AEmpurroes) const;
};
