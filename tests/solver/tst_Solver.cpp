// Solutions and proofs on small levels whose push-optimal costs are worked out by hand.

#include "NiveisTeste.h"
#include "ReplayJogo.h"
#include "TSimuladorSolver.h"
#include "TSolucaoEmpurroes.h"
#include "TSolver.h"
#include "TTabuleiroSolver.h"

#include <QTest>

Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(TEstadoSolver)

namespace {
// The middle crate of the row can only go down into the pocket, pushed from the
// square above it, which the keeper can never reach: the crates beside it hold it
// and nothing is frozen. The corral of the pocket is not a PI-corral (the crates
// beside the middle one stand where the keeper would push from), so only the
// small search on the barrier and its neighbours proves it lost. The crate on the
// left gives the keeper a push to make meanwhile.
std::vector<std::string> Fila() {
    return Nivel({"############", "###### #####", "#.$@ $$$ ..#", "######.#####", "############"});
}

// The crate under the target can only go up, pushed from the pocket below it,
// or down into the pocket, pushed from the target's square: the keeper reaches
// neither, and each corral fails the test only for a push from the other. Taken
// as one, the two corrals offer no push: lost.
std::vector<std::string> DoisCurrais() {
    return Nivel({"#######", "#.#@$.#", "#$#####", "# #", "# #", "###"});
}

// The same, with the crate held on one side by a crate frozen on its target, from
// which the keeper would push it: a crate that never moves is a wall.
std::vector<std::string> CurralDeCongelados() {
    return Nivel({"##########", "###.######", "##*$ #@$.#", "### ######", "##########"});
}

TOpcoesSolver Opcoes(TModoSolver AModo) {
    TOpcoesSolver Opcoes;
    Opcoes.Modo = AModo;
    Opcoes.MaxSegundos = 0;
    Opcoes.MaxNos = 2'000'000;
    Opcoes.MaxBytes = std::size_t{256} << 20;
    return Opcoes;
}
} // namespace

class TTesteSolver : public QObject {
    Q_OBJECT

private slots:
    void OtimoContaEmpurroesEMovimentos_data();
    void OtimoContaEmpurroesEMovimentos();
    void RapidoDaSolucaoQueOJogoAceita_data();
    void RapidoDaSolucaoQueOJogoAceita();
    void ProvaQueNaoHaSolucao_data();
    void ProvaQueNaoHaSolucao();
    void CurralPerdidoCortaARaiz_data();
    void CurralPerdidoCortaARaiz();
    void CurraisJuntosCortamARaiz_data();
    void CurraisJuntosCortamARaiz();
    void NivelJaResolvidoDaSolucaoVazia();
    void RespostaSemBusca_data();
    void RespostaSemBusca();
    void ChaoQueNadaTocaViraParede_data();
    void ChaoQueNadaTocaViraParede();
    void SimuladorRecusaCaixaErrada();
};

void TTesteSolver::OtimoContaEmpurroesEMovimentos_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<int>("Empurroes");
    QTest::addColumn<int>("Movimentos");
    QTest::newRow("um empurrão") << Nivel({"#####", "#@$.#", "#####"}) << 1 << 1;
    QTest::newRow("andar e empurrar") << Nivel({"######", "#@ $.#", "######"}) << 1 << 2;
    // Up first and then right costs 1 + 1 + 2 + 1 steps; right first would cost 7.
    QTest::newRow("ordem dos empurrões")
        << Nivel({"#######", "#  .  #", "# $   #", "#  @  #", "#######"}) << 2 << 5;
    // The keeper stands between the crates: one push each way and one step between.
    QTest::newRow("dois caixotes") << Nivel({"#######", "#.$@$.#", "#######"}) << 2 << 3;
    // The keeper starts on a target and short lines are closed by walls.
    QTest::newRow("linhas curtas") << Nivel({"####", "#+$ .", "####"}) << 2 << 2;
}

void TTesteSolver::OtimoContaEmpurroesEMovimentos() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(int, Empurroes);
    QFETCH(int, Movimentos);
    const TResultadoSolver R = TSolver::Resolver(Linhas, Opcoes(TModoSolver::msOtimo));
    QCOMPARE(R.Estado, TEstadoSolver::esResolvido);
    QVERIFY2(JogoAceita(Linhas, R.Solucao), R.Solucao.c_str());
    QCOMPARE(R.Empurroes, Empurroes);
    QCOMPARE(R.Movimentos, Movimentos);
    QCOMPARE(static_cast<int>(R.Solucao.size()), Movimentos);
}

