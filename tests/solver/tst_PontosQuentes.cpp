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
    void CalorDepoisDeMoverConcordaComOTodo();
};

void TTestePontosQuentes::CalorDosCaixotes_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<int>("Total");
    QTest::addColumn<QList<int>>("PorCaixote"); // heat of each crate, in square order
    // The first crate's way runs over the second; the second's way is clear, and
    // its square straight behind it is where the crate came from, not a crate.
    QTest::newRow("corredor") << std::vector<std::string>{"##########", "#@ $ $ ..#", "##########"}
                              << 1 << QList<int>{0, 1};
    // Side by side, each is in the other's way once: the second is ahead of the first,
    // the first is where the keeper must stand to push the second; the first's way
    // then passes behind the second again, which counts no more.
    QTest::newRow("juntos") << std::vector<std::string>{"##########", "#@ $$  ..#", "##########"}
                            << 2 << QList<int>{1, 1};
    // Pushed up, the upper crate needs the keeper where the lower one stands, and the
    // lower one's next square holds the upper: each is in the other's way.
    QTest::newRow("coluna") << std::vector<std::string>{"#####", "##.##", "##.##", "##$##",
                                                        "##$##", "## ##", "##@##", "#####"}
                            << 2 << QList<int>{1, 1};
    // Crates beside each other's ways but off them are in no one's way; a crate on a
    // target has no way of its own.
    QTest::newRow("ao lado") << std::vector<std::string>{"#########", "#@ $  .*#", "#   $ . #",
                                                         "#########"}
                             << 0 << QList<int>{0, 0, 0};
    // The crate on the nearer target is in the way of the crate that heads for it.
    QTest::newRow("destino cheio no caminho")
        << std::vector<std::string>{"#########", "#@ $ * .#", "#########"} << 1 << QList<int>{0, 1};
}

void TTestePontosQuentes::CalorDosCaixotes() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(int, Total);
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
    for (std::size_t I = 0; I < Caixotes.size(); ++I) {
        int NaCasa = -1;
        QCOMPARE(Quentes.Calor(Ocupada, Caixotes, Caixotes[I], NaCasa), Total);
        QCOMPARE(NaCasa, PorCaixote[static_cast<int>(I)]);
    }
    const int Maior = *std::max_element(PorCaixote.begin(), PorCaixote.end());
    const auto Primeiro = static_cast<int>(std::find(PorCaixote.begin(), PorCaixote.end(), Maior) -
                                           PorCaixote.begin());
    Quentes.Preparar(Ocupada, Caixotes);
    QCOMPARE(Quentes.Calor(), Total);
    int Calor = -1;
    QCOMPARE(Quentes.MaisQuente(Calor), Maior > 0 ? Primeiro : -1);
    QCOMPARE(Calor, Maior);
}

// The heat after one crate moves, found from the heat before, is the heat of the
// new position walked whole: for every crate and every free square it could go to.
void TTestePontosQuentes::CalorDepoisDeMoverConcordaComOTodo() {
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar({"##########", "#  .  #  #", "# $$ $  .#", "#. #  $  #", "#  $ .#. #",
                        "# @   .  #", "##########"});
    std::vector<TCasa> Caixotes = Tabuleiro.CaixotesIniciais();
    std::sort(Caixotes.begin(), Caixotes.end());
    std::vector<std::uint8_t> Ocupada(static_cast<std::size_t>(Tabuleiro.NumCasas()), 0);
    for (const TCasa Casa : Caixotes)
        Ocupada[Casa] = 1;
    TPontosQuentes Quentes(Tabuleiro);
    Quentes.Preparar(Ocupada, Caixotes);
    int Vistos = 0;
    for (std::size_t I = 0; I < Caixotes.size(); ++I) {
        const TCasa De = Caixotes[I];
        for (TCasa Para = 0; Para < Tabuleiro.NumCasas(); ++Para) {
            if (Tabuleiro.Parede(Para) || Ocupada[Para])
                continue;
            Ocupada[De] = 0;
            Ocupada[Para] = 1;
            std::vector<TCasa> Depois = Caixotes;
            Depois[I] = Para;
            int Esperado = 0;
            const int Todo = Quentes.Calor(Ocupada, Depois, Para, Esperado);
            int NaCasa = -1;
            QCOMPARE(Quentes.CalorDepois(static_cast<int>(I), Para, Ocupada, NaCasa), Todo);
            QCOMPARE(NaCasa, Esperado);
            Vistos += Todo > 0;
            Ocupada[Para] = 0;
            Ocupada[De] = 1;
        }
    }
    QVERIFY(Vistos > 0); // the board is crowded enough for the heat to matter
}

QTEST_APPLESS_MAIN(TTestePontosQuentes)
#include "tst_PontosQuentes.moc"
