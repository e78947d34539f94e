#pragma once

// Where the targets of a new level go. Mostly store rooms: the targets grow as compact patches
// of floor, each new one beside as many of the others as it can be and where the floor is
// open, so that the crates must go in in a good order. Now and then the targets are spread one
// by one over the board.

#include "TAleatorio.h"
#include "TGrelha.h"

class TDestinos {
public:
    // False when the board has too little floor for the targets. AMaiorMancha: the most
    // targets of one store room (0: four to six); now and then, whatever it says, the targets
    // are spread one by one instead.
    static bool Por(TGrelha& AGrelha, TAleatorio& AAleatorio, int AQuantos, int AMaiorMancha = 0);

    // A crate on this square could be pulled off it, with the squares around it empty: no
    // target goes where its crate could never have come from.
    static bool Puxavel(const TGrelha& AGrelha, int AQuadrado);

private:
    // Free floor within two steps: how much room a crate on this square has around it.
    static int Abertura(const TGrelha& AGrelha, int AQuadrado);
    static void CrescerMancha(TGrelha& AGrelha, TAleatorio& AAleatorio, int AQuantos);
};
