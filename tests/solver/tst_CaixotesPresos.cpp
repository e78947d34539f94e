// Crates held where they stand (TCaixotesPresos), on hand-made boards, and the
// best-first search that counts them on a small board of crates beside targets.

#include "NiveisTeste.h"
#include "ReplayJogo.h"
#include "TApinhado.h"
#include "TCaixotesPresos.h"
#include "TSolver.h"

#include <QTest>
#include <algorithm>

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {
// Twelve crates, each beside empty targets, round a keeper with no room of his own:
// the order of the pushes is the whole puzzle.
std::vector<std::string> Xadrez() {
    return Nivel({"#########", "#       #", "# .$.$. #", "# $.$.$ #", "# .$@$. #", "# $.$.$ #",
                  "# .$.$. #", "#       #", "#########"});
}

TOpcoesSolver MelhorPrimeiro(std::uint64_t ANos, bool APresos) {
    TOpcoesSolver Opcoes;
    Opcoes.Modo = TModoSolver::msMelhorPrimeiro;
    Opcoes.MaxSegundos = 0;
    Opcoes.MaxNos = ANos;
    Opcoes.MaxBytes = std::size_t{256} << 20;
    Opcoes.CaixotesPresos = APresos;
    return Opcoes;
}
} // namespace

class TTesteCaixotesPresos : public QObject {
    Q_OBJECT

private slots:
    void QuemEstaPreso_data();
    void QuemEstaPreso();
    void ContarPresosAjudaAOrdem();
    void SoOsNiveisApinhados();
    void TabuleiroApinhadoPeloLimite_data();
    void TabuleiroApinhadoPeloLimite();
};

void TTesteCaixotesPresos::QuemEstaPreso_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<QList<bool>>("Presos"); // each crate, in square order
    // The way ahead is free, and so is the keeper's square behind.
    QTest::newRow("livre") << Nivel({"#######", "#@ $ .#", "#######"}) << QList<bool>{false};
    // The target ahead holds a crate already; back is no nearer. A crate on a target
    // is never held.
    QTest::newRow("destino tomado")
        << Nivel({"#######", "#@ $*.#", "#######"}) << QList<bool>{true, false};
    // The second crate's target is free, but the first stands where the keeper must;
    // the first has the second ahead of it.
    QTest::newRow("lado do jogador")
        << Nivel({"########", "#@ $$..#", "########"}) << QList<bool>{true, true};
    // Two free targets beside it, each with a crate on the target opposite, where the
    // keeper would stand: held, though nothing is frozen.
    QTest::newRow("entre destinos")
        << Nivel({"#######", "#  .  #", "# .$* #", "#  *  #", "#    @#", "#######"})
        << QList<bool>{true, false, false};
    // Without the crate below, the push up is free.
    QTest::newRow("um lado aberto")
        << Nivel({"#######", "#  .  #", "# .$* #", "#  .  #", "#    @#", "#######"})
        << QList<bool>{false, false};
}

void TTesteCaixotesPresos::QuemEstaPreso() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(QList<bool>, Presos);
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Linhas);
    std::vector<TCasa> Caixotes = Tabuleiro.CaixotesIniciais();
    std::sort(Caixotes.begin(), Caixotes.end());
    QCOMPARE(static_cast<int>(Caixotes.size()), Presos.size());
    std::vector<std::uint8_t> Ocupada(static_cast<std::size_t>(Tabuleiro.NumCasas()), 0);
    for (const TCasa Casa : Caixotes)
        Ocupada[Casa] = 1;
    const TCaixotesPresos Contador(Tabuleiro);
    for (std::size_t I = 0; I < Caixotes.size(); ++I)
        QCOMPARE(Contador.Preso(Caixotes[I], Ocupada), Presos[static_cast<int>(I)]);
    QCOMPARE(Contador.Quantos(Caixotes, Ocupada),
             static_cast<int>(std::count(Presos.begin(), Presos.end(), true)));
}

