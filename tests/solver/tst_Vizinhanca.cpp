// The positions near a solution: at most k crates elsewhere than in some position
// along it, each within r steps of a crate it stands in for.

#include "NiveisTeste.h"
#include "TVizinhanca.h"

#include <QPoint>
#include <QTest>
#include <algorithm>

namespace {
// Three crates on the top row, pushed right one square each, the right one first:
// along the solution the crates stand at columns {2,4,6}, {2,4,7}, {2,5,7}, {3,5,7}.
std::vector<std::string> Linha() {
    return Nivel({"##########", "#@$ $ $  #", "#  ...   #", "#        #", "##########"});
}
} // namespace

class TTesteVizinhanca : public QObject {
    Q_OBJECT

private slots:
    void Admite_data();
    void Admite();
};

void TTesteVizinhanca::Admite_data() {
    QTest::addColumn<int>("Fora");
    QTest::addColumn<int>("Raio");
    QTest::addColumn<QList<QPoint>>("Caixotes"); // column, row
    QTest::addColumn<bool>("Perto");
    const auto Topo = [](int A, int B, int C) { return QList<QPoint>{{A, 1}, {B, 1}, {C, 1}}; };
    QTest::newRow("posição do caminho, nenhum fora") << 0 << 0 << Topo(2, 5, 7) << true;
    QTest::newRow("misturada, nenhum fora") << 0 << 0 << Topo(3, 4, 7) << false;
    // {3,4,7} is {2,4,7} with one crate a step away.
    QTest::newRow("misturada, um fora") << 1 << 1 << Topo(3, 4, 7) << true;
    // Two rows under the right crate of {2,4,7}: two steps from it, further from
    // every other.
    const QList<QPoint> Abaixo{{2, 1}, {4, 1}, {7, 3}};
    QTest::newRow("um fora, longe demais") << 1 << 1 << Abaixo << false;
    QTest::newRow("um fora, raio que chega") << 1 << 2 << Abaixo << true;
    // {1,4,8}: two away from {2,4,7}, one square each.
    QTest::newRow("dois fora, só um permitido") << 1 << 5 << Topo(1, 4, 8) << false;
    QTest::newRow("dois fora, dois permitidos") << 2 << 1 << Topo(1, 4, 8) << true;
    const QList<QPoint> Fundo{{1, 3}, {3, 3}, {8, 3}};
    QTest::newRow("três fora de todas") << 2 << 8 << Fundo << false;
    QTest::newRow("três fora, três permitidos") << 3 << 8 << Fundo << true;
}

void TTesteVizinhanca::Admite() {
    QFETCH(int, Fora);
    QFETCH(int, Raio);
    QFETCH(QList<QPoint>, Caixotes);
    QFETCH(bool, Perto);
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Linha());
    const auto Casa = [&](int AColuna, int ALinha) {
        return (ALinha + 1) * Tabuleiro.Largura() + AColuna + 1;
    };
    const std::vector<TEmpurrao> Empurroes = {{Casa(6, 1), 3}, {Casa(4, 1), 3}, {Casa(2, 1), 3}};
    TVizinhanca Vizinhanca(Tabuleiro, Empurroes, Fora, Raio);
    std::vector<std::uint16_t> Casas;
    for (const QPoint& Ponto : Caixotes)
        Casas.push_back(static_cast<std::uint16_t>(Casa(Ponto.x(), Ponto.y())));
    std::sort(Casas.begin(), Casas.end());
    QCOMPARE(Vizinhanca.Admite(Casas.data(), 0), Perto);
}

QTEST_GUILESS_MAIN(TTesteVizinhanca)
#include "tst_Vizinhanca.moc"
