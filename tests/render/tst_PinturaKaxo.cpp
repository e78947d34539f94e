// Painting a board: tile side, centring and background alignment checked on the painted image,
// the tile chosen for each kind of cell, empty areas, resizing, and screens with a pixel ratio.

#include "TDesenhoKaxo.h"
#include "TNivelJogo.h"

#include <QPainter>
#include <QtTest>
#include <cmath>

namespace {

using TLeitor = const QImage& (TDesenhoKaxo::*)() const;

// A colour no tile uses, to see which pixels a paint has touched.
const QRgb Sentinela = qRgb(255, 0, 255);

// Geometry of a paint in the image's own pixels: tile side, board corner, background start.
struct TGeometria {
    int T, OX, OY, X0, Y0;
};

// A walled board of AColunas x ALinhas with, on row 1, the keeper, a crate, a target and a crate
// on a target, and one inner wall on row 2: every kind of cell appears.
QStringList Tabuleiro(int AColunas, int ALinhas) {
    QStringList Linhas;
    for (int Y = 0; Y < ALinhas; ++Y) {
        QString Linha(AColunas, QLatin1Char(' '));
        for (int X = 0; X < AColunas; ++X)
            if (X == 0 || Y == 0 || X == AColunas - 1 || Y == ALinhas - 1)
                Linha[X] = QLatin1Char('#');
        Linhas << Linha;
    }
    Linhas[1].replace(1, 4, QStringLiteral("@$.*"));
    Linhas[2][2] = QLatin1Char('#');
    return Linhas;
}

QImage NovaImagem(QSize ATamanho, qreal ARazao = 1) {
    QImage Imagem(ATamanho, QImage::Format_RGB32);
    Imagem.fill(Sentinela);
    Imagem.setDevicePixelRatio(ARazao);
    return Imagem;
}

void PintarEm(QImage& AImagem, TDesenhoKaxo& ADesenho, int ALargura, int AAltura,
              const TNivelJogo* ANivel, const TDestaquesTabuleiro* ADestaques = nullptr) {
    QPainter Pintor(&AImagem);
    ADesenho.Pintar(Pintor, ALargura, AAltura, ANivel, ADestaques);
}

// What happens to the level between PrepararAntes and the paint.
enum TMudanca { mNenhuma, mJogador, mEmpurrao, mSeleccao, mOutroNivel };

void Mudar(TMudanca AMudanca, TNivelJogo& ANivel, TDestaquesTabuleiro& ADestaques) {
    switch (AMudanca) {
    case mNenhuma:
        break;
    case mJogador:
        QVERIFY(ANivel.Mover(dirBaixo));
        break;
    case mEmpurrao:
        QVERIFY(ANivel.Mover(dirDireita));
        break;
    case mSeleccao:
        ADestaques.Seleccionado = QPoint(2, 1);
        break;
    case mOutroNivel: {
        // Of the same size: the keeper and the crate beside him change places.
        QStringList Linhas = Tabuleiro(24, 19);
        Linhas[1].replace(1, 2, QStringLiteral("$@"));
        ANivel.Carregar(Linhas);
        break;
    }
    }
}

const QImage& ImagemEsperada(const TDesenhoKaxo& ADesenho, const TNivelJogo& ANivel, int X, int Y) {
    const bool NoDestino = ANivel.Celula(X, Y) == cDestino;
    if (X == ANivel.JogadorX() && Y == ANivel.JogadorY())
        return NoDestino ? ADesenho.JogadorDestino() : ADesenho.Jogador();
    if (ANivel.TemCaixote(X, Y))
        return NoDestino ? ADesenho.CaixoteDestino() : ADesenho.Caixote();
    return NoDestino ? ADesenho.Destino() : ADesenho.Chao();
}

int DivisaoInferior(int A, int B) {
    return A >= 0 ? A / B : -((-A + B - 1) / B);
}

// What each pixel of the image must be: the sentinel outside the area; inside, the tile of a
// non-wall cell under it, otherwise the wall texture repeated from (X0, Y0).
QImage Esperada(const TDesenhoKaxo& ADesenho, const TNivelJogo* ANivel, QSize AImagem, QSize AArea,
                TGeometria G) {
    QImage Resultado(AImagem, QImage::Format_RGB32);
    Resultado.fill(Sentinela);
    for (int PY = 0; PY < AArea.height(); ++PY)
        for (int PX = 0; PX < AArea.width(); ++PX) {
            const int CX = DivisaoInferior(PX - G.OX, G.T);
            const int CY = DivisaoInferior(PY - G.OY, G.T);
            const bool NaCelula = ANivel && CX >= 0 && CY >= 0 && CX < ANivel->Largura() &&
                                  CY < ANivel->Altura() && ANivel->Celula(CX, CY) != cParede;
            const QRgb Cor = NaCelula
                                 ? ImagemEsperada(ADesenho, *ANivel, CX, CY)
                                       .pixel(PX - G.OX - CX * G.T, PY - G.OY - CY * G.T)
                                 : ADesenho.Tijolo().pixel((PX - G.X0) % G.T, (PY - G.Y0) % G.T);
            Resultado.setPixel(PX, PY, Cor);
        }
    return Resultado;
}

// Empty when the images agree, else the first pixel that differs.
QString Diferenca(const QImage& AObtida, const QImage& AEsperada) {
    if (AObtida.size() != AEsperada.size())
        return QStringLiteral("tamanhos diferentes");
    for (int Y = 0; Y < AObtida.height(); ++Y)
        for (int X = 0; X < AObtida.width(); ++X)
            if (AObtida.pixel(X, Y) != AEsperada.pixel(X, Y))
                return QStringLiteral("pixel (%1,%2): %3 em vez de %4")
                    .arg(X)
                    .arg(Y)
                    .arg(AObtida.pixel(X, Y), 8, 16)
                    .arg(AEsperada.pixel(X, Y), 8, 16);
    return {};
}

} // namespace

