// The seven tiles: pattern tiles scaled by nearest neighbour in their palettes, the wall's bricks
// and joints at several sides, and when the set is rebuilt.

#include "PadroesKaxo.h"
#include "TDesenhoKaxo.h"
#include "TNivelJogo.h"

#include <QPainter>
#include <QtTest>
#include <vector>

namespace {

// Palettes typed apart from the renderer's, so that a wrong colour there shows up here.
const QRgb Solo = qRgb(166, 202, 240), Linhas = qRgb(192, 220, 192);
// Ground and line colours come in pairs, one for plain floor and one for a target. They fill the
// first two places of a palette, so a tile moves onto a target by swapping that pair.
const QRgb SoloDestino = qRgb(160, 160, 164), LinhasDestino = qRgb(224, 224, 0);
const QRgb Pele = qRgb(255, 210, 165), Cabelo = qRgb(110, 60, 20), Camisa = qRgb(30, 110, 230),
           Calcas = qRgb(40, 40, 120), Preto = qRgb(0, 0, 0);
const QRgb Tijolo = qRgb(96, 128, 0), Junta = qRgb(0, 64, 0);

using TPaleta = std::vector<QRgb>;
using TLeitor = const QImage& (TDesenhoKaxo::*)() const;

// Builds the tile set of side ALado: a one-cell board in a square area of that side.
void Construir(TDesenhoKaxo& ADesenho, int ALado) {
    // A board of one cell makes the tile side equal to the area's side, as long as ALado lies
    // between 8 and 72, the limits the renderer puts on a side. Outside that range the tiles would
    // not have the side asked for.
    TNivelJogo Nivel;
    Nivel.Carregar({"@"});
    QImage Alvo(ALado, ALado, QImage::Format_RGB32);
    QPainter Pintor(&Alvo);
    // The image has a pixel ratio of 1, so a tile's pixel size is its logical side. What was
    // painted is thrown away; callers read the tiles kept in ADesenho.
    ADesenho.Pintar(Pintor, ALado, ALado, &Nivel);
}

// Both formats store opaque colours, so pixel() gives full alpha and can be compared directly with
// qRgb values. A format with alpha or a colour table is refused.
bool CoresDe24Bits(const QImage& AImagem) {
    return AImagem.format() == QImage::Format_RGB32 || AImagem.format() == QImage::Format_RGB888;
}

QString Cor(QRgb ACor) {
    return QString::asprintf("(%d,%d,%d)", qRed(ACor), qGreen(ACor), qBlue(ACor));
}

} // namespace

// Qt Test runs the slots in the order declared and takes a test's rows from the slot of the same
// name ending in _data. Each test makes its own renderer, so none depends on tiles another has
// built.
class TesteImagensKaxo : public QObject {
    Q_OBJECT

private slots:
    void PadroesEmCadaLado_data();
    void PadroesEmCadaLado();
    void PadroesConferemComOsDesenhos();
    void Parede_data();
    void Parede();
    void MesmoLadoGuardaNovoLadoRefaz();
};

void TesteImagensKaxo::PadroesEmCadaLado_data() {
    QTest::addColumn<int>("Lado");
    QTest::addColumn<TLeitor>("Leitor");
    // An index into the Padroes array of PadroesEmCadaLado: 0 ground, 1 crate, 2 keeper. The two
    // orders must stay in step.
    QTest::addColumn<int>("Padrao");
    QTest::addColumn<TPaleta>("Paleta");

    // A palette is listed in letter order, 'a' first. The keeper on a target differs from the
    // plain keeper in the first two entries alone, while the crate on a target changes all five.
    const struct {
        const char* Nome;
        TLeitor Leitor;
        int Padrao;
        TPaleta Paleta;
    } Imagens[] = {
        {"chao", &TDesenhoKaxo::Chao, 0, {Solo, Linhas}},
        {"destino", &TDesenhoKaxo::Destino, 0, {SoloDestino, LinhasDestino}},
        {"caixote",
         &TDesenhoKaxo::Caixote,
         1,
         {Solo, Linhas, qRgb(128, 0, 128), qRgb(255, 0, 0), qRgb(255, 255, 0)}},
        {"caixote no destino",
         &TDesenhoKaxo::CaixoteDestino,
         1,
         {SoloDestino, LinhasDestino, qRgb(0, 80, 0), qRgb(0, 200, 0), qRgb(255, 255, 255)}},
        {"jogador", &TDesenhoKaxo::Jogador, 2, {Solo, Linhas, Pele, Cabelo, Camisa, Calcas, Preto}},
        {"jogador no destino",
         &TDesenhoKaxo::JogadorDestino,
         2,
         {SoloDestino, LinhasDestino, Pele, Cabelo, Camisa, Calcas, Preto}},
    };
    // Side 8 reduces the 20-pixel pattern, 20 copies it, 32 enlarges it by a fraction and 72 is
    // the largest side. Four sides by six tiles give 24 rows.
    for (const int Lado : {8, 20, 32, 72})
        for (const auto& Imagem : Imagens)
            QTest::addRow("%s %d", Imagem.Nome, Lado)
                << Lado << Imagem.Leitor << Imagem.Padrao << Imagem.Paleta;
}

