// The solver on reference levels by other authors, read at run time and never kept
// in the project; the test skips when they are absent. Budgets are node counts, so
// the outcome does not depend on the machine's speed.

#include "ReplayJogo.h"
#include "TLeitorColeccao.h"
#include "TSolver.h"

#include <QTest>

namespace {
std::string PastaReferencia() {
    const QByteArray Ambiente = qgetenv("KAXO_NIVEIS_REFERENCIA");
    return Ambiente.isEmpty() ? std::string(KAXO_NIVEIS_REFERENCIA) : Ambiente.toStdString();
}

bool Ler(const std::string& ANome, std::vector<TLinhasNivel>& ANiveis) {
    return TLeitorColeccao::LerFicheiro(PastaReferencia() + "/" + ANome, ANiveis);
}
} // namespace

class TTesteSolverReferencia : public QObject {
    Q_OBJECT

private slots:
    void PrimeiroNivelClassicoOtimo();
    void MicroRapido();
    void SegundoNivelClassicoRapido();
    void OrdemDeEnchimentoComSaida_data();
    void OrdemDeEnchimentoComSaida();
};

void TTesteSolverReferencia::PrimeiroNivelClassicoOtimo() {
    std::vector<TLinhasNivel> Niveis;
    if (!Ler("classic-90.txt", Niveis))
        QSKIP("reference levels absent");
    TOpcoesSolver Opcoes;
    Opcoes.Modo = TModoSolver::msOtimo;
    Opcoes.MaxSegundos = 0;
    Opcoes.MaxNos = 20'000'000;
    const TResultadoSolver R = TSolver::Resolver(Niveis.at(0), Opcoes);
    QCOMPARE(R.Estado, TEstadoSolver::esResolvido);
    QVERIFY(JogoAceita(Niveis.at(0), R.Solucao));
    QCOMPARE(R.Empurroes, 97);
    QVERIFY(R.EmpurroesOtimos);
    // The fewest moves with 97 pushes, as the A* on (pushes, moves) with the exact
    // keeper square found them before the two passes; the recorded solution, by
    // another author, takes 255.
    QVERIFY(R.MovimentosOtimos);
    QCOMPARE(R.Movimentos, 230);
}

void TTesteSolverReferencia::MicroRapido() {
    std::vector<TLinhasNivel> Niveis;
    if (!Ler("micro-1.txt", Niveis))
        QSKIP("reference levels absent");
    TOpcoesSolver Opcoes;
    Opcoes.MaxSegundos = 0;
    Opcoes.MaxNos = 200'000;
    for (std::size_t I = 0; I < 40 && I < Niveis.size(); ++I) {
        const TResultadoSolver R = TSolver::Resolver(Niveis[I], Opcoes);
        const QByteArray Nome = QByteArray::number(static_cast<qulonglong>(I + 1));
        QVERIFY2(R.Estado == TEstadoSolver::esResolvido, Nome.constData());
        QVERIFY2(JogoAceita(Niveis[I], R.Solucao), Nome.constData());
    }
}

// Without corral pruning the fast mode spent millions of positions here: three
// crates in a row seal a pocket, which the bound and the freeze test both miss.
void TTesteSolverReferencia::SegundoNivelClassicoRapido() {
    std::vector<TLinhasNivel> Niveis;
    if (!Ler("classic-90.txt", Niveis))
        QSKIP("reference levels absent");
    TOpcoesSolver Opcoes;
    Opcoes.MaxSegundos = 0;
    Opcoes.MaxNos = 200'000;
    const TResultadoSolver R = TSolver::Resolver(Niveis.at(1), Opcoes);
    QCOMPARE(R.Estado, TEstadoSolver::esResolvido);
    QVERIFY(JogoAceita(Niveis.at(1), R.Solucao));
}

// Goal rooms where filling a target first, as the keeper's nearness alone had it,
// walls in the way the crates of another must come: the feature-space search
// spent over 2 million positions on each without a solution. With the targets
// taken out only when a crate can still leave them, a few thousand do.
void TTesteSolverReferencia::OrdemDeEnchimentoComSaida_data() {
    QTest::addColumn<int>("Nivel");
    QTest::newRow("12") << 12;
    QTest::newRow("26") << 26;
}

void TTesteSolverReferencia::OrdemDeEnchimentoComSaida() {
    QFETCH(int, Nivel);
    std::vector<TLinhasNivel> Niveis;
    if (!Ler("classic-90.txt", Niveis))
        QSKIP("reference levels absent");
    TOpcoesSolver Opcoes;
    Opcoes.Modo = TModoSolver::msCaracteristicas;
    Opcoes.MaxSegundos = 0;
    Opcoes.MaxNos = 20'000;
    const TLinhasNivel& Linhas = Niveis.at(static_cast<std::size_t>(Nivel - 1));
    const TResultadoSolver R = TSolver::Resolver(Linhas, Opcoes);
    QCOMPARE(R.Estado, TEstadoSolver::esResolvido);
    QVERIFY(JogoAceita(Linhas, R.Solucao));
}

QTEST_GUILESS_MAIN(TTesteSolverReferencia)
#include "tst_SolverReferencia.moc"
