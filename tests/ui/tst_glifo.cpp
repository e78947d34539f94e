// The undo and redo arrows: pixels of the glyph, and what a button shows with its icon.

#include "GlifoSeta.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

namespace {

// The glyph has no alpha channel, so this colour marks its background; IconeDoGlifo has to turn it
// transparent.
const QColor Fucsia(255, 0, 255);
// Arrow colour of the left half, the image for an enabled button; Clara is that of the right half,
// for a disabled one.
const QColor Escura(40, 40, 40);
const QColor Clara(150, 150, 150);

// Columns of row Y painted in AColor, left to right.
QList<int> ColunasDaCor(const QImage& AImagem, int AY, const QColor& ACor) {
    // Compares exact colours, so a pixel blended by scaling or smoothing is not counted.
    QList<int> Colunas;
    for (int X = 0; X < AImagem.width(); ++X) {
        if (AImagem.pixelColor(X, AY) == ACor) {
            Colunas.append(X);
        }
    }
    return Colunas;
}

// Goes row by row and stops at the first one that holds the colour.
bool TemCor(const QImage& AImagem, const QColor& ACor) {
    for (int Y = 0; Y < AImagem.height(); ++Y) {
        if (!ColunasDaCor(AImagem, Y, ACor).isEmpty()) {
            return true;
        }
    }
    return false;
}

} // namespace

class TTesteGlifo : public QObject {
    Q_OBJECT

private slots:
    void FormatoDoGlifo_data();
    void FormatoDoGlifo();
    void TopoDaSeta_data();
    void TopoDaSeta();
    void MetadesDiferemSoNaCor_data();
    void MetadesDiferemSoNaCor();
    void EspelhoDentroDeCadaMetade();
    void IconeTemAsDuasImagens_data();
    void IconeTemAsDuasImagens();
    void BotaoDesenhaAImagemCerta_data();
    void BotaoDesenhaAImagemCerta();
};

void TTesteGlifo::FormatoDoGlifo_data() {
    QTest::addColumn<bool>("Espelhar");
    QTest::newRow("anular") << false;
    QTest::newRow("refazer") << true;
}

void TTesteGlifo::FormatoDoGlifo() {
    QFETCH(bool, Espelhar);
    const QImage Glifo = CriarGlifoSeta(Espelhar);
    // Two images of 20 by 20 side by side: columns 0 to 19 and 20 to 39.
    QCOMPARE(Glifo.size(), QSize(40, 20));
    QCOMPARE(Glifo.format(), QImage::Format_RGB888);
    QCOMPARE(Glifo.pixelColor(0, 19), Fucsia);
    // Every pixel is background or one of the two arrow colours, and each half holds one colour.
    int Escuros = 0;
    int Claros = 0;
    for (int Y = 0; Y < 20; ++Y) {
        for (int X = 0; X < 40; ++X) {
            const QColor Cor = Glifo.pixelColor(X, Y);
            if (Cor == Fucsia) {
                continue;
            }
            // Not background, so it must be exactly the colour of its half: column 12 dark, column
            // 32 light.
            QCOMPARE(Cor, X < 20 ? Escura : Clara);
            ++(X < 20 ? Escuros : Claros);
        }
    }
    // Without this an empty glyph would pass, as 0 light pixels equal 0 dark ones.
    QVERIFY(Escuros > 0);
    QCOMPARE(Claros, Escuros);
}

void TTesteGlifo::TopoDaSeta_data() {
    QTest::addColumn<bool>("Espelhar");
    QTest::addColumn<QList<int>>("Escuras");
    QTest::addColumn<QList<int>>("Claras");
    // The light columns are the dark ones plus 20, and the mirrored row follows from 19 - X: 10,
    // 11, 12 become 9, 8, 7, listed from left to right.
    QTest::newRow("anular") << false << QList<int>{10, 11, 12} << QList<int>{30, 31, 32};
    QTest::newRow("refazer") << true << QList<int>{7, 8, 9} << QList<int>{27, 28, 29};
}

void TTesteGlifo::TopoDaSeta() {
    QFETCH(bool, Espelhar);
    QFETCH(QList<int>, Escuras);
    QFETCH(QList<int>, Claras);
    const QImage Glifo = CriarGlifoSeta(Espelhar);
    // Rows 0 to 3 are all background, which makes row 4 the top of the arrow.
    for (int Y = 0; Y < 4; ++Y) {
        QCOMPARE(ColunasDaCor(Glifo, Y, Fucsia).size(), 40);
    }
    QCOMPARE(ColunasDaCor(Glifo, 4, Escura), Escuras);
    QCOMPARE(ColunasDaCor(Glifo, 4, Clara), Claras);
}

void TTesteGlifo::MetadesDiferemSoNaCor_data() {
    FormatoDoGlifo_data();
}

