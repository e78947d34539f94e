// The feature-space search: its answers replay in the game, its proofs hold, and
// it keeps the caller's limits like the other modes.

#include "NiveisTeste.h"
#include "ReplayJogo.h"
#include "TOrdemEnchimento.h"
#include "TSimuladorSolver.h"
#include "TSolucaoEmpurroes.h"
#include "TSolver.h"

#include <QTest>
#include <atomic>
#include <thread>

// Runs TSolver::Resolver in the msCaracteristicas mode and judges it by the result it returns. The
// table-driven tests feed small levels row by row and expect a replayable solution or a proof that
// there is none. The others run SalaGrande with limits changed on a copy of the shared options, so
// a search may end solved or stopped and both endings are checked. Each test builds its own
// options and results, so none depends on another having run.
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {
// Zero seconds means no clock, so results do not vary with the speed of the machine. The node
// budget stops a runaway search, and the memory bound is 256 << 20 bytes, or 256 MiB.
TOpcoesSolver Opcoes() {
    TOpcoesSolver Opcoes;
    Opcoes.Modo = TModoSolver::msCaracteristicas;
    Opcoes.MaxSegundos = 0;
    Opcoes.MaxNos = 500'000;
    Opcoes.MaxBytes = std::size_t{256} << 20;
    return Opcoes;
}

// The fast mode's way: the orders from where the crates start, and their advisor.
// They change what is tried first, never what is pruned.
TOpcoesSolver OpcoesVariasOrdens() {
    TOpcoesSolver Opcoes = ::Opcoes();
    Opcoes.OrdensEnchimento = 16;
    Opcoes.ConselhoOrdens = true;
    return Opcoes;
}

// The fast mode's second search: the orders, and the hotspots on the way to the
// empty targets, grouped. They too change the cells, never what is pruned.
TOpcoesSolver OpcoesSegundaBusca() {
    TOpcoesSolver Opcoes = OpcoesVariasOrdens();
    Opcoes.QuentesFinos = true;
    return Opcoes;
}

// The fast mode's corral tests, made when a position is chosen: a lost position
// is filed and must still give no macros, so that an exhausted search is a proof.
TOpcoesSolver OpcoesCurralTardio() {
    TOpcoesSolver Opcoes = ::Opcoes();
    Opcoes.CurralTardio = true;
    return Opcoes;
}

} // namespace

class TTesteSolverCaracteristicas : public QObject {
    Q_OBJECT

private slots:
    void SolucaoQueOJogoAceita_data();
    void SolucaoQueOJogoAceita();
    void ProvaQueNaoHaSolucao_data();
    void ProvaQueNaoHaSolucao();
    void CancelamentoNoutraLinha();
    void LimiteDeMemoria();
    void OrcamentoDeNosRepeteABusca();
    void OrdemDeOutroLado();
};

void TTesteSolverCaracteristicas::SolucaoQueOJogoAceita_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    // A lower bound, not the exact cost: in "destinos a mais" the crate is two squares from either
    // target and needs 2 pushes, yet the row asks for 1.
    QTest::addColumn<int>("MinimoEmpurroes");
    QTest::newRow("um empurrão") << Nivel({"#####", "#@$.#", "#####"}) << 1;
    // The crate goes down and then left, the keeper walking round between: three pushes.
    QTest::newRow("esquina") << Nivel({"#######", "#@    #", "# $## #", "#  ## #", "#.    #",
                                       "#######"})
                             << 3;
    // Four crates, none on a target at the start, so each needs at least one push.
    QTest::newRow("sala") << Nivel({"########", "#  .   #", "# $$ . #", "#. $ @ #", "#  $.  #",
                                    "########"})
                          << 4;
    QTest::newRow("destinos a mais") << Nivel({"#######", "#. $ .#", "#  @  #", "#######"}) << 1;
    QTest::newRow("sem paredes à volta") << Nivel({"@$ .", "    "}) << 1;
    QTest::newRow("já resolvido") << Nivel({"#####", "#@*.#", "#####"}) << 0;
}

void TTesteSolverCaracteristicas::SolucaoQueOJogoAceita() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(int, MinimoEmpurroes);
    for (const TOpcoesSolver& Pedido :
         {Opcoes(), OpcoesVariasOrdens(), OpcoesSegundaBusca(), OpcoesCurralTardio()}) {
        const TResultadoSolver R = TSolver::Resolver(Linhas, Pedido);
        QCOMPARE(R.Estado, TEstadoSolver::esResolvido);
        QVERIFY2(JogoAceita(Linhas, R.Solucao), R.Solucao.c_str());
        QVERIFY(TSimuladorSolver::Verificar(Linhas, R.Solucao));
        QCOMPARE(R.Empurroes, ContarEmpurroes(R.Solucao));
        QVERIFY(R.Empurroes >= MinimoEmpurroes);
    }
}

