#pragma once

// The walls of a new level: rooms of a few squares each, joined by corridors one square
// wide, with an odd pillar in the larger rooms and most dead ends filled in. Then the
// targets: either gathered in one store room or spread over the rooms.

#include "TAleatorio.h"
#include "TGrelha.h"

#include <vector>

struct TParametrosMapa {
    int FLarguraInterior = 0;
    int FAlturaInterior = 0;
    int FChaoAlvo = 0;
    int FSalaMaxima = 5;
    // Chance, in percent, that a corridor is two squares wide.
    int FCorredorLargo = 0;
};

class TGeradorMapa {
public:
    static TGrelha Criar(TAleatorio& AAleatorio, const TParametrosMapa& AParametros);
    // False when the floor has too few squares for the targets.
    static bool PorDestinos(TGrelha& AGrelha, TAleatorio& AAleatorio, int AQuantos);

private:
    static void EscavarSala(TGrelha& AGrelha, TAleatorio& AAleatorio, const TParametrosMapa& AP);
    static void EscavarCorredor(TGrelha& AGrelha, TAleatorio& AAleatorio, int ADe, int APara,
                                bool ALargo);
    static void PorPilares(TGrelha& AGrelha, TAleatorio& AAleatorio);
    static void TaparBecos(TGrelha& AGrelha, int APassagens);
    static void CrescerBloco(const TGrelha& AGrelha, TAleatorio& AAleatorio,
                             const std::vector<int>& AChao, int ATamanho,
                             std::vector<int>& AEscolhidos);
};