Q_DECLARE_METATYPE(TGeometria)

class TestePinturaKaxo : public QObject {
    Q_OBJECT

private slots:
    void Geometria_data();
    void Geometria();
    void AreaVaziaNaoToca_data();
    void AreaVaziaNaoToca();
    void ImagemDeCadaCelula_data();
    void ImagemDeCadaCelula();
    void RedimensionarSoRefazComNovoLado();
    void RazaoDois();
    void RazaoFraccionariaCobreAArea();
    void PrepararAntes_data();
    void PrepararAntes();
    void PrepararAntesParaOutraAreaGuardaOsLadrilhos();
};

void TestePinturaKaxo::Geometria_data() {
    QTest::addColumn<QSize>("Area");
    QTest::addColumn<QSize>("Tabuleiro"); // (-1, -1): no level at all
    QTest::addColumn<TGeometria>("G");

    QTest::newRow("24x19 em 928x647")
        << QSize(928, 647) << QSize(24, 19) << TGeometria{34, 56, 0, -12, 0};
    QTest::newRow("7x7 em 928x647, lado limitado a 72")
        << QSize(928, 647) << QSize(7, 7) << TGeometria{72, 212, 71, -4, -1};
    QTest::newRow("24x19 em 100x50, lado elevado a 8, cortado")
        << QSize(100, 50) << QSize(24, 19) << TGeometria{8, 0, 0, 0, 0};
    QTest::newRow("tabuleiro enche a area")
        << QSize(200, 100) << QSize(10, 5) << TGeometria{20, 0, 0, 0, 0};
    QTest::newRow("alto e estreito")
        << QSize(300, 200) << QSize(6, 9) << TGeometria{22, 84, 1, -4, -21};
    QTest::newRow("sem nivel") << QSize(300, 200) << QSize(-1, -1) << TGeometria{32, 0, 0, 0, 0};
    QTest::newRow("nivel vazio") << QSize(300, 200) << QSize(0, 0) << TGeometria{32, 0, 0, 0, 0};
}

// The area is painted whole, the rest of the image is left alone, each cell's tile starts at
// (OX + T*X, OY + T*Y) and the wall texture runs from (X0, Y0) under everything else.
void TestePinturaKaxo::Geometria() {
    QFETCH(QSize, Area);
    QFETCH(QSize, Tabuleiro);
    QFETCH(TGeometria, G);

    TNivelJogo Nivel;
    if (Tabuleiro.width() > 0)
        Nivel.Carregar(::Tabuleiro(Tabuleiro.width(), Tabuleiro.height()));
    const TNivelJogo* Mostrado = Tabuleiro.width() < 0 ? nullptr : &Nivel;

    TDesenhoKaxo Desenho;
    QImage Imagem = NovaImagem(Area + QSize(7, 5));
    PintarEm(Imagem, Desenho, Area.width(), Area.height(), Mostrado);

    QCOMPARE(Desenho.Tamanho(), G.T);
    QCOMPARE(Desenho.Tijolo().size(), QSize(G.T, G.T));
    QCOMPARE(Desenho.Buffer().size(), Area);
    const QString Erro = Diferenca(Imagem, Esperada(Desenho, Mostrado, Imagem.size(), Area, G));
    QVERIFY2(Erro.isEmpty(), qPrintable(Erro));
}

