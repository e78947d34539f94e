#include "GlifoSeta.h"

#include <QColor>
#include <QPixmap>

namespace {

constexpr int LadoImagem = 20;

// "x" is an arrow pixel; the ring is open at the lower left, with the head on the left pointing
// down: the anticlockwise turn of undo.
constexpr const char* PadraoSeta[LadoImagem] = {
    "....................", //
    "....................", //
    "....................", //
    "....................", //
    "..........xxx.......", //
    ".......xxxxxxxx.....", //
    "......xxxxxxxxxx....", //
    "......xxxxxxxxxxx...", //
    ".....xxxx.....xxx...", //
    ".....xxx......xxx...", //
    ".....xxx......xxxx..", //
    "..xxxxxxx.....xxx...", //
    "..xxxxxxx.....xxx...", //
    "...xxxxx....xxxxx...", //
    "....xxx...xxxxxx....", //
    ".....x....xxxxx.....", //
    "..........xxx.......", //
    "....................", //
    "....................", //
    "....................", //
};

const QColor CorFundo(255, 0, 255);
const QColor CorActiva(40, 40, 40);
const QColor CorInactiva(150, 150, 150);

void DesenharSeta(QImage& AGlifo, int AEsquerda, const QColor& ACor, bool AEspelhar) {
    for (int Y = 0; Y < LadoImagem; ++Y) {
        for (int X = 0; X < LadoImagem; ++X) {
            if (PadraoSeta[Y][X] != 'x') {
                continue;
            }
            const int Coluna = AEspelhar ? LadoImagem - 1 - X : X;
            AGlifo.setPixelColor(AEsquerda + Coluna, Y, ACor);
        }
    }
}

// One half of the glyph with every background pixel made fully transparent.
QPixmap MetadeTransparente(const QImage& AGlifo, int AEsquerda, QRgb AFundo) {
    QImage Metade = AGlifo.copy(AEsquerda, 0, LadoImagem, AGlifo.height())
                        .convertToFormat(QImage::Format_ARGB32);
    for (int Y = 0; Y < Metade.height(); ++Y) {
        auto* Linha = reinterpret_cast<QRgb*>(Metade.scanLine(Y));
        for (int X = 0; X < Metade.width(); ++X) {
            if ((Linha[X] & RGB_MASK) == (AFundo & RGB_MASK)) {
                Linha[X] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return QPixmap::fromImage(Metade);
}

} // namespace

QImage CriarGlifoSeta(bool AEspelhar) {
    QImage Glifo(2 * LadoImagem, LadoImagem, QImage::Format_RGB888);
    Glifo.fill(CorFundo);
    DesenharSeta(Glifo, 0, CorActiva, AEspelhar);
    DesenharSeta(Glifo, LadoImagem, CorInactiva, AEspelhar);
    return Glifo;
}

QIcon IconeDoGlifo(const QImage& AGlifo) {
    const QRgb Fundo = AGlifo.pixel(0, AGlifo.height() - 1);
    const QPixmap Activa = MetadeTransparente(AGlifo, 0, Fundo);
    const QPixmap Inactiva = MetadeTransparente(AGlifo, LadoImagem, Fundo);
    // Both modes and both states are given, so that no style invents a greyed picture of its own.
    QIcon Icone;
    for (const QIcon::State Estado : {QIcon::Off, QIcon::On}) {
        Icone.addPixmap(Activa, QIcon::Normal, Estado);
        Icone.addPixmap(Activa, QIcon::Active, Estado);
        Icone.addPixmap(Activa, QIcon::Selected, Estado);
        Icone.addPixmap(Inactiva, QIcon::Disabled, Estado);
    }
    return Icone;
}
