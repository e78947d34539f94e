// The bound of a position with one crate moved, as the search asks for it from a
// prepared parent, agrees with the whole assignment worked out from scratch.

#include "TEmparelhamento.h"

#include <QTest>
#include <algorithm>
#include <random>

// Compares two ways to the same lower bound on random crate positions. One object is prepared with
// a parent position and then asked about single crates moved elsewhere; the other works out each
// resulting position in full. Preparar must come before the LimiteMovido calls that refer to its
// position, and its own result is checked too.
Q_DECLARE_METATYPE(std::vector<std::string>)

class TTesteEmparelhamento : public QObject {
    Q_OBJECT

private slots:
    void MovidoIgualAoCompleto_data();
    void MovidoIgualAoCompleto();
};

void TTesteEmparelhamento::MovidoIgualAoCompleto_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<int>("Caixotes");
    // Corners and a one-way pocket give squares from which some targets, or all,
    // cannot be reached.
    QTest::newRow("sala com cantos")
        << std::vector<std::string>{"#########", "#.  #  .#", "#   #   #", "#  .   .#",
                                    "#   ##  #", "#.     @#", "#########"}
        << 5;
    QTest::newRow("corredor de destinos")
        << std::vector<std::string>{"##########", "#.#  #   #", "#.#      #",
                                    "#.#  ##  #", "#..     @#", "##########"}
        << 5;
    QTest::newRow("menos caixotes do que destinos")
        << std::vector<std::string>{"########", "#. .  .#", "#      #",
                                    "# ##   #", "#.    @#", "########"}
        << 3;
}

void TTesteEmparelhamento::MovidoIgualAoCompleto() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(int, Caixotes);
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Linhas);
    std::vector<TCasa> Livres;
    for (TCasa C = 0; C < Tabuleiro.NumCasas(); ++C)
        if (!Tabuleiro.Parede(C))
            Livres.push_back(C);
    // Two objects, so that the full calculations cannot disturb what Preparar left in the parent.
    TEmparelhamento Pai(Tabuleiro);
    TEmparelhamento Completo(Tabuleiro);
    std::mt19937 Gerador(11);
    int Finitos = 0;
    for (int Ensaio = 0; Ensaio < 40; ++Ensaio) {
        std::shuffle(Livres.begin(), Livres.end(), Gerador);
        std::vector<TCasa> Posicao(Livres.begin(), Livres.begin() + Caixotes);
        std::sort(Posicao.begin(), Posicao.end());
        QCOMPARE(Pai.Preparar(Posicao.data(), Caixotes),
                 Completo.LimiteInferior(Posicao.data(), Caixotes));
        for (int K = 0; K < Caixotes; ++K) {
            // The destination is any free square, not just a neighbouring one, which covers more
            // than a push could do. Occupied squares are skipped, the crate's own included, so no
            // two crates share a square.
            for (const TCasa Para : Livres) {
                if (std::find(Posicao.begin(), Posicao.end(), Para) != Posicao.end())
                    continue;
                std::vector<TCasa> Movida = Posicao;
                // K is the crate's index in the prepared order. The new square takes the same slot
                // without sorting again, so the list may no longer ascend.
                Movida[K] = Para;
                const int Esperado = Completo.LimiteInferior(Movida.data(), Caixotes);
                QCOMPARE(Pai.LimiteMovido(K, Para), Esperado);
                Finitos += Esperado != LimiteInfinito;
            }
        }
    }
    // Without this the test would also pass if both sides answered LimiteInfinito for every move.
    QVERIFY(Finitos > 0);
}

QTEST_GUILESS_MAIN(TTesteEmparelhamento)
#include "tst_Emparelhamento.moc"