void TestePinturaKaxo::AreaVaziaNaoToca_data() {
    QTest::addColumn<QSize>("Area");
    QTest::newRow("largura 0") << QSize(0, 50);
    QTest::newRow("altura 0") << QSize(50, 0);
    QTest::newRow("largura negativa") << QSize(-3, 50);
}

// Neither the image nor the renderer changes: not on a fresh renderer, not after a paint.
void TestePinturaKaxo::AreaVaziaNaoToca() {
    QFETCH(QSize, Area);
    TNivelJogo Nivel;
    Nivel.Carregar(Tabuleiro(7, 7));
    TDesenhoKaxo Desenho;

    QImage Imagem = NovaImagem(QSize(60, 60));
    PintarEm(Imagem, Desenho, Area.width(), Area.height(), &Nivel);
    QCOMPARE(Desenho.Tamanho(), 0);
    QVERIFY(Desenho.Tijolo().isNull());
    QCOMPARE(Diferenca(Imagem, NovaImagem(QSize(60, 60))), QString());

    PintarEm(Imagem, Desenho, 56, 56, &Nivel);
    const QImage Antes = Imagem.copy();
    const qint64 Chave = Desenho.Chao().cacheKey();
    PintarEm(Imagem, Desenho, Area.width(), Area.height(), &Nivel);
    QCOMPARE(Desenho.Tamanho(), 8);
    QCOMPARE(Desenho.Chao().cacheKey(), Chave);
    QCOMPARE(Desenho.Buffer().size(), QSize(56, 56));
    QCOMPARE(Diferenca(Imagem, Antes), QString());
}

void TestePinturaKaxo::ImagemDeCadaCelula_data() {
    QTest::addColumn<QString>("Linha");
    QTest::addColumn<int>("X");
    QTest::addColumn<TLeitor>("Leitor");

    QTest::newRow("jogador no destino") << "+" << 0 << &TDesenhoKaxo::JogadorDestino;
    QTest::newRow("jogador") << "@" << 0 << &TDesenhoKaxo::Jogador;
    QTest::newRow("caixote no destino") << "@*" << 1 << &TDesenhoKaxo::CaixoteDestino;
    QTest::newRow("caixote") << "@$" << 1 << &TDesenhoKaxo::Caixote;
    QTest::newRow("destino") << "@." << 1 << &TDesenhoKaxo::Destino;
    QTest::newRow("chao") << "@ " << 1 << &TDesenhoKaxo::Chao;
    QTest::newRow("outro caracter e chao") << "@-" << 1 << &TDesenhoKaxo::Chao;
    QTest::newRow("parede") << "@#" << 1 << &TDesenhoKaxo::Tijolo;
    // Without a keeper character the keeper stands at (0, 0), whatever lies there.
    QTest::newRow("jogador sobre caixote") << "$" << 0 << &TDesenhoKaxo::Jogador;
    QTest::newRow("jogador sobre caixote no destino") << "*" << 0 << &TDesenhoKaxo::JogadorDestino;
    QTest::newRow("parede sob o jogador") << "#" << 0 << &TDesenhoKaxo::Tijolo;
}

void TestePinturaKaxo::ImagemDeCadaCelula() {
    QFETCH(QString, Linha);
    QFETCH(int, X);
    QFETCH(TLeitor, Leitor);

    TNivelJogo Nivel;
    Nivel.Carregar({Linha});
    TDesenhoKaxo Desenho;
    QImage Imagem = NovaImagem(QSize(20 * int(Linha.size()), 20));
    PintarEm(Imagem, Desenho, Imagem.width(), 20, &Nivel);
    QCOMPARE(Desenho.Tamanho(), 20);
    QCOMPARE(Diferenca(Imagem.copy(20 * X, 0, 20, 20), (Desenho.*Leitor)()), QString());
}

