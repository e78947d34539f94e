/*
 * Readies the view's painter with the item's font, background brush and text pen, hands it to the
 * owner's drawing function, then restores it so that no setting leaks into the next item.
 */
#include "TDelegadoNivel.h"

#include <QPainter>

TDelegadoNivel::TDelegadoNivel(QObject* ADono, TDesenharItemNivel ADesenhar)
    : QStyledItemDelegate(ADono), FDesenhar(std::move(ADesenhar)) {}

void TDelegadoNivel::paint(QPainter* APintor, const QStyleOptionViewItem& AOpcao,
                           const QModelIndex& AIndice) const {
    const bool Seleccionado = AOpcao.state.testFlag(QStyle::State_Selected);
    APintor->save();
    APintor->setFont(AOpcao.font);
    APintor->setBrush(AOpcao.palette.brush(Seleccionado ? QPalette::Highlight : QPalette::Base));
    APintor->setPen(
        AOpcao.palette.color(Seleccionado ? QPalette::HighlightedText : QPalette::Text));
    FDesenhar(*APintor, AIndice.row(), AOpcao.rect);
    APintor->restore();
}

QSize TDelegadoNivel::sizeHint(const QStyleOptionViewItem& AOpcao, const QModelIndex&) const {
    // Every row reports the same height, which the uniform item sizes set by
    // TComboBoxNivel::PrepararLista depend on.
    return {AOpcao.rect.width(), AlturaItem};
}
