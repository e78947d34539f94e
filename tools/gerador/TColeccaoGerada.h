#pragma once

// The whole collection: level 1 as given, the others generated from one seed, on several
// threads but always assembled in level order, then made unique up to turns and mirror
// images. Also writes the level text and the solution text.

#include "TNivelGerado.h"

#include <cstdint>
#include <string>
#include <vector>

struct TOpcoesColeccao {
    std::uint64_t FSemente = 1;
    int FQuantidade = 3448;
    int FLinhas = 2;
    int FLimiteNos = 60000;
    bool FProgresso = true;
};

class TColeccaoGerada {
public:
    static std::vector<TNivelGerado> Gerar(const TOpcoesColeccao& AOpcoes,
                                           const TNivelGerado& ANivel1);

    static std::string TextoNiveis(const std::vector<TNivelGerado>& ANiveis);
    static std::string TextoSolucoes(const std::vector<TNivelGerado>& ANiveis);

    // Levels 1 to this number carry a numbered comment line in the level text.
    static constexpr int NumeradosAte = 977;
};