void TTesteSolverCaracteristicas::ProvaQueNaoHaSolucao_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::newRow("caixote num canto") << Nivel({"#####", "#$ .#", "# @ #", "#####"});
    QTest::newRow("arrumador fechado") << Nivel({"########", "#@# $ .#", "########"});
    // Pushes away from the target only: every macro must be tried to know it.
    QTest::newRow("corredor") << Nivel({"#########", "#.  @$  #", "#########"});
    QTest::newRow("bolso") << Bolso();
    // Two crates that each reach a target alone, but one target serves both.
    QTest::newRow("um destino para dois")
        << Nivel({"#########", "#.$   $ #", "# #######", "#@.     #", "#########"});
}

void TTesteSolverCaracteristicas::ProvaQueNaoHaSolucao() {
    QFETCH(std::vector<std::string>, Linhas);
    for (const TOpcoesSolver& Pedido :
         {Opcoes(), OpcoesVariasOrdens(), OpcoesSegundaBusca(), OpcoesCurralTardio()}) {
        const TResultadoSolver R = TSolver::Resolver(Linhas, Pedido);
        QCOMPARE(R.Estado, TEstadoSolver::esSemSolucao);
        QVERIFY(R.Solucao.empty());
    }
}

// Ranked from the other side of the room, the order fills the other target first.
void TTesteSolverCaracteristicas::OrdemDeOutroLado() {
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar({"#######", "#@    #", "# $ $ #", "# . . #", "#######"});
    const TCasa Esquerda = Tabuleiro.Destinos()[0];
    const TCasa Direita = Tabuleiro.Destinos()[1];
    QVERIFY(Tabuleiro.Coluna(Esquerda) < Tabuleiro.Coluna(Direita));
    const TOrdemEnchimento DoArrumador(Tabuleiro, nullptr, true);
    QCOMPARE(DoArrumador.Ordem(), (std::vector<TCasa>{Direita, Esquerda}));
    const TOrdemEnchimento DoOutroLado(Tabuleiro, nullptr, true, Direita - Tabuleiro.Largura());
    QCOMPARE(DoOutroLado.Ordem(), (std::vector<TCasa>{Esquerda, Direita}));
}

void TTesteSolverCaracteristicas::CancelamentoNoutraLinha() {
    std::atomic<bool> Cancelar{false};
    TOpcoesSolver Limites = Opcoes();
    Limites.MaxNos = 0;
    Limites.Cancelar = &Cancelar;
    TResultadoSolver Resultado;
    // The thread holds references to the locals and writes Resultado, so join must come before any
    // check: a failing QVERIFY returns at once, and destroying a thread still joinable ends the
    // program.
    std::thread Linha([&] { Resultado = TSolver::Resolver(SalaGrande, Limites); });
    QTest::qWait(50);
    Cancelar = true;
    Linha.join();
    QVERIFY(Resultado.Estado == TEstadoSolver::esCancelado ||
            Resultado.Estado == TEstadoSolver::esResolvido);
    if (Resultado.Estado == TEstadoSolver::esResolvido)
        QVERIFY(JogoAceita(SalaGrande, Resultado.Solucao));
    else
        QVERIFY(Resultado.Solucao.empty());
}

void TTesteSolverCaracteristicas::LimiteDeMemoria() {
    TOpcoesSolver Limites = Opcoes();
    Limites.MaxNos = 0;
    // 256 << 10 is 262,144 bytes, and the peak must stay within it even when the level gets
    // solved.
    Limites.MaxBytes = std::size_t{256} << 10;
    const TResultadoSolver R = TSolver::Resolver(SalaGrande, Limites);
    QVERIFY(R.BytesPico <= Limites.MaxBytes);
    if (R.Estado == TEstadoSolver::esResolvido)
        QVERIFY(JogoAceita(SalaGrande, R.Solucao));
    else
        QCOMPARE(R.Estado, TEstadoSolver::esLimiteMemoria);
}

// With no clock set, only the count of 300 nodes can cut the search short, so two runs must agree
// in state, node count and solution, whichever way they end.
void TTesteSolverCaracteristicas::OrcamentoDeNosRepeteABusca() {
    TOpcoesSolver Limites = Opcoes();
    Limites.MaxNos = 300;
    const TResultadoSolver A = TSolver::Resolver(SalaGrande, Limites);
    const TResultadoSolver B = TSolver::Resolver(SalaGrande, Limites);
    QCOMPARE(A.Estado, B.Estado);
    QCOMPARE(A.Nos, B.Nos);
    QCOMPARE(A.Solucao, B.Solucao);
}

QTEST_GUILESS_MAIN(TTesteSolverCaracteristicas)
#include "tst_SolverCaracteristicas.moc"
