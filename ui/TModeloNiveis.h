#pragma once

// The items of the level list: item i stands for level i + 1 and reads as its number. The
// texts are made when the list asks for them, so that thousands of levels cost nothing
// until the list is opened and only the items in view are ever made.

#include <QAbstractListModel>

class TModeloNiveis : public QAbstractListModel {
public:
    explicit TModeloNiveis(QObject* ADono) : QAbstractListModel(ADono) {}

    // The list now holds levels 1 to AQuantidade (none for 0).
    void DefinirQuantidade(int AQuantidade);

    int rowCount(const QModelIndex& APai = QModelIndex()) const override;
    QVariant data(const QModelIndex& AIndice, int APapel = Qt::DisplayRole) const override;

private:
    int FQuantidade = 0;
};
