#include "TComboBoxNivel.h"

#include "TDelegadoNivel.h"

#include <QListView>
#include <QStyleOptionComboBox>
#include <QStylePainter>

TComboBoxNivel::TComboBoxNivel(QWidget* ADono, TDesenharItemNivel ADesenhar)
    : QComboBox(ADono), FDesenhar(std::move(ADesenhar)), FModelo(new TModeloNiveis(this)) {
    setModel(FModelo);
    setItemDelegate(new TDelegadoNivel(this, FDesenhar));
    // With thousands of levels the list must not measure every item to lay itself out.
    if (auto* Vista = qobject_cast<QListView*>(view())) {
        Vista->setUniformItemSizes(true);
    }
}

void TComboBoxNivel::DefinirQuantidade(int AQuantidade) {
    FModelo->DefinirQuantidade(AQuantidade);
}

void TComboBoxNivel::paintEvent(QPaintEvent*) {
    QStylePainter Pintor(this);
    QStyleOptionComboBox Opcao;
    initStyleOption(&Opcao);
    Opcao.currentText.clear();
    Opcao.currentIcon = QIcon();
    Pintor.drawComplexControl(QStyle::CC_ComboBox, Opcao);

    const QRect Campo =
        style()->subControlRect(QStyle::CC_ComboBox, &Opcao, QStyle::SC_ComboBoxEditField, this);
    const bool Seleccionado = hasFocus();
    Pintor.setFont(font());
    Pintor.setBrush(palette().brush(Seleccionado ? QPalette::Highlight : QPalette::Base));
    Pintor.setPen(palette().color(Seleccionado ? QPalette::HighlightedText : QPalette::Text));
    FDesenhar(Pintor, currentIndex(), Campo);
}
