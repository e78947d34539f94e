// The hotspots of hand-made boards: who stands in whose way to the nearest target
// (or the nearest empty one), as the next square of a push or as the keeper's
// square behind it.

#include "TPontosQuentes.h"

#include <QTest>
#include <algorithm>

Q_DECLARE_METATYPE(std::vector<std::string>)

class TTestePontosQuentes : public QObject {
    Q_OBJECT

private slots:
    void CalorDosCaixotes_data();
    void CalorDosCaixotes();
    void DestinosQueMudam();
};

namespace {
std::vector<TCasa> CaixotesOrdenados(const TTabuleiroSolver& ATabuleiro) {
    std::vector<TCasa> Caixotes = ATabuleiro.CaixotesIniciais();
    std::sort(Caixotes.begin(), Caixotes.end());
    return Caixotes;
}

std::vector<std::uint8_t> Ocupadas(const TTabuleiroSolver& ATabuleiro,
                                   const std::vector<TCasa>& ACaixotes) {
    std::vector<std::uint8_t> Ocupada(static_cast<std::size_t>(ATabuleiro.NumCasas()), 0);
    for (const TCasa Casa : ACaixotes)
        Ocupada[Casa] = 1;
    return Ocupada;
}
} // namespace

void TTestePontosQuentes::CalorDosCaixotes_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<bool>("Vazios");           // ways to the nearest empty target
    QTest::addColumn<QList<int>>("PorCaixote"); // heat of each crate, in square order
    // Where no target is full, the two ways of aiming are one.
    for (const bool Vazios : {false, true}) {
        const char* Como = Vazios ? " (vazios)" : "";
        // The first crate's way runs over the second; the second's way is clear, and
        // its square straight behind it is where the crate came from, not a crate.
        QTest::addRow("corredor%s", Como)
            << std::vector<std::string>{"##########", "#@ $ $ ..#", "##########"} << Vazios
            << QList<int>{0, 1};
        // Side by side, each is in the other's way once: the second is ahead of the
        // first, the first is where the keeper must stand to push the second; the
        // first's way then passes behind the second again, which counts no more.
        QTest::addRow("juntos%s", Como)
            << std::vector<std::string>{"##########", "#@ $$  ..#", "##########"} << Vazios
            << QList<int>{1, 1};
        // Pushed up, the upper crate needs the keeper where the lower one stands, and
        // the lower one's next square holds the upper: each is in the other's way.
        QTest::addRow("coluna%s", Como)
            << std::vector<std::string>{"#####", "##.##", "##.##", "##$##",
                                        "##$##", "## ##", "##@##", "#####"}
            << Vazios << QList<int>{1, 1};
        // The crate on the nearer target is in the way of the crate that heads for it,
        // or for the empty target past it.
        QTest::addRow("destino cheio no caminho%s", Como)
            << std::vector<std::string>{"#########", "#@ $ * .#", "#########"} << Vazios
            << QList<int>{0, 1};
    }
    // Crates beside each other's ways but off them are in no one's way; a crate on a
    // target has no way of its own.
    QTest::newRow("ao lado") << std::vector<std::string>{"#########", "#@ $  .*#", "#   $ . #",
                                                         "#########"}
                             << false << QList<int>{0, 0, 0};
    // The full target is the nearest: the crate heads for it over the crate there,
    // unless it aims at the empty one, the other way.
    QTest::newRow("destino cheio mais perto")
        << std::vector<std::string>{"#########", "#.  $ *@#", "#########"} << false
        << QList<int>{0, 1};
    QTest::newRow("destino cheio mais perto (vazios)")
        << std::vector<std::string>{"#########", "#.  $ *@#", "#########"} << true
        << QList<int>{0, 0};
}

void TTestePontosQuentes::CalorDosCaixotes() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(bool, Vazios);
    QFETCH(QList<int>, PorCaixote);
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Linhas);
    const std::vector<TCasa> Caixotes = CaixotesOrdenados(Tabuleiro);
    QCOMPARE(static_cast<int>(Caixotes.size()), PorCaixote.size());
    const std::vector<std::uint8_t> Ocupada = Ocupadas(Tabuleiro, Caixotes);
    TPontosQuentes Quentes(Tabuleiro, Vazios);
    // Asked twice: what the first position left behind must not leak into the second.
    for (int Vez = 0; Vez < 2; ++Vez) {
        const auto Esperados = static_cast<int>(std::count_if(
            PorCaixote.begin(), PorCaixote.end(), [](int ACalor) { return ACalor > 0; }));
        QCOMPARE(Quentes.Quantos(Ocupada, Caixotes), Esperados);
        for (std::size_t I = 0; I < Caixotes.size(); ++I)
            QCOMPARE(Quentes.Calor(Caixotes[I]), PorCaixote[static_cast<int>(I)]);
    }
}

// Aiming at the empty targets, the ways follow the position asked about: the board
// is one, the crates differ. First the left target is full and the crate heads
// right; then the right one is, and the crate must turn back left, over the crate
// left beside it, which the ways of the first position would miss.
void TTestePontosQuentes::DestinosQueMudam() {
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar({"###########", "#*  $ $ .@#", "###########"});
    TPontosQuentes Quentes(Tabuleiro, true);
    const std::vector<TCasa> Antes = CaixotesOrdenados(Tabuleiro);
    QCOMPARE(Quentes.Quantos(Ocupadas(Tabuleiro, Antes), Antes), 1); // the middle crate
    QCOMPARE(Quentes.Calor(Antes[2]), 1);
    // The crate on the left target goes to the right one; the other two stay.
    const TCasa Direita =
        Tabuleiro.Destinos()[0] == Antes[0] ? Tabuleiro.Destinos()[1] : Tabuleiro.Destinos()[0];
    std::vector<TCasa> Depois{Antes[1], Antes[2], Direita};
    std::sort(Depois.begin(), Depois.end());
    QCOMPARE(Quentes.Quantos(Ocupadas(Tabuleiro, Depois), Depois), 1);
    QCOMPARE(Quentes.Calor(Antes[1]), 1);
    QCOMPARE(Quentes.Calor(Antes[2]), 0);
}

QTEST_APPLESS_MAIN(TTestePontosQuentes)
#include "tst_PontosQuentes.moc"
