#include "IconeKaxo.h"

#include <QColor>
#include <QPixmap>
#include <cstring>
#include <future>

namespace {

constexpr int LadoPadrao = 20;

// A crate seen from the front: a frame of planks lit from the top left, a sunken panel of three
// boards and a diagonal brace, one nail in each corner. "." stays transparent.
constexpr const char* PadraoIcone[LadoPadrao] = {
    "....................", //
    ".kkkkkkkkkkkkkkkkkk.", //
    ".khhhhhhhhhhhhhhhlk.", //
    ".khnllllllllllllndk.", //
    ".khlllllllllllllldk.", //
    ".khllddddddddddlldk.", //
    ".khlldmmdmmdhlllldk.", //
    ".khlldmmdmmhlldlldk.", //
    ".khlldmmdmhlldmlldk.", //
    ".khlldmmdhlldmmlldk.", //
    ".khlldmmhlldmmmlldk.", //
    ".khlldmhllddmmmlldk.", //
    ".khlldhlldmdmmmlldk.", //
    ".khlldlldmmdmmmlldk.", //
    ".khlldlddmmdmmmlldk.", //
    ".khlllllllllllllldk.", //
    ".khnllllllllllllndk.", //
    ".kldddddddddddddddk.", //
    ".kkkkkkkkkkkkkkkkkk.", //
    "....................", //
};

QRgb CorDoPixel(char APixel) {
    switch (APixel) {
    case 'k':
        return qRgba(62, 38, 20, 255); // outline
    case 'h':
        return qRgba(238, 192, 122, 255); // lit edge
    case 'l':
        return qRgba(210, 152, 82, 255); // plank
    case 'm':
        return qRgba(172, 112, 54, 255); // board in the shade of the frame
    case 'd':
        return qRgba(128, 78, 34, 255); // shadow and seams
    case 'n':
        return qRgba(88, 92, 104, 255); // nail
    default:
        return qRgba(0, 0, 0, 0);
    }
}

// The images of AnteciparIconeKaxo until CriarIconeKaxo takes them. Both are called from the
// window's thread only.
std::future<QList<QImage>>& ImagensAntecipadas() {
    static std::future<QList<QImage>> Imagens;
    return Imagens;
}

QList<QImage> DesenharImagens() {
    QList<QImage> Imagens;
    for (const int Lado : TamanhosIconeKaxo())
        Imagens.append(CriarImagemIconeKaxo(Lado));
    return Imagens;
}

} // namespace

QList<int> TamanhosIconeKaxo() {
    return {16, 24, 32, 48, 64, 96, 128, 256};
}

// Each icon pixel takes the pattern pixel under its centre: hard edges at every size, where
// smooth scaling would blur the planks into brown mush at the small ones. A row of the icon is
// made once for each row of the pattern and copied where the pattern row repeats.
QImage CriarImagemIconeKaxo(int ALado) {
    QImage Imagem(ALado, ALado, QImage::Format_ARGB32);
    QList<int> Colunas(ALado);
    for (int X = 0; X < ALado; ++X)
        Colunas[X] = (2 * X + 1) * LadoPadrao / (2 * ALado);
    int FilaAnterior = -1;
    for (int Y = 0; Y < ALado; ++Y) {
        auto* Linha = reinterpret_cast<QRgb*>(Imagem.scanLine(Y));
        const int Fila = (2 * Y + 1) * LadoPadrao / (2 * ALado);
        if (Fila == FilaAnterior) {
            std::memcpy(Linha, Imagem.constScanLine(Y - 1), sizeof(QRgb) * ALado);
            continue;
        }
        for (int X = 0; X < ALado; ++X)
            Linha[X] = CorDoPixel(PadraoIcone[Fila][Colunas[X]]);
        FilaAnterior = Fila;
    }
    return Imagem;
}

QIcon CriarIconeKaxo() {
    std::future<QList<QImage>>& Antecipadas = ImagensAntecipadas();
    QList<QImage> Imagens = Antecipadas.valid() ? Antecipadas.get() : DesenharImagens();
    QIcon Icone;
    for (QImage& Imagem : Imagens) {
        // Kept as drawn, straight alpha: the window system takes an icon in that form, and Qt
        // would otherwise convert every pixel on the way in and back again on the way out.
        Icone.addPixmap(QPixmap::fromImage(std::move(Imagem), Qt::NoFormatConversion));
    }
    return Icone;
}

void AnteciparIconeKaxo() {
    // 0.4 M instructions, a tenth of what the fonts thread does before the window needs them.
    ImagensAntecipadas() = std::async(std::launch::async, DesenharImagens);
}
