#include "TPaintBox.h"

#include <QMouseEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget* ADono) : QWidget(ADono) {
    // The board covers every pixel it is given, so the background need not be cleared first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::paintEvent(QPaintEvent*) {
    QPainter Canvas(this);
    if (FAoPintar) {
        FAoPintar(Canvas);
    }
}

void TPaintBox::mousePressEvent(QMouseEvent* AEvento) {
    if (FAoRato) {
        FAoRato(*AEvento);
    }
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* AEvento) {
    if (FAoRato) {
        FAoRato(*AEvento);
    }
}
