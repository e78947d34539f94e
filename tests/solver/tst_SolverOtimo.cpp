// The optimal mode on small levels whose counts are worked out by hand: the proof
// of the fewest pushes on positions named by the keeper's region, the moves pass
// among the solutions with that many pushes, and what each of them proves.

#include "NiveisTeste.h"
#include "ReplayJogo.h"
#include "TBuscaEmpurroes.h"
#include "TCaminhosOtimos.h"
#include "TSolver.h"

#include <QTest>
#include <limits>

Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(TModoSolver)

namespace {
TOpcoesSolver Opcoes(TModoSolver AModo) {
    TOpcoesSolver Opcoes;
    Opcoes.Modo = AModo;
    Opcoes.MaxSegundos = 0;
    Opcoes.MaxNos = 2'000'000;
    Opcoes.MaxBytes = std::size_t{256} << 20;
    return Opcoes;
}

// The crate must go up and left onto the target. Up first: the keeper walks round
// the top, 6 steps, to get under it, pushes, steps 2 to its right and pushes: 2
// pushes, 10 moves. Left first puts it in the corner under the target. Pushed right
// first instead, it goes up and back left along the top: 4 pushes in only 8 moves
// (1 push, 2 steps, 1 push, 2 steps, 2 pushes), which the optimal mode must not take.
std::vector<std::string> Desvio() {
    return Nivel({"#######", "#.    #", "#@$   #", "##    #", "#######"});
}

// Up first and then right costs 1 + 1 + 2 + 1 moves; right first would cost 3 + 1
// + 2 + 1: both 2 pushes, so only the moves tell them apart.
std::vector<std::string> Ordem() {
    return Nivel({"#######", "#  .  #", "# $   #", "#  @  #", "#######"});
}
} // namespace

class TTesteSolverOtimo : public QObject {
    Q_OBJECT

private slots:
    void ContagensFeitasAMao_data();
    void ContagensFeitasAMao();
    void PassagensUmaAUma();
    void DestinosAMaisNaoPedemCaixote_data();
    void DestinosAMaisNaoPedemCaixote();
    void LimiteInicialEmTodosOsModos_data();
    void LimiteInicialEmTodosOsModos();
    void SemProvaDosMovimentos();
};

void TTesteSolverOtimo::ContagensFeitasAMao_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<int>("Empurroes");
    QTest::addColumn<int>("Movimentos");
    QTest::newRow("menos empurrões antes de menos movimentos") << Desvio() << 2 << 10;
    QTest::newRow("ordem dos empurrões") << Ordem() << 2 << 5;
    // The keeper stands between the crates: one push each way and one step between.
    QTest::newRow("dois caixotes") << Nivel({"#######", "#.$@$.#", "#######"}) << 2 << 3;
    QTest::newRow("já resolvido") << Nivel({"#####", "#@*.#", "#####"}) << 0 << 0;
}

void TTesteSolverOtimo::ContagensFeitasAMao() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(int, Empurroes);
    QFETCH(int, Movimentos);
    const TResultadoSolver R = TSolver::Resolver(Linhas, Opcoes(TModoSolver::msOtimo));
    QCOMPARE(R.Estado, TEstadoSolver::esResolvido);
    QVERIFY2(JogoAceita(Linhas, R.Solucao), R.Solucao.c_str());
    QCOMPARE(R.Empurroes, Empurroes);
    QCOMPARE(R.Movimentos, Movimentos);
    QVERIFY(R.EmpurroesOtimos);
    QVERIFY(R.MovimentosOtimos);
}

// The two passes on their own: the proof finds 2 pushes; the moves pass finds 5
// moves among the solutions of 2 pushes, and proves that nothing beats 5.
void TTesteSolverOtimo::PassagensUmaAUma() {
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Ordem());
    const TOpcoesSolver Limites = Opcoes(TModoSolver::msOtimo);
    TLimitesBusca LimitesBusca(Limites);
    TOrcamentoMemoria Orcamento(Limites.MaxBytes);

    TBuscaEmpurroes Prova(Tabuleiro, Orcamento, LimitesBusca, nullptr, nullptr);
    QCOMPARE(Prova.Procurar(0, 0).Estado, TEstadoSolver::esResolvido);
    QCOMPARE(Prova.Empurroes().size(), std::size_t{2});

    const int Todos = std::numeric_limits<int>::max();
    TCaminhosOtimos Caminhos(Tabuleiro, Orcamento, LimitesBusca, nullptr, nullptr);
    QCOMPARE(Caminhos.Procurar({2, Todos, true}, nullptr, 0).Estado, TEstadoSolver::esResolvido);
    QCOMPARE(Caminhos.Movimentos(), 5);
    QCOMPARE(Caminhos.Empurroes().size(), std::size_t{2});
    TCaminhosOtimos Teto(Tabuleiro, Orcamento, LimitesBusca, nullptr, nullptr);
    QCOMPARE(Teto.Procurar({2, 5, true}, nullptr, 0).Estado, TEstadoSolver::esSemSolucao);
    // One push is not enough, whatever the moves.
    TCaminhosOtimos Menos(Tabuleiro, Orcamento, LimitesBusca, nullptr, nullptr);
    QCOMPARE(Menos.Procurar({1, Todos, false}, nullptr, 0).Estado, TEstadoSolver::esSemSolucao);
}

