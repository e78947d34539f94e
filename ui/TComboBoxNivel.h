#pragma once

// The level list: a drop-down whose items and closed box are drawn by its owner, each item a
// red or green square with the level's number. Its items are the levels 1 to a count.

#include "TDesenharItemNivel.h"
#include "TModeloNiveis.h"

#include <QComboBox>

class TComboBoxNivel : public QComboBox {
public:
    TComboBoxNivel(QWidget* ADono, TDesenharItemNivel ADesenhar);

    // The list now holds one item per level, levels 1 to AQuantidade.
    void DefinirQuantidade(int AQuantidade);

protected:
    void paintEvent(QPaintEvent* AEvento) override;

private:
    TDesenharItemNivel FDesenhar;
    TModeloNiveis* FModelo;
};
