#pragma once

// The level list: a drop-down whose items and closed box are drawn by its owner, each item a
// red or green square with the level's number.

#include "TDesenharItemNivel.h"

#include <QComboBox>

class TComboBoxNivel : public QComboBox {
public:
    TComboBoxNivel(QWidget* ADono, TDesenharItemNivel ADesenhar);

protected:
    void paintEvent(QPaintEvent* AEvento) override;

private:
    TDesenharItemNivel FDesenhar;
};