// Pixel (x, y) shows pattern pixel (x*20/side, y*20/side) in the tile's palette: enlarged,
// reduced or copied 1:1, never blended.
void TesteImagensKaxo::PadroesEmCadaLado() {
    QFETCH(int, Lado);
    QFETCH(TLeitor, Leitor);
    QFETCH(int, Padrao);
    QFETCH(TPaleta, Paleta);
    const TPadrao* Padroes[] = {&PadraoChao, &PadraoCaixote, &PadraoJogador};
    const TPadrao& Letras = *Padroes[Padrao];

    TDesenhoKaxo Desenho;
    Construir(Desenho, Lado);
    const QImage& Imagem = (Desenho.*Leitor)();
    QCOMPARE(Imagem.size(), QSize(Lado, Lado));
    QVERIFY(CoresDe24Bits(Imagem));
    for (int Y = 0; Y < Lado; ++Y)
        for (int X = 0; X < Lado; ++X) {
            // Multiplying before dividing keeps the integer scale exact: at side 32, x = 31 gives
            // 620 / 32 = 19, the last column, and at side 8, x = 3 gives 60 / 8 = 7. The result
            // stays below 20 because x is below the side.
            const char Letra = Letras[std::size_t(Y * 20 / Lado)][std::size_t(X * 20 / Lado)];
            // Letter 'a' is entry 0, 'b' entry 1 and so on. The index is not checked, so a new
            // letter in a pattern needs a colour in every palette used with it.
            const QRgb Esperada = Paleta[std::size_t(Letra - 'a')];
            // Comparing here and failing by hand lets the message name the pixel and both colours;
            // QFAIL leaves the test at the first mismatch.
            if (Imagem.pixel(X, Y) != Esperada)
                QFAIL(qPrintable(QStringLiteral("(%1,%2) é %3, devia ser %4")
                                     .arg(X)
                                     .arg(Y)
                                     .arg(Cor(Imagem.pixel(X, Y)), Cor(Esperada))));
        }
}

// A few pixels read off the drawings by eye, so that a slip in the pattern texts shows up.
void TesteImagensKaxo::PadroesConferemComOsDesenhos() {
    TDesenhoKaxo Desenho;
    // At side 20 a tile pixel is a pattern pixel, so the coordinates below can be counted straight
    // off the drawings.
    Construir(Desenho, 20);
    QCOMPARE(Desenho.Chao().pixel(0, 0), Solo);
    QCOMPARE(Desenho.Chao().pixel(1, 1), Linhas);
    QCOMPARE(Desenho.Chao().pixel(9, 7), Linhas); // innermost square
    QCOMPARE(Desenho.Chao().pixel(9, 9), Solo);   // its hollow middle
    QCOMPARE(Desenho.Caixote().pixel(9, 9), qRgb(255, 0, 0));
    QCOMPARE(Desenho.Caixote().pixel(4, 4), qRgb(255, 0, 0));
    QCOMPARE(Desenho.Caixote().pixel(7, 4), qRgb(255, 255, 0));
    QCOMPARE(Desenho.Caixote().pixel(2, 10), qRgb(128, 0, 128));
    QCOMPARE(Desenho.Jogador().pixel(8, 6), Preto); // eyes
    QCOMPARE(Desenho.Jogador().pixel(11, 6), Preto);
    QCOMPARE(Desenho.Jogador().pixel(9, 6), Pele);
    QCOMPARE(Desenho.Jogador().pixel(9, 3), Cabelo);
    QCOMPARE(Desenho.Jogador().pixel(9, 14), Calcas);
    QCOMPARE(Desenho.Jogador().pixel(5, 11), Pele); // hand
    // Same pattern as the plain keeper, so a ground pixel beside the figure shows whether the
    // target's palette was used.
    QCOMPARE(Desenho.JogadorDestino().pixel(3, 3), SoloDestino);
}

void TesteImagensKaxo::Parede_data() {
    QTest::addColumn<int>("Lado");
    QTest::addColumn<int>("Espessura");
    QTest::addColumn<QList<int>>("Fundos");      // bottom edge of each course
    QTest::addColumn<QList<int>>("JuntasPares"); // head joints of courses 0 and 2
    QTest::addColumn<QList<int>>("JuntasImpares");

    // Worked out by hand from the brick layout, not by the renderer's formulas.
    QTest::newRow("8") << 8 << 1 << QList<int>{2, 4, 6, 8} << QList<int>{1, 4} << QList<int>{3, 6};
    QTest::newRow("32") << 32 << 1 << QList<int>{8, 16, 24, 32} << QList<int>{4, 19}
                        << QList<int>{14, 27};
    // Sides 39 and 40, like 59 and 60 below, stand on either side of a change in joint thickness.
    // 39 does not divide by four, so its courses are 9, 10, 10 and 10 rows high.
    QTest::newRow("39") << 39 << 1 << QList<int>{9, 19, 29, 39} << QList<int>{5, 23}
                        << QList<int>{17, 33};
    QTest::newRow("40") << 40 << 2 << QList<int>{10, 20, 30, 40} << QList<int>{6, 24}
                        << QList<int>{18, 34};
    QTest::newRow("59") << 59 << 2 << QList<int>{14, 29, 44, 59} << QList<int>{8, 35}
                        << QList<int>{26, 50};
    QTest::newRow("60") << 60 << 3 << QList<int>{15, 30, 45, 60} << QList<int>{9, 36}
                        << QList<int>{27, 51};
    QTest::newRow("72") << 72 << 3 << QList<int>{18, 36, 54, 72} << QList<int>{10, 43}
                        << QList<int>{32, 61};
}