void TestePinturaKaxo::RedimensionarSoRefazComNovoLado() {
    TNivelJogo Nivel;
    Nivel.Carregar(Tabuleiro(24, 19));
    TDesenhoKaxo Desenho;
    QImage Imagem = NovaImagem(QSize(940, 660));

    PintarEm(Imagem, Desenho, 928, 647, &Nivel);
    const qint64 Chave = Desenho.Tijolo().cacheKey();
    PintarEm(Imagem, Desenho, 930, 650, &Nivel); // still 34: min(38, 34)
    QCOMPARE(Desenho.Buffer().size(), QSize(930, 650));
    QCOMPARE(Desenho.Tamanho(), 34);
    QCOMPARE(Desenho.Tijolo().cacheKey(), Chave);

    Imagem = NovaImagem(QSize(940, 660));
    PintarEm(Imagem, Desenho, 928, 600, &Nivel); // 600 / 19 = 31
    QCOMPARE(Desenho.Tamanho(), 31);
    QCOMPARE(Desenho.Tijolo().size(), QSize(31, 31));
    QVERIFY(Desenho.Tijolo().cacheKey() != Chave);
    const QString Erro = Diferenca(Imagem, Esperada(Desenho, &Nivel, Imagem.size(), QSize(928, 600),
                                                    TGeometria{31, 92, 5, -1, -26}));
    QVERIFY2(Erro.isEmpty(), qPrintable(Erro));
}

// At ratio 2 the logical geometry is that of ratio 1, while the tiles and the picture are
// built at device pixels: the same tiles as a side of 68 at ratio 1, nothing scaled up.
void TestePinturaKaxo::RazaoDois() {
    TNivelJogo Nivel;
    Nivel.Carregar(Tabuleiro(24, 19));
    TDesenhoKaxo Desenho;
    QImage Imagem = NovaImagem(QSize(2 * 935, 2 * 650), 2);
    PintarEm(Imagem, Desenho, 928, 647, &Nivel);

    QCOMPARE(Desenho.Tamanho(), 34);
    QCOMPARE(Desenho.Razao(), 2.0);
    QCOMPARE(Desenho.Buffer().size(), QSize(1856, 1294));

    TNivelJogo UmaCelula;
    UmaCelula.Carregar({"@"});
    TDesenhoKaxo Nitido;
    QImage Unico = NovaImagem(QSize(68, 68));
    PintarEm(Unico, Nitido, 68, 68, &UmaCelula);
    QCOMPARE(Nitido.Tamanho(), 68);
    const TLeitor Leitores[] = {&TDesenhoKaxo::Tijolo,         &TDesenhoKaxo::Chao,
                                &TDesenhoKaxo::Destino,        &TDesenhoKaxo::Caixote,
                                &TDesenhoKaxo::CaixoteDestino, &TDesenhoKaxo::Jogador,
                                &TDesenhoKaxo::JogadorDestino};
    for (const TLeitor Leitor : Leitores)
        QCOMPARE(Diferenca((Desenho.*Leitor)(), (Nitido.*Leitor)()), QString());

    const QString Erro =
        Diferenca(Imagem, Esperada(Desenho, &Nivel, Imagem.size(), QSize(1856, 1294),
                                   TGeometria{68, 112, 0, -24, 0}));
    QVERIFY2(Erro.isEmpty(), qPrintable(Erro));

    // Back on a plain screen the set is built again at the logical side.
    QImage Simples = NovaImagem(QSize(928, 647));
    PintarEm(Simples, Desenho, 928, 647, &Nivel);
    QCOMPARE(Desenho.Tamanho(), 34);
    QCOMPARE(Desenho.Tijolo().size(), QSize(34, 34));
}

// At 1.5 the picture still reaches the device pixel for pixel and covers the whole area.
void TestePinturaKaxo::RazaoFraccionariaCobreAArea() {
    TNivelJogo Nivel;
    Nivel.Carregar(Tabuleiro(7, 7));
    TDesenhoKaxo Desenho;
    QImage Imagem = NovaImagem(QSize(150, 90), 1.5);
    PintarEm(Imagem, Desenho, 100, 60, &Nivel);

    QCOMPARE(Desenho.Tamanho(), 8);
    QCOMPARE(Desenho.Tijolo().size(), QSize(12, 12));
    QCOMPARE(Desenho.Buffer().size(), QSize(150, 90));
    QImage Copia = Imagem.copy();
    Copia.setDevicePixelRatio(1);
    QImage Buffer = Desenho.Buffer().copy();
    Buffer.setDevicePixelRatio(1);
    QCOMPARE(Diferenca(Copia, Buffer), QString());
    // The board's corner is (22, 2) logical, (33, 3) in device pixels: the keeper's tile at
    // cell (1, 1) starts one device tile further on.
    QCOMPARE(Diferenca(Copia.copy(33 + 12, 3 + 12, 12, 12), Desenho.Jogador()), QString());
}

