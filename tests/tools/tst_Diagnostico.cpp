// Known solutions replayed as the feature-space search sees them: the planned order
// against the order in which a solution fills the targets, the advisors' picks along
// it, and the prunings that would cut a position of it.

#include "TDiagnostico.h"

#include <QTest>

#include <string>
#include <vector>

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {
// Two crates over two targets, the keeper at the left: the target on the left is the
// nearer, so the plan takes it out first and fills it last.
const std::vector<std::string> Sala{"#######", "#@    #", "# $ $ #", "# . . #", "#######"};
} // namespace

class TstDiagnostico : public QObject {
    Q_OBJECT

private slots:
    void Percurso_data();
    void Percurso();
    void CortesDoCaminho();
    void SolucaoImpossivel();
};

void TstDiagnostico::Percurso_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<QString>("Solucao");
    QTest::addColumn<int>("Empurroes");
    QTest::addColumn<int>("Macros");
    QTest::addColumn<double>("Concordancia");
    QTest::addColumn<int>("PrimeiroArrumado"); // push at which the planned count first rises
    QTest::addColumn<int>("Peso");             // macros no advisor recommends
    // Three pushes of one crate are one macro, the one that fills the plan's target.
    QTest::newRow("corredor") << std::vector<std::string>{"########", "#@ $  .#", "########"}
                              << "rRRR" << 3 << 1 << 1.0 << 3 << 0;
    // Against the plan: the first target filled is the plan's last, so the planned
    // count stays at 0 until the end and the first macro costs a move.
    QTest::newRow("contra o plano") << Sala << "rDurrD" << 2 << 2 << 0.0 << 2 << 1;
    // With the plan: each macro fills the next planned target, and is recommended.
    QTest::newRow("com o plano") << Sala << "rrrDullD" << 2 << 2 << 1.0 << 1 << 0;
}

void TstDiagnostico::Percurso() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(QString, Solucao);
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Linhas);
    TDiagnostico Diagnostico(Tabuleiro);
    const TRelatorioDiagnostico R = Diagnostico.Analisar(Solucao.toStdString());
    QVERIFY(R.Erro.empty());
    QVERIFY(R.Resolve);
    QTEST(R.Empurroes, "Empurroes");
    QTEST(R.Macros, "Macros");
    QTEST(R.Concordancia, "Concordancia");
    QTEST(R.PrimeiroArrumado, "PrimeiroArrumado");
    QTEST(R.NaoRecomendadas, "Peso");
    QCOMPARE(R.Cortes, 0);
    QCOMPARE(R.NaoOferecidas, 0);
    QCOMPARE(static_cast<int>(R.Passos.size()), R.Empurroes);
    QCOMPARE(R.Passos.back().Arrumados, R.TamanhoPlano);
}

// A crate pushed against a wall with no target on it is on a dead square: the tool
// names the push that the pruning would cut, and only that one.
void TstDiagnostico::CortesDoCaminho() {
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar({"######", "#  . #", "# $  #", "#@   #", "######"});
    TDiagnostico Diagnostico(Tabuleiro);
    const TRelatorioDiagnostico R = Diagnostico.Analisar("uRR");
    QVERIFY(R.Erro.empty());
    QVERIFY(!R.Resolve);
    QCOMPARE(static_cast<int>(R.Passos.size()), 2);
    QVERIFY(!R.Passos[0].Morta && !R.Passos[0].Congelada && !R.Passos[0].SemAtribuicao);
    QVERIFY(R.Passos[1].Morta);
    QVERIFY(R.Passos[1].SemAtribuicao);
    QCOMPARE(R.Cortes, 1);
}

void TstDiagnostico::SolucaoImpossivel() {
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Sala);
    TDiagnostico Diagnostico(Tabuleiro);
    QVERIFY(!Diagnostico.Analisar("u").Erro.empty());   // into the wall
    QVERIFY(!Diagnostico.Analisar("rDD").Erro.empty()); // a crate against the wall
}

QTEST_APPLESS_MAIN(TstDiagnostico)
#include "tst_Diagnostico.moc"
