// The program's icon: its eight sizes, transparency around the crate, and hard pixel edges.

#include "IconeKaxo.h"

#include <QSet>
#include <QtTest>

// The images are checked through the icon, as a window would get them, and in Antecipado also
// against the drawing function itself.
class TTesteIcone : public QObject {
    Q_OBJECT

private slots:
    void OitoTamanhos();
    void Imagem_data();
    void Imagem();
    void Antecipado_data();
    void Antecipado();
};

void TTesteIcone::OitoTamanhos() {
    const QList<int> Esperados = {16, 24, 32, 48, 64, 96, 128, 256};
    QCOMPARE(TamanhosIconeKaxo(), Esperados);
    QList<QSize> Tamanhos;
    for (const int Lado : Esperados) {
        Tamanhos.append(QSize(Lado, Lado));
    }
    // Lists compare element by element, so the icon must offer its sizes in ascending order too,
    // with none extra.
    QCOMPARE(CriarIconeKaxo().availableSizes(), Tamanhos);
}

void TTesteIcone::Imagem_data() {
    QTest::addColumn<int>("Lado");
    // Takes the rows from the program's own list, so a new size is tested without a change here;
    // OitoTamanhos pins the list itself.
    for (const int Lado : TamanhosIconeKaxo()) {
        QTest::newRow(qPrintable(QString::number(Lado))) << Lado;
    }
}

void TTesteIcone::Imagem() {
    QFETCH(int, Lado);
    const QImage Imagem = CriarIconeKaxo().pixmap(QSize(Lado, Lado)).toImage();
    QCOMPARE(Imagem.size(), QSize(Lado, Lado));
    QCOMPARE(Imagem.depth(), 32);
    QVERIFY(Imagem.hasAlphaChannel());
    // Opposite corners clear and the middle opaque: the crate fills the centre without reaching
    // these corners.
    QCOMPARE(qAlpha(Imagem.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(Imagem.pixel(Lado - 1, Lado - 1)), 0);
    QCOMPARE(qAlpha(Imagem.pixel(Lado / 2, Lado / 2)), 255);
    // Enlarged pixel for pixel: only the pattern's own colours, fully opaque or fully clear,
    // never a blend of two neighbours.
    QSet<QRgb> Cores;
    for (int Y = 0; Y < Lado; ++Y) {
        for (int X = 0; X < Lado; ++X) {
            const QRgb Pixel = Imagem.pixel(X, Y);
            QVERIFY(qAlpha(Pixel) == 0 || qAlpha(Pixel) == 255);
            Cores.insert(Pixel);
        }
    }
    // The clear corner already takes one of the seven values, which leaves at most six opaque
    // colours; smoothing between neighbours would add more.
    QVERIFY2(Cores.size() <= 7, qPrintable(QString::number(Cores.size())));
}

void TTesteIcone::Antecipado_data() {
    QTest::addColumn<bool>("Antecipar");
    // How many icons are made in a row; only the last one is checked.
    QTest::addColumn<int>("Vezes");
    QTest::newRow("desenhado pela janela") << false << 1;
    QTest::newRow("antecipado") << true << 1;
    // The early images are taken once; the next icon is drawn again, whole.
    QTest::newRow("segundo depois do antecipado") << true << 2;
}

void TTesteIcone::Antecipado() {
    QFETCH(bool, Antecipar);
    QFETCH(int, Vezes);
    // Must come before the first CriarIconeKaxo(), or that icon would not be the one that takes
    // the early images.
    if (Antecipar) {
        AnteciparIconeKaxo();
    }
    QIcon Icone;
    for (int Vez = 0; Vez < Vezes; ++Vez) {
        Icone = CriarIconeKaxo();
    }
    // Checked on its own because pixmap() may scale another image when a size is missing.
    QCOMPARE(Icone.availableSizes().size(), TamanhosIconeKaxo().size());
    for (const int Lado : TamanhosIconeKaxo()) {
        // Image equality includes the format, so the icon's image is brought to ARGB32 before it
        // is compared with a fresh drawing.
        const QImage Imagem =
            Icone.pixmap(QSize(Lado, Lado)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(Imagem, CriarImagemIconeKaxo(Lado));
    }
}

QTEST_MAIN(TTesteIcone)
#include "tst_icone.moc"
