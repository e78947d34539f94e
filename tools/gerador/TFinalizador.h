#pragma once

// Turns a start position found backwards into a finished level: writes its solution,
// walls in the floor the keeper never reaches, trims the board to the walls round the
// floor, and refuses the level when it breaks any bound of the collection.

#include "TCandidato.h"
#include "TMetricas.h"
#include "TNivelGerado.h"

class TFinalizador {
public:
    static bool Finalizar(const TGrelha& AGrelha, const TCandidato& ACandidato,
                          TNivelGerado& ANivel, TMetricas& AMetricas);

private:
    static bool TaparInalcancaveis(TGrelha& AGrelha, const TCandidato& ACandidato,
                                   const std::vector<std::uint8_t>& AAlcancaveis);
    static bool Recortar(const TGrelha& AGrelha, const TCandidato& ACandidato,
                         TNivelGerado& ANivel);
    static bool DesfazAlgumEmpurrao(const TGrelha& AGrelha,
                                    const std::vector<TEmpurrao>& AEmpurroes);
};