// With a target to spare, an empty target behind a crate on a target needs no
// crate: the corral there is neither a deadlock nor the place to push first. The
// crate on the right goes to its target in one push.
void TTesteSolverOtimo::DestinosAMaisNaoPedemCaixote_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<TModoSolver>("Modo");
    // The corral's crate cannot be pushed at all.
    const auto Fechado = Nivel({"########", "#.*#@$.#", "########"});
    QTest::newRow("ótimo") << Fechado << TModoSolver::msOtimo;
    QTest::newRow("melhor primeiro") << Fechado << TModoSolver::msMelhorPrimeiro;
    QTest::newRow("características") << Fechado << TModoSolver::msCaracteristicas;
}

void TTesteSolverOtimo::DestinosAMaisNaoPedemCaixote() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(TModoSolver, Modo);
    const TResultadoSolver R = TSolver::Resolver(Linhas, Opcoes(Modo));
    QCOMPARE(R.Estado, TEstadoSolver::esResolvido);
    QVERIFY2(JogoAceita(Linhas, R.Solucao), R.Solucao.c_str());
    QCOMPARE(R.Empurroes, 1);
}

// Each crate alone, walls only, to distinct targets; -1 when no such assignment
// exists. The optimal mode may know more, but reports the same measure.
void TTesteSolverOtimo::LimiteInicialEmTodosOsModos_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<TModoSolver>("Modo");
    QTest::addColumn<int>("Limite");
    // Two crates against the left wall only move up and down, to the one target
    // there: no assignment, a lost start.
    const auto UmSoDestino =
        Nivel({"#######", "#.  ..#", "#$    #", "#$    #", "#@    #", "#######"});
    const std::pair<const char*, TModoSolver> Modos[] = {
        {"rápido", TModoSolver::msRapido},
        {"ótimo", TModoSolver::msOtimo},
        {"características", TModoSolver::msCaracteristicas},
        {"melhor primeiro", TModoSolver::msMelhorPrimeiro}};
    for (const auto& [Nome, Modo] : Modos) {
        QTest::addRow("desvio, %s", Nome) << Desvio() << Modo << 2;
        QTest::addRow("ordem, %s", Nome) << Ordem() << Modo << 2;
        // Each crate one push from the target on its side.
        QTest::addRow("dois caixotes, %s", Nome)
            << Nivel({"#######", "#.$@$.#", "#######"}) << Modo << 2;
        QTest::addRow("sem emparelhamento, %s", Nome) << UmSoDestino << Modo << -1;
    }
}

void TTesteSolverOtimo::LimiteInicialEmTodosOsModos() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(TModoSolver, Modo);
    QFETCH(int, Limite);
    const TResultadoSolver R = TSolver::Resolver(Linhas, Opcoes(Modo));
    QCOMPARE(R.LimiteInicial, Limite);
}

// Without the proof of the moves the pushes are still proved, and the moves are
// the optimizer's, never said to be the fewest.
void TTesteSolverOtimo::SemProvaDosMovimentos() {
    TOpcoesSolver SemProva = Opcoes(TModoSolver::msOtimo);
    SemProva.ProvarMovimentos = false;
    const TResultadoSolver R = TSolver::Resolver(Desvio(), SemProva);
    QCOMPARE(R.Estado, TEstadoSolver::esResolvido);
    QVERIFY(JogoAceita(Desvio(), R.Solucao));
    QCOMPARE(R.Empurroes, 2);
    QVERIFY(R.EmpurroesOtimos);
    QVERIFY(!R.MovimentosOtimos);
}

QTEST_GUILESS_MAIN(TTesteSolverOtimo)
#include "tst_SolverOtimo.moc"
