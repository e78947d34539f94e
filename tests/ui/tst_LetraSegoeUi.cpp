// "Segoe UI", the face every window asks for, is drawn pixel for pixel as the installed face
// that stands in for it, at the sizes the windows use: the look does not depend on how Qt
// comes to the stand-in.

#include "AmbienteJanela.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

QImage Desenho(const QFont& ALetra, const QString& ATexto) {
    QImage Imagem(260, 30, QImage::Format_RGB32);
    Imagem.fill(Qt::white);
    QPainter Pintor(&Imagem);
    Pintor.setFont(ALetra);
    Pintor.setPen(QColor(20, 36, 58));
    Pintor.drawText(Imagem.rect(), Qt::AlignLeft | Qt::AlignVCenter, ATexto);
    return Imagem;
}

QFont Letra(const QString& AFamilia, int APixels) {
    QFont Resultado(AFamilia);
    Resultado.setPixelSize(APixels);
    return Resultado;
}

} // namespace

class TTesteLetraSegoeUi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ComoOSubstituto_data();
    void ComoOSubstituto();

private:
    QString FSubstituto;
};

void TTesteLetraSegoeUi::initTestCase() {
    FSubstituto = SubstitutoSegoeUi();
    if (FSubstituto.isEmpty())
        QSKIP("No face that stands in for Segoe UI is installed (fonts-noto-core).");
}

void TTesteLetraSegoeUi::ComoOSubstituto_data() {
    QTest::addColumn<int>("Pixels");
    QTest::addColumn<QString>("Texto");
    QTest::newRow("janela") << 12 << QString("KAXO · por Quelvarino  Mín. empurrões: 0/3448");
    QTest::newRow("botões") << 13 << QString("Solução Reiniciar Novo Gravar Repor Ajuda Sair");
    QTest::newRow("números") << 13 << QString("Nível: 00:01:59 3448 150 Velocidade:");
}

void TTesteLetraSegoeUi::ComoOSubstituto() {
    QFETCH(int, Pixels);
    QFETCH(QString, Texto);
    const QFont SegoeUi = Letra(QStringLiteral("Segoe UI"), Pixels);
    QCOMPARE(QFontInfo(SegoeUi).family(), FSubstituto);
    QCOMPARE(Desenho(SegoeUi, Texto), Desenho(Letra(FSubstituto, Pixels), Texto));
}

int main(int argc, char** argv) {
    return AmbienteJanela::Executar<TTesteLetraSegoeUi>(argc, argv);
}

#include "tst_LetraSegoeUi.moc"