// The plain priority fills the targets round crates that still need them, and
// takes about 12,700 positions here; counting the held crates, about 3,400.
void TTesteCaixotesPresos::ContarPresosAjudaAOrdem() {
    const std::vector<std::string> Linhas = Xadrez();
    const TResultadoSolver Simples = TSolver::Resolver(Linhas, MelhorPrimeiro(6000, false));
    QCOMPARE(Simples.Estado, TEstadoSolver::esLimiteNos);
    const TResultadoSolver Presos = TSolver::Resolver(Linhas, MelhorPrimeiro(6000, true));
    QCOMPARE(Presos.Estado, TEstadoSolver::esResolvido);
    QVERIFY(JogoAceita(Linhas, Presos.Solucao));
}

// The fast mode's priority for crowded boards takes the held crates and leaves
// the planned order out (about 1,050 positions on the checkerboard), and leaves a
// board whose crates stand far from their targets to the default priority, node
// for node.
void TTesteCaixotesPresos::SoOsNiveisApinhados() {
    TOpcoesSolver Apinhada = MelhorPrimeiro(2000, false);
    Apinhada.PrioridadeApinhada = true;
    const std::vector<std::string> Xadrez = ::Xadrez();
    const TResultadoSolver Cheio = TSolver::Resolver(Xadrez, Apinhada);
    QCOMPARE(Cheio.Estado, TEstadoSolver::esResolvido);
    QVERIFY(JogoAceita(Xadrez, Cheio.Solucao));
    QCOMPARE(TSolver::Resolver(Xadrez, MelhorPrimeiro(2000, true)).Estado,
             TEstadoSolver::esLimiteNos);

    // Ten crates, three pushes and more each from the targets: the held crates and
    // the weights 1 and 0 would take 961 positions and 44 pushes, the default 1,033
    // and 47.
    const std::vector<std::string>& Longe = SalaGrande;
    const TResultadoSolver Simples = TSolver::Resolver(Longe, MelhorPrimeiro(2000, false));
    const TResultadoSolver ComPedido = TSolver::Resolver(Longe, Apinhada);
    QCOMPARE(Simples.Estado, TEstadoSolver::esResolvido);
    QCOMPARE(ComPedido.Estado, Simples.Estado);
    QCOMPARE(ComPedido.Nos, Simples.Nos);
    QCOMPARE(ComPedido.Solucao, Simples.Solucao);
}

void TTesteCaixotesPresos::TabuleiroApinhadoPeloLimite_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<bool>("Apinhado");      // three pushes a crate at most
    QTest::addColumn<bool>("MuitoApinhado"); // one
    // Twelve crates, one push each: the board the crowded searches are for.
    QTest::newRow("xadrez") << Xadrez() << true << true;
    // One crate three pushes from its target is crowded still, four is not.
    QTest::newRow("tres empurroes") << Nivel({"#######", "#@$  .#", "#######"}) << true << false;
    QTest::newRow("quatro empurroes")
        << Nivel({"########", "#@$   .#", "########"}) << false << false;
    // Two crates, one push and six: the sum is what counts, not the largest.
    QTest::newRow("soma") << Nivel({"##########", "#@$.     #", "# $     .#", "##########"})
                          << false << false;
    QTest::newRow("soma curta") << Nivel({"#########", "#@$.    #", "# $   . #", "#########"})
                                << true << false;
    QTest::newRow("um cada") << Nivel({"######", "#@$. #", "# $. #", "######"}) << true << true;
    // A crate in a corner off target: no assignment, which is no crowded board.
    QTest::newRow("perdido") << Nivel({"######", "#$  .#", "# @  #", "######"}) << false << false;
}

// The fast mode's gates for its crowded-board searches: the start's bound at most
// three pushes a crate (one, for the first thread's finer hotspots), summed over
// the crates.
void TTesteCaixotesPresos::TabuleiroApinhadoPeloLimite() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(bool, Apinhado);
    QFETCH(bool, MuitoApinhado);
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Linhas);
    QCOMPARE(TabuleiroApinhado(Tabuleiro), Apinhado);
    QCOMPARE(TabuleiroApinhado(Tabuleiro, 1), MuitoApinhado);
}

QTEST_APPLESS_MAIN(TTesteCaixotesPresos)
#include "tst_CaixotesPresos.moc"
