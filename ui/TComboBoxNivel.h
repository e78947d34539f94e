#pragma once

// The level list: a drop-down whose items and closed box are drawn by its owner, each item a
// red or green square with the level's number. Its items are the levels 1 to a count. The
// drop-down's list is made when it is first opened: the closed box needs none of it.

#include "TDesenharItemNivel.h"
#include "TModeloNiveis.h"

#include <QComboBox>

class TComboBoxNivel : public QComboBox {
public:
    TComboBoxNivel(QWidget* ADono, TDesenharItemNivel ADesenhar);

    // The list now holds one item per level, levels 1 to AQuantidade.
    void DefinirQuantidade(int AQuantidade);

    // Makes the drop-down's list, drawn by the owner's drawing, unless it is made already.
    void PrepararLista();

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* AEvento) override;
    void changeEvent(QEvent* AEvento) override;

private:
    TDesenharItemNivel FDesenhar;
    TModeloNiveis* FModelo;
    QAbstractItemDelegate* FDelegado = nullptr;
    bool FFonteAdiada = false; // a new font has not been handed to the list yet
};
