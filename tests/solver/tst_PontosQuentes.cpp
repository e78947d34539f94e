// The hotspots of hand-made boards: who stands in whose way to the nearest target,
// as the next square of a push or as the keeper's square behind it.

#include "TPontosQuentes.h"

#include <QTest>
#include <algorithm>

Q_DECLARE_METATYPE(std::vector<std::string>)

class TTestePontosQuentes : public QObject {
    Q_OBJECT

private slots:
    void CalorDosCaixotes_data();
    void CalorDosCaixotes();
};

void TTestePontosQuentes::CalorDosCaixotes_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<QList<int>>("PorCaixote"); // heat of each crate, in square order
    // The first crate's way runs over the second; the second's way is clear, and
    // its square straight behind it is where the crate came from, not a crate.
    QTest::newRow("corredor") << std::vector<std::string>{"##########", "#@ $ $ ..#", "##########"}
                              << QList<int>{0, 1};
    // Side by side, each is in the other's way once: the second is ahead of the first,
    // the first is where the keeper must stand to push the second; the first's way
    // then passes behind the second again, which counts no more.
    QTest::newRow("juntos") << std::vector<std::string>{"##########", "#@ $$  ..#", "##########"}
                            << QList<int>{1, 1};
    // Pushed up, the upper crate needs the keeper where the lower one stands, and the
    // lower one's next square holds the upper: each is in the other's way.
    QTest::newRow("coluna") << std::vector<std::string>{"#####", "##.##", "##.##", "##$##",
                                                        "##$##", "## ##", "##@##", "#####"}
                            << QList<int>{1, 1};
    // Crates beside each other's ways but off them are in no one's way; a crate on a
    // target has no way of its own.
    QTest::newRow("ao lado") << std::vector<std::string>{"#########", "#@ $  .*#", "#   $ . #",
                                                         "#########"}
                             << QList<int>{0, 0, 0};
    // The crate on the nearer target is in the way of the crate that heads for it.
    QTest::newRow("destino cheio no caminho")
        << std::vector<std::string>{"#########", "#@ $ * .#", "#########"} << QList<int>{0, 1};
}

void TTestePontosQuentes::CalorDosCaixotes() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(QList<int>, PorCaixote);
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Linhas);
    std::vector<TCasa> Caixotes = Tabuleiro.CaixotesIniciais();
    std::sort(Caixotes.begin(), Caixotes.end());
    QCOMPARE(static_cast<int>(Caixotes.size()), PorCaixote.size());
    std::vector<std::uint8_t> Ocupada(static_cast<std::size_t>(Tabuleiro.NumCasas()), 0);
    for (const TCasa Casa : Caixotes)
        Ocupada[Casa] = 1;
    TPontosQuentes Quentes(Tabuleiro);
    // Asked twice: what the first position left behind must not leak into the second.
    for (int Vez = 0; Vez < 2; ++Vez) {
        const auto Esperados = static_cast<int>(std::count_if(
            PorCaixote.begin(), PorCaixote.end(), [](int ACalor) { return ACalor > 0; }));
        QCOMPARE(Quentes.Quantos(Ocupada, Caixotes), Esperados);
        for (std::size_t I = 0; I < Caixotes.size(); ++I)
            QCOMPARE(Quentes.Calor(Caixotes[I]), PorCaixote[static_cast<int>(I)]);
    }
}

QTEST_APPLESS_MAIN(TTestePontosQuentes)
#include "tst_PontosQuentes.moc"
