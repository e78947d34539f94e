// The mouse's plans, replayed through the game's own rules: the keeper's walks, and one crate
// carried by the fewest pushes, then the fewest steps, with every other crate left in place.

#include "NiveisTeste.h"
#include "TNivelJogo.h"
#include "TPlaneador.h"

#include <QPoint>
#include <QTest>
#include <algorithm>

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {
// The level after the letters, each of which the game must accept, and its history must be the
// letters exactly: walks in lower case, pushes in upper case.
bool Jogar(const std::vector<std::string>& ALinhas, const std::string& ALetras,
           TNivelJogo& ANivel) {
    QStringList Linhas;
    for (const std::string& Linha : ALinhas)
        Linhas << QString::fromStdString(Linha);
    ANivel.Carregar(Linhas);
    for (const char Letra : ALetras)
        if (!ANivel.AplicarLetra(QLatin1Char(Letra)))
            return false;
    return ANivel.Historico() == QString::fromStdString(ALetras);
}

QList<QPoint> Caixotes(const TNivelJogo& ANivel) {
    QList<QPoint> Resultado;
    for (int Y = 0; Y < ANivel.Altura(); ++Y)
        for (int X = 0; X < ANivel.Largura(); ++X)
            if (ANivel.TemCaixote(X, Y))
                Resultado << QPoint(X, Y);
    return Resultado;
}

const std::vector<std::string> Sala =
    Nivel({"########", "#      #", "# $  # #", "#    @ #", "#   .  #", "########"});
const std::vector<std::string> Corredor = Nivel({"########", "#@$ $ .#", "########"});
} // namespace

class TTestePlaneador : public QObject {
    Q_OBJECT

private slots:
    void Caminhar_data();
    void Caminhar();
    void Empurrar_data();
    void Empurrar();
};

void TTestePlaneador::Caminhar_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<QPoint>("Para");
    QTest::addColumn<int>("Passos"); // -1: no walk

    QTest::newRow("a volta do caixote") << Sala << QPoint(1, 2) << 5;
    QTest::newRow("ao lado") << Sala << QPoint(4, 3) << 1;
    QTest::newRow("onde esta") << Sala << QPoint(5, 3) << 0;
    QTest::newRow("parede") << Sala << QPoint(5, 2) << -1;
    QTest::newRow("caixote") << Sala << QPoint(2, 2) << -1;
    QTest::newRow("fora do tabuleiro") << Sala << QPoint(9, 1) << -1;
    QTest::newRow("atras de um caixote") << Corredor << QPoint(3, 1) << -1;
    // Without a keeper character the keeper stands on the first square, here a wall.
    QTest::newRow("sem linhas") << Nivel({}) << QPoint(0, 0) << -1;
    QTest::newRow("arrumador na parede")
        << Nivel({"#####", "#   #", "#####"}) << QPoint(1, 1) << -1;
}

void TTestePlaneador::Caminhar() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(QPoint, Para);
    QFETCH(int, Passos);
    std::string Letras;
    const bool Feito = TPlaneador(Linhas).Caminhar({Para.x(), Para.y()}, Letras);
    QCOMPARE(Feito, Passos >= 0);
    if (!Feito)
        return;
    TNivelJogo Nivel;
    QVERIFY(Jogar(Linhas, Letras, Nivel));
    QCOMPARE(static_cast<int>(Letras.size()), Passos);
    QCOMPARE(QPoint(Nivel.JogadorX(), Nivel.JogadorY()), Para);
    QCOMPARE(Nivel.Empurroes(), 0);
}

void TTestePlaneador::Empurrar_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<QPoint>("De");
    QTest::addColumn<QPoint>("Para");
    QTest::addColumn<int>("Empurroes"); // -1: no plan
    QTest::addColumn<int>("Movimentos");

    // Two pushes each way: right first or down first both cost 11 steps; taking turns, 15.
    QTest::newRow("dois e dois") << Sala << QPoint(2, 2) << QPoint(4, 4) << 4 << 11;
    QTest::newRow("em frente") << Corredor << QPoint(2, 1) << QPoint(3, 1) << 1 << 1;
    // Round the inner wall along row 3 (row 1 would leave the crate against the top wall):
    // down first saves the keeper's walks between the pushes to the right.
    QTest::newRow("contornar a parede") << Sala << QPoint(2, 2) << QPoint(6, 2) << 6 << 15;
    QTest::newRow("outro caixote no caminho")
        << Corredor << QPoint(2, 1) << QPoint(5, 1) << -1 << 0;
    QTest::newRow("para uma parede") << Sala << QPoint(2, 2) << QPoint(5, 2) << -1 << 0;
    QTest::newRow("sem caixote") << Sala << QPoint(3, 2) << QPoint(4, 4) << -1 << 0;
    QTest::newRow("onde ja esta") << Sala << QPoint(2, 2) << QPoint(2, 2) << -1 << 0;
    QTest::newRow("arrumador na parede")
        << Nivel({"######", "# $ .#", "######"}) << QPoint(2, 1) << QPoint(4, 1) << -1 << 0;
    QTest::newRow("para outro caixote") << Corredor << QPoint(2, 1) << QPoint(4, 1) << -1 << 0;
    QTest::newRow("o arrumador nao chega") << Corredor << QPoint(4, 1) << QPoint(5, 1) << -1 << 0;
}

void TTestePlaneador::Empurrar() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(QPoint, De);
    QFETCH(QPoint, Para);
    QFETCH(int, Empurroes);
    QFETCH(int, Movimentos);
    std::string Letras;
    const bool Feito = TPlaneador(Linhas).Empurrar({De.x(), De.y()}, {Para.x(), Para.y()}, Letras);
    QCOMPARE(Feito, Empurroes >= 0);
    if (!Feito)
        return;
    TNivelJogo Antes;
    QVERIFY(Jogar(Linhas, "", Antes));
    TNivelJogo Depois;
    QVERIFY(Jogar(Linhas, Letras, Depois));
    QList<QPoint> Esperados = Caixotes(Antes);
    Esperados.removeOne(De);
    Esperados << Para;
    std::sort(Esperados.begin(), Esperados.end(),
              [](QPoint A, QPoint B) { return std::pair(A.y(), A.x()) < std::pair(B.y(), B.x()); });
    QCOMPARE(Caixotes(Depois), Esperados);
    QCOMPARE(Depois.Empurroes(), Empurroes);
    QCOMPARE(Depois.Movimentos(), Movimentos);
}

QTEST_APPLESS_MAIN(TTestePlaneador)
#include "tst_Planeador.moc"
