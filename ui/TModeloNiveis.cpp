/*
 * Answers the level list from one stored count, replaced inside a model reset.
 */
#include "TModeloNiveis.h"

void TModeloNiveis::DefinirQuantidade(int AQuantidade) {
    beginResetModel();
    FQuantidade = AQuantidade;
    endResetModel();
}

int TModeloNiveis::rowCount(const QModelIndex& APai) const {
    // A valid parent is an item, which has no children.
    return APai.isValid() ? 0 : FQuantidade;
}

QVariant TModeloNiveis::data(const QModelIndex& AIndice, int APapel) const {
    // With 3 levels, row 2 reads 3 and row 3 gets nothing.
    if (!AIndice.isValid() || AIndice.row() >= FQuantidade)
        return {};
    if (APapel == Qt::DisplayRole || APapel == Qt::EditRole)
        return QString::number(AIndice.row() + 1);
    return {};
}