void TTesteSolver::RapidoDaSolucaoQueOJogoAceita_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::newRow("ordem dos empurrões")
        << Nivel({"#######", "#  .  #", "# $   #", "#  @  #", "#######"});
    QTest::newRow("sala") << Nivel(
        {"########", "#  .   #", "# $$ . #", "#. $ @ #", "#  $.  #", "########"});
    // More targets than crates: solved once every crate stands on one.
    QTest::newRow("destinos a mais") << Nivel({"#######", "#. $ .#", "#  @  #", "#######"});
    QTest::newRow("sem paredes à volta") << Nivel({"@$ .", "    "});
    // The pockets under the row are corrals that are not PI-corrals, and are not
    // lost: the keeper walks round above the row and pushes down into them.
    QTest::newRow("curral aberto por cima")
        << Nivel({"#########", "#       #", "#@ $$$  #", "##.#.#.##", "#########"});
}

void TTesteSolver::RapidoDaSolucaoQueOJogoAceita() {
    QFETCH(std::vector<std::string>, Linhas);
    const TResultadoSolver R = TSolver::Resolver(Linhas, Opcoes(TModoSolver::msRapido));
    QCOMPARE(R.Estado, TEstadoSolver::esResolvido);
    QVERIFY2(JogoAceita(Linhas, R.Solucao), R.Solucao.c_str());
    QVERIFY(TSimuladorSolver::Verificar(Linhas, R.Solucao));
    QCOMPARE(R.Empurroes, ContarEmpurroes(R.Solucao));
}

void TTesteSolver::ProvaQueNaoHaSolucao_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<bool>("Otimo");
    QTest::newRow("caixote num canto") << Nivel({"#####", "#$ .#", "# @ #", "#####"}) << false;
    QTest::newRow("sem caixotes") << Nivel({"#####", "#@ .#", "#####"}) << true;
    // Nothing is frozen and every square is live, but the keeper is walled off.
    QTest::newRow("arrumador fechado") << Nivel({"########", "#@# $ .#", "########"}) << false;
    QTest::newRow("arrumador fechado, ótimo")
        << Nivel({"########", "#@# $ .#", "########"}) << true;
    // The keeper can only push away from the target, and never get round: the
    // search must run out of positions to know it.
    QTest::newRow("corredor") << Nivel({"#########", "#.  @$  #", "#########"}) << false;
    QTest::newRow("corredor, ótimo") << Nivel({"#########", "#.  @$  #", "#########"}) << true;
    QTest::newRow("bolso") << Bolso() << false;
    QTest::newRow("bolso, ótimo") << Bolso() << true;
    // A crate walled in off target: its pocket stays floor, and the crate with it.
    QTest::newRow("caixote emparedado") << Nivel({"#########", "#@$..#$##", "#########"}) << false;
}

void TTesteSolver::ProvaQueNaoHaSolucao() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(bool, Otimo);
    const TResultadoSolver R =
        TSolver::Resolver(Linhas, Opcoes(Otimo ? TModoSolver::msOtimo : TModoSolver::msRapido));
    QCOMPARE(R.Estado, TEstadoSolver::esSemSolucao);
    QVERIFY(R.Solucao.empty());
}

// A PI-corral that needs pushes and offers none, or a corral that the small search
// proves lost, ends the search at the root, in the best-first search and in the
// proof of the optimal mode alike (whose bound, aware of the keeper's side, may
// refuse the root itself).
void TTesteSolver::CurralPerdidoCortaARaiz_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::newRow("PI-curral sem empurrões") << Bolso();
    QTest::newRow("curral que não é PI") << Fila();
}

void TTesteSolver::CurralPerdidoCortaARaiz() {
    QFETCH(std::vector<std::string>, Linhas);
    const TResultadoSolver Rapido =
        TSolver::Resolver(Linhas, Opcoes(TModoSolver::msMelhorPrimeiro));
    QCOMPARE(Rapido.Estado, TEstadoSolver::esSemSolucao);
    QCOMPARE(Rapido.Nos, std::uint64_t{1});
    const TResultadoSolver Otimo = TSolver::Resolver(Linhas, Opcoes(TModoSolver::msOtimo));
    QCOMPARE(Otimo.Estado, TEstadoSolver::esSemSolucao);
    QVERIFY(Otimo.Nos <= 1);
}

// Corrals that only fail the test for each other's pushes, or for pushes that a
// frozen crate blocks for ever, end every search at the root: the feature-space
// search has no small corral searches to see them otherwise.
void TTesteSolver::CurraisJuntosCortamARaiz_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::newRow("dois currais") << DoisCurrais();
    QTest::newRow("curral de congelados") << CurralDeCongelados();
}

void TTesteSolver::CurraisJuntosCortamARaiz() {
    QFETCH(std::vector<std::string>, Linhas);
    for (const TModoSolver Modo :
         {TModoSolver::msCaracteristicas, TModoSolver::msMelhorPrimeiro, TModoSolver::msOtimo}) {
        const TResultadoSolver R = TSolver::Resolver(Linhas, Opcoes(Modo));
        QCOMPARE(R.Estado, TEstadoSolver::esSemSolucao);
        QVERIFY(R.Nos <= 1);
    }
}

