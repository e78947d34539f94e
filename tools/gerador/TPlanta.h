#pragma once

// The walls of a new level, assembled from small hand-drawn pieces of 3 by 3 squares, each
// turned and mirrored at random: bits of corridor, corners of rooms, pillars, stubs of wall.
// The pieces alone make noise, so the board is then cleaned up: only the largest stretch of
// floor is kept, dead ends are walled in until none is left, and a board with a hall (a large
// open area) or too little floor is refused. What is left is rooms with pillars and corners,
// short corridors between them, and walls that the keeper has to walk round.

#include "TAleatorio.h"
#include "TGrelha.h"

struct TParametrosPlanta {
    int FBlocosLargura = 3; // pieces across; the board is three squares per piece
    int FBlocosAltura = 3;
    int FChaoMinimo = 0;    // fewest floor squares the finished board may have
    int FChaoMaximo = 1000; // and the most
    int FAbertoMaximo = 90; // the most floor, in percent, that may lie inside open 2 by 2 blocks
    // A rectangle of floor this large, either way round, is a hall rather than a room.
    int FAbertaLargura = 4;
    int FAbertaAltura = 5;
};

class TPlanta {
public:
    // False when this attempt gave no board worth keeping; the caller tries again.
    static bool Criar(TAleatorio& AAleatorio, const TParametrosPlanta& AParametros,
                      TGrelha& AGrelha);

    // Walls in, over and over, every floor square with at most one floor neighbour.
    static void TaparBecos(TGrelha& AGrelha);
    // Walls in every floor square outside the largest connected stretch of floor.
    static void GuardarMaiorRegiao(TGrelha& AGrelha);
    // True when some ALargura by AAltura rectangle, either way round, is all floor.
    static bool TemAreaAberta(const TGrelha& AGrelha, int ALargura, int AAltura);
};