// Every pixel of the wall: a joint on the bed joint rows at the bottom of each course and on the
// head joint columns inside it, brick everywhere else. No joint along the top edge.
void TesteImagensKaxo::Parede() {
    QFETCH(int, Lado);
    QFETCH(int, Espessura);
    QFETCH(QList<int>, Fundos);
    QFETCH(QList<int>, JuntasPares);
    QFETCH(QList<int>, JuntasImpares);

    TDesenhoKaxo Desenho;
    Construir(Desenho, Lado);
    const QImage& Imagem = Desenho.Tijolo();
    QCOMPARE(Imagem.size(), QSize(Lado, Lado));
    QVERIFY(CoresDe24Bits(Imagem));
    for (int Y = 0; Y < Lado; ++Y) {
        int Fiada = 0;
        // Finds the course holding row Y; at side 39, row 8 is in course 0 and row 9 in course 1.
        // The search ends because the last bottom edge equals the side, which each data row must
        // respect.
        while (Y >= Fundos[Fiada])
            ++Fiada;
        // The bed joint takes the last Espessura rows of a course: at side 40, course 0 ends at 10
        // with thickness 2, so rows 8 and 9 are joint.
        const bool LinhaDeJunta = Y >= Fundos[Fiada] - Espessura;
        const QList<int>& Juntas = Fiada % 2 == 0 ? JuntasPares : JuntasImpares;
        for (int X = 0; X < Lado; ++X) {
            // A bed joint row is joint across its full width; on other rows the head joints
            // decide. At side 40 those of course 0 cover columns 6, 7, 24 and 25.
            bool EJunta = LinhaDeJunta;
            for (const int Inicio : Juntas)
                EJunta = EJunta || (X >= Inicio && X < Inicio + Espessura);
            const QRgb Esperada = EJunta ? Junta : Tijolo;
            if (Imagem.pixel(X, Y) != Esperada)
                QFAIL(qPrintable(QStringLiteral("(%1,%2) é %3, devia ser %4")
                                     .arg(X)
                                     .arg(Y)
                                     .arg(Cor(Imagem.pixel(X, Y)), Cor(Esperada))));
        }
    }
}

void TesteImagensKaxo::MesmoLadoGuardaNovoLadoRefaz() {
    const TLeitor Leitores[] = {&TDesenhoKaxo::Tijolo,         &TDesenhoKaxo::Chao,
                                &TDesenhoKaxo::Destino,        &TDesenhoKaxo::Caixote,
                                &TDesenhoKaxo::CaixoteDestino, &TDesenhoKaxo::Jogador,
                                &TDesenhoKaxo::JogadorDestino};
    TDesenhoKaxo Desenho;
    // Before the first paint there is no tile set: the side is 0 and the images are null.
    QCOMPARE(Desenho.Tamanho(), 0);
    for (const TLeitor Leitor : Leitores)
        QVERIFY((Desenho.*Leitor)().isNull());

    Construir(Desenho, 20);
    QCOMPARE(Desenho.Tamanho(), 20);
    // Keys are stored in the order of Leitores, so one index matches both. A rebuild at the same
    // side would give equal pixels, so only the cache key can show that the images were kept.
    std::vector<qint64> Chaves;
    for (const TLeitor Leitor : Leitores)
        Chaves.push_back((Desenho.*Leitor)().cacheKey());

    // The level and the target image are new here, yet the side is the same, so every tile must be
    // the one already built.
    Construir(Desenho, 20);
    for (std::size_t I = 0; I < std::size(Leitores); ++I)
        QCOMPARE((Desenho.*Leitores[I])().cacheKey(), Chaves[I]);

    // One pixel more is enough to replace all seven tiles, not just some of them.
    Construir(Desenho, 21);
    QCOMPARE(Desenho.Tamanho(), 21);
    for (std::size_t I = 0; I < std::size(Leitores); ++I) {
        QVERIFY((Desenho.*Leitores[I])().cacheKey() != Chaves[I]);
        QCOMPARE((Desenho.*Leitores[I])().size(), QSize(21, 21));
    }
}

// No GUI application is needed, since the tiles are painted on QImage and no window is opened.
QTEST_GUILESS_MAIN(TesteImagensKaxo)
#include "tst_ImagensKaxo.moc"