void TTesteGlifo::MetadesDiferemSoNaCor() {
    QFETCH(bool, Espelhar);
    const QImage Glifo = CriarGlifoSeta(Espelhar);
    for (int Y = 0; Y < 20; ++Y) {
        for (int X = 0; X < 20; ++X) {
            // Only arrow or background is compared here, between X and 20 + X; the colours
            // themselves are checked in FormatoDoGlifo.
            const bool SetaEsquerda = Glifo.pixelColor(X, Y) != Fucsia;
            const bool SetaDireita = Glifo.pixelColor(20 + X, Y) != Fucsia;
            QCOMPARE(SetaDireita, SetaEsquerda);
        }
    }
}

void TTesteGlifo::EspelhoDentroDeCadaMetade() {
    const QImage Anular = CriarGlifoSeta(false);
    const QImage Refazer = CriarGlifoSeta(true);
    for (int Y = 0; Y < 20; ++Y) {
        for (int X = 0; X < 20; ++X) {
            // Each half is mirrored about its own middle, so the dark image stays on the left:
            // column 10 goes to 9, and in the right half 30 goes to 29. Mirroring the whole glyph
            // would swap the two halves.
            QCOMPARE(Refazer.pixelColor(19 - X, Y), Anular.pixelColor(X, Y));
            QCOMPARE(Refazer.pixelColor(39 - X, Y), Anular.pixelColor(20 + X, Y));
        }
    }
}

void TTesteGlifo::IconeTemAsDuasImagens_data() {
    QTest::addColumn<int>("Modo");
    QTest::addColumn<int>("Estado");
    // Half of the glyph the icon must show: 0 the dark one, 1 the light one. On and Off give the
    // same image; only the disabled mode changes it.
    QTest::addColumn<int>("Metade");
    QTest::newRow("normal") << int(QIcon::Normal) << int(QIcon::Off) << 0;
    QTest::newRow("normal ligado") << int(QIcon::Normal) << int(QIcon::On) << 0;
    QTest::newRow("activo") << int(QIcon::Active) << int(QIcon::Off) << 0;
    QTest::newRow("inactivo") << int(QIcon::Disabled) << int(QIcon::Off) << 1;
    QTest::newRow("inactivo ligado") << int(QIcon::Disabled) << int(QIcon::On) << 1;
}

void TTesteGlifo::IconeTemAsDuasImagens() {
    QFETCH(int, Modo);
    QFETCH(int, Estado);
    QFETCH(int, Metade);
    const QImage Glifo = CriarGlifoSeta(true);
    // Asked for at its own size so that nothing is scaled, then converted to plain ARGB so that
    // the colours can be compared exactly.
    const QImage Imagem = IconeDoGlifo(Glifo)
                              .pixmap(QSize(20, 20), QIcon::Mode(Modo), QIcon::State(Estado))
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(Imagem.size(), QSize(20, 20));
    for (int Y = 0; Y < 20; ++Y) {
        for (int X = 0; X < 20; ++X) {
            // With Metade 1, column 7 of the icon comes from column 27 of the glyph.
            const QColor Origem = Glifo.pixelColor(20 * Metade + X, Y);
            const QColor Destino = Imagem.pixelColor(X, Y);
            if (Origem == Fucsia) {
                // Only the alpha matters, since the colour of a fully clear pixel is never seen.
                QCOMPARE(Destino.alpha(), 0);
            } else {
                // The glyph gives opaque colours, so this also requires an alpha of 255.
                QCOMPARE(Destino, Origem);
            }
        }
    }
}

void TTesteGlifo::BotaoDesenhaAImagemCerta_data() {
    QTest::addColumn<bool>("Activo");
    // Vista must appear somewhere in the drawn button and Ausente nowhere.
    QTest::addColumn<QColor>("Vista");
    QTest::addColumn<QColor>("Ausente");
    QTest::newRow("activo") << true << Escura << Clara;
    QTest::newRow("inactivo") << false << Clara << Escura;
}

void TTesteGlifo::BotaoDesenhaAImagemCerta() {
    QFETCH(bool, Activo);
    QFETCH(QColor, Vista);
    QFETCH(QColor, Ausente);
    QPushButton Botao;
    Botao.setIcon(IconeDoGlifo(CriarGlifoSeta(false)));
    // The same size as the images: scaling would blend the colours, and TemCor looks for exact
    // ones.
    Botao.setIconSize(QSize(20, 20));
    Botao.resize(30, 30);
    Botao.setEnabled(Activo);
    // grab() renders the button without showing it.
    const QImage Imagem = Botao.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(TemCor(Imagem, Vista));
    // The whole button is searched, frame included, so this also needs a style that does not draw
    // with exactly that colour.
    QVERIFY(!TemCor(Imagem, Ausente));
    QVERIFY(!TemCor(Imagem, Fucsia));
}

// Pixmaps and widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TTesteGlifo)
#include "tst_glifo.moc"