void TTesteSolver::NivelJaResolvidoDaSolucaoVazia() {
    const auto Linhas = Nivel({"#####", "#@*.#", "#####"});
    const TResultadoSolver R = TSolver::Resolver(Linhas, Opcoes(TModoSolver::msOtimo));
    QCOMPARE(R.Estado, TEstadoSolver::esResolvido);
    QCOMPARE(R.Solucao, std::string());
    QCOMPARE(R.Empurroes, 0);
}

// Levels answered before any search: invalid ones get their own states, and a
// level counts as solved exactly when the game counts it solved at the start.
void TTesteSolver::RespostaSemBusca_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<TEstadoSolver>("Estado");
    QTest::newRow("sem arrumador")
        << Nivel({"#####", "#$ .#", "#####"}) << TEstadoSolver::esSemArrumador;
    QTest::newRow("dois arrumadores")
        << Nivel({"######", "#@$.@#", "######"}) << TEstadoSolver::esVariosArrumadores;
    QTest::newRow("mais caixotes que destinos")
        << Nivel({"######", "# $$.#", "#@   #", "######"}) << TEstadoSolver::esCaixotesAMais;
    // The game never counts a board without crates as solved.
    QTest::newRow("sem caixotes") << Nivel({"#####", "#@ .#", "#####"})
                                  << TEstadoSolver::esSemSolucao;
    QTest::newRow("sem caixotes nem destinos")
        << Nivel({"####", "#@ #", "####"}) << TEstadoSolver::esSemSolucao;
    QTest::newRow("todos nos destinos")
        << Nivel({"######", "#@**.#", "######"}) << TEstadoSolver::esResolvido;
}

void TTesteSolver::RespostaSemBusca() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(TEstadoSolver, Estado);
    for (const TModoSolver Modo : {TModoSolver::msRapido, TModoSolver::msOtimo,
                                   TModoSolver::msCaracteristicas, TModoSolver::msMelhorPrimeiro}) {
        const TResultadoSolver R = TSolver::Resolver(Linhas, Opcoes(Modo));
        QCOMPARE(R.Estado, Estado);
        QCOMPARE(R.Solucao, std::string());
    }
    QStringList Texto;
    for (const std::string& Linha : Linhas)
        Texto << QString::fromStdString(Linha);
    TNivelJogo Jogo;
    Jogo.Carregar(Texto);
    QCOMPARE(Jogo.Resolvido(), Estado == TEstadoSolver::esResolvido);
}

// Floor that no keeper, crate or target can ever touch is taken as wall; floor
// with any of them is kept, even where the keeper cannot go.
void TTesteSolver::ChaoQueNadaTocaViraParede_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<int>("Coluna");
    QTest::addColumn<int>("Linha");
    QTest::addColumn<bool>("Parede");
    QTest::newRow("fora das paredes")
        << Nivel({"   #####", "####@$.#", "   #####"}) << 0 << 0 << true;
    QTest::newRow("bolso vazio") << Nivel({"########", "#@$.# ##", "########"}) << 5 << 1 << true;
    QTest::newRow("bolso com caixote")
        << Nivel({"#########", "#@$..#$##", "#########"}) << 6 << 1 << false;
    QTest::newRow("bolso com destino")
        << Nivel({"#########", "#@$.#.###", "#########"}) << 5 << 1 << false;
    QTest::newRow("chão do arrumador")
        << Nivel({"   #####", "####@$.#", "   #####"}) << 4 << 1 << false;
}

void TTesteSolver::ChaoQueNadaTocaViraParede() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(int, Coluna);
    QFETCH(int, Linha);
    QFETCH(bool, Parede);
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Linhas);
    const TCasa Casa = (Linha + 1) * Tabuleiro.Largura() + Coluna + 1;
    QCOMPARE(Tabuleiro.Coluna(Casa), Coluna);
    QCOMPARE(Tabuleiro.Linha(Casa), Linha);
    QCOMPARE(Tabuleiro.Parede(Casa), Parede);
}

void TTesteSolver::SimuladorRecusaCaixaErrada() {
    const auto Linhas = Nivel({"######", "#@ $.#", "######"});
    QVERIFY(TSimuladorSolver::Verificar(Linhas, "rR"));
    QVERIFY(!TSimuladorSolver::Verificar(Linhas, "RR"));  // a walk written as a push
    QVERIFY(!TSimuladorSolver::Verificar(Linhas, "rr"));  // a push written as a walk
    QVERIFY(!TSimuladorSolver::Verificar(Linhas, "r"));   // not solved
    QVERIFY(!TSimuladorSolver::Verificar(Linhas, "lrR")); // into a wall
}

QTEST_GUILESS_MAIN(TTesteSolver)
#include "tst_Solver.moc"
