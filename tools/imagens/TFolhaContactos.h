#pragma once

// A contact sheet: levels spread evenly over a collection, each painted by the game's own
// renderer in a cell of its own with its number, crates and size below it.

#include <QImage>
#include <QList>
#include <QStringList>

class TFolhaContactos {
public:
    // ANiveis: the collection's levels, level N at entry N - 1; AQuantos cells in AColunas
    // columns, the first level and the last always among them.
    static QImage Desenhar(const QList<QStringList>& ANiveis, int AQuantos, int AColunas);
    // The level numbers shown, from 1.
    static QList<int> Escolhidos(int ANiveis, int AQuantos);
};
