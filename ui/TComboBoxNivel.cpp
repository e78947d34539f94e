#include "TComboBoxNivel.h"

#include "TDelegadoNivel.h"

#include <QEvent>
#include <QListView>
#include <QStyleOptionComboBox>
#include <QStylePainter>

TComboBoxNivel::TComboBoxNivel(QWidget* ADono, TDesenharItemNivel ADesenhar)
    : QComboBox(ADono), FDesenhar(std::move(ADesenhar)), FModelo(new TModeloNiveis(this)) {
    setModel(FModelo);
}

void TComboBoxNivel::PrepararLista() {
    // The list's frame, view and scroll bars are half a million instructions that the first
    // board would otherwise wait for. Whatever made the list before (Qt makes it for anyone who
    // asks for the view), the items are drawn by the owner's drawing from here on.
    if (FDelegado == nullptr)
        FDelegado = new TDelegadoNivel(this, FDesenhar);
    if (itemDelegate() == FDelegado)
        return;
    setItemDelegate(FDelegado);
    // With thousands of levels the list must not measure every item to lay itself out.
    if (auto* Vista = qobject_cast<QListView*>(view())) {
        Vista->setUniformItemSizes(true);
    }
    if (FFonteAdiada) {
        FFonteAdiada = false;
        QEvent MudancaFonte(QEvent::FontChange);
        QComboBox::changeEvent(&MudancaFonte);
    }
}

void TComboBoxNivel::changeEvent(QEvent* AEvento) {
    // QComboBox hands every new font to its list, and makes the list to do so: until the list
    // is made, the font waits for it.
    if (AEvento->type() == QEvent::FontChange && FDelegado == nullptr) {
        FFonteAdiada = true;
        QWidget::changeEvent(AEvento);
        return;
    }
    QComboBox::changeEvent(AEvento);
}

void TComboBoxNivel::showPopup() {
    PrepararLista();
    QComboBox::showPopup();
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