void TestePinturaKaxo::PrepararAntes_data() {
    QTest::addColumn<QSize>("AreaAntes");
    QTest::addColumn<qreal>("RazaoAntes");
    QTest::addColumn<qreal>("Razao");
    QTest::addColumn<int>("Mudanca");
    QTest::newRow("a mesma area e razao") << QSize(928, 647) << 1.0 << 1.0 << int(mNenhuma);
    QTest::newRow("razao dois") << QSize(928, 647) << 2.0 << 2.0 << int(mNenhuma);
    // Tiles built for something else are left, and the paint builds its own.
    QTest::newRow("outra razao") << QSize(928, 647) << 2.0 << 1.0 << int(mNenhuma);
    QTest::newRow("outra area") << QSize(464, 320) << 1.0 << 1.0 << int(mNenhuma);
    QTest::newRow("area vazia") << QSize(0, 0) << 1.0 << 1.0 << int(mNenhuma);
    // The picture begun ahead shows the level as it was then: the paint shows it as it is.
    QTest::newRow("o jogador mexeu-se") << QSize(928, 647) << 1.0 << 1.0 << int(mJogador);
    QTest::newRow("um caixote empurrado") << QSize(928, 647) << 1.0 << 1.0 << int(mEmpurrao);
    QTest::newRow("um caixote seleccionado") << QSize(928, 647) << 1.0 << 1.0 << int(mSeleccao);
    QTest::newRow("outro nivel do mesmo tamanho")
        << QSize(928, 647) << 2.0 << 2.0 << int(mOutroNivel);
}

// What is begun ahead changes nothing of what the paint shows, or of the tiles it leaves.
void TestePinturaKaxo::PrepararAntes() {
    QFETCH(QSize, AreaAntes);
    QFETCH(qreal, RazaoAntes);
    QFETCH(qreal, Razao);
    QFETCH(int, Mudanca);
    TNivelJogo Nivel;
    Nivel.Carregar(Tabuleiro(24, 19));
    TDestaquesTabuleiro Destaques;
    const QSize Imagem = QSize(928, 647) * Razao;

    TDesenhoKaxo Antecipado;
    Antecipado.PrepararAntes(AreaAntes.width(), AreaAntes.height(), &Nivel, RazaoAntes);
    QCOMPARE(Antecipado.Tamanho(), 0);
    QVERIFY(Antecipado.Tijolo().isNull());
    Mudar(TMudanca(Mudanca), Nivel, Destaques);
    QImage Pintada = NovaImagem(Imagem, Razao);
    PintarEm(Pintada, Antecipado, 928, 647, &Nivel, &Destaques);

    TDesenhoKaxo Simples;
    QImage Esperada = NovaImagem(Imagem, Razao);
    PintarEm(Esperada, Simples, 928, 647, &Nivel, &Destaques);

    QCOMPARE(Diferenca(Pintada, Esperada), QString());
    QCOMPARE(Diferenca(Antecipado.Buffer(), Simples.Buffer()), QString());
    QCOMPARE(Antecipado.Tamanho(), Simples.Tamanho());
    QCOMPARE(Antecipado.Razao(), Simples.Razao());
    const TLeitor Leitores[] = {&TDesenhoKaxo::Tijolo,
                                &TDesenhoKaxo::Chao,
                                &TDesenhoKaxo::Destino,
                                &TDesenhoKaxo::Caixote,
                                &TDesenhoKaxo::CaixoteDestino,
                                &TDesenhoKaxo::Jogador,
                                &TDesenhoKaxo::JogadorDestino,
                                &TDesenhoKaxo::CaixoteSeleccionado,
                                &TDesenhoKaxo::CaixoteDestinoSeleccionado,
                                &TDesenhoKaxo::CaixotePerdido,
                                &TDesenhoKaxo::CaixoteDestinoPerdido};
    for (const TLeitor Leitor : Leitores)
        QCOMPARE(Diferenca((Antecipado.*Leitor)(), (Simples.*Leitor)()), QString());
}

// Tiles begun for another area do not replace those that already fit the paint.
void TestePinturaKaxo::PrepararAntesParaOutraAreaGuardaOsLadrilhos() {
    TNivelJogo Nivel;
    Nivel.Carregar(Tabuleiro(24, 19));
    TDesenhoKaxo Desenho;
    QImage Imagem = NovaImagem(QSize(928, 647));
    PintarEm(Imagem, Desenho, 928, 647, &Nivel);
    const qint64 Chave = Desenho.Tijolo().cacheKey();

    Desenho.PrepararAntes(464, 320, &Nivel, 1);
    PintarEm(Imagem, Desenho, 928, 647, &Nivel);
    QCOMPARE(Desenho.Tamanho(), 34);
    QCOMPARE(Desenho.Tijolo().cacheKey(), Chave);
}

QTEST_GUILESS_MAIN(TestePinturaKaxo)
#include "tst_PinturaKaxo.moc"
