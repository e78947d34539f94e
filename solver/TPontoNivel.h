// A square in the level's own coordinates: column and row from 0 at the top left,
// the way the game and its players name squares (the solver's squares are padded).
#pragma once

struct TPontoNivel {
    int Coluna = 0;
    int Linha = 0;
    bool operator==(const TPontoNivel&) const = default;
};
