#pragma once

// Draws the items of the level list's drop-down at a fixed height, through the same drawing
// as the closed box, so the red or green square looks alike in both.

#include "TDesenharItemNivel.h"

#include <QStyledItemDelegate>

class TDelegadoNivel : public QStyledItemDelegate {
public:
    static constexpr int AlturaItem = 16;

    TDelegadoNivel(QObject* ADono, TDesenharItemNivel ADesenhar);

    void paint(QPainter* APintor, const QStyleOptionViewItem& AOpcao,
               const QModelIndex& AIndice) const override;
    QSize sizeHint(const QStyleOptionViewItem& AOpcao, const QModelIndex& AIndice) const override;

private:
    TDesenharItemNivel FDesenhar;
};
