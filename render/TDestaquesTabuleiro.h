#pragma once

// What the extras show on the board over the level itself: the crate that the mouse has
// selected, and the crates that prove the position lost. With nothing in it, the board is
// painted exactly as it is without it.

#include <QList>
#include <QPoint>

struct TDestaquesTabuleiro {
    QPoint Seleccionado{-1, -1}; // column and row of the selected crate; (-1, -1): none
    QList<QPoint> Perdidos;      // crates drawn with the warning tint

    bool Vazio() const { return Seleccionado == QPoint(-1, -1) && Perdidos.isEmpty(); }
};
