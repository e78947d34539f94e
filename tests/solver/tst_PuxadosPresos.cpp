// The pull search's held crates (TPuxadosPresos), on hand-made boards with every
// crate on its target, as the pull search starts; and the pull search that counts
// them on crowded boards only.

#include "NiveisTeste.h"
#include "ReplayJogo.h"
#include "TDistanciasInicio.h"
#include "TPuxadosPresos.h"
#include "TSolver.h"

#include <QTest>
#include <algorithm>

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {
TOpcoesSolver Puxoes(std::uint64_t ANos, bool AApinhada) {
    TOpcoesSolver Opcoes;
    Opcoes.Modo = TModoSolver::msReverso;
    Opcoes.MaxSegundos = 0;
    Opcoes.MaxNos = ANos;
    Opcoes.MaxBytes = std::size_t{256} << 20;
    Opcoes.ReversaApinhada = AApinhada;
    return Opcoes;
}
} // namespace

class TTestePuxadosPresos : public QObject {
    Q_OBJECT

private slots:
    void QuemEstaPreso_data();
    void QuemEstaPreso();
    void SoOsNiveisApinhados();
};

void TTestePuxadosPresos::QuemEstaPreso_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<QList<bool>>("Presos"); // each target's crate, in square order
    // The keeper's square towards the start is free, and so is the one behind it.
    QTest::newRow("livre") << Nivel({"#######", "#@$  .#", "#######"}) << QList<bool>{false};
    // The crate nearer the start stands where the keeper must, for the other; the
    // first is free.
    QTest::newRow("lado do jogador")
        << Nivel({"########", "#@ $$..#", "########"}) << QList<bool>{false, true};
    // The keeper could stand next to the crate, but the square it steps back to
    // holds the other crate's target; the first crate is free to go back.
    QTest::newRow("passo atras") << Nivel({"#########", "#@$ $. .#", "#########"})
                                 << QList<bool>{false, true};
    // A crate on its own start square needs no pull, whatever stands round it; the
    // crate beside it has that square as its only way back.
    QTest::newRow("no inicio") << Nivel({"#######", "#@$*. #", "#######"})
                               << QList<bool>{false, true};
    // The lower crate's way up is taken by the upper one, its way left is free.
    QTest::newRow("outro caminho")
        << Nivel({"#######", "#  $  #", "# $.  #", "#  .  #", "#    @#", "#######"})
        << QList<bool>{false, false};
}

void TTestePuxadosPresos::QuemEstaPreso() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(QList<bool>, Presos);
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Linhas);
    std::vector<TCasa> Caixotes = Tabuleiro.Destinos();
    std::sort(Caixotes.begin(), Caixotes.end());
    QCOMPARE(static_cast<int>(Caixotes.size()), Presos.size());
    std::vector<std::uint8_t> Ocupada(static_cast<std::size_t>(Tabuleiro.NumCasas()), 0);
    for (const TCasa Casa : Caixotes)
        Ocupada[Casa] = 1;
    const TDistanciasInicio Distancias(Tabuleiro);
    const TPuxadosPresos Contador(Tabuleiro, Distancias.Minimas());
    for (std::size_t I = 0; I < Caixotes.size(); ++I)
        QCOMPARE(Contador.Preso(Caixotes[I], Ocupada), Presos[static_cast<int>(I)]);
    QCOMPARE(Contador.Quantos(Caixotes, Ocupada),
             static_cast<int>(std::count(Presos.begin(), Presos.end(), true)));
}

// A board whose crates stand far from their targets is the plain pull search's,
// node for node; on a crowded one the held crates take it back to the start
// sooner, and the solution replays.
void TTestePuxadosPresos::SoOsNiveisApinhados() {
    // Four crates over two pockets two squares deep: four pushes a crate.
    const std::vector<std::string> Longe =
        Nivel({"#########", "#@      #", "# $ $ $ #", "#  $    #", "#       #", "##.# #.##",
               " #.# #.#", " ### ###"});
    const TResultadoSolver Simples = TSolver::Resolver(Longe, Puxoes(200000, false));
    const TResultadoSolver ComPedido = TSolver::Resolver(Longe, Puxoes(200000, true));
    QCOMPARE(Simples.Estado, TEstadoSolver::esResolvido);
    QCOMPARE(ComPedido.Estado, Simples.Estado);
    QCOMPARE(ComPedido.Nos, Simples.Nos);
    QCOMPARE(ComPedido.Solucao, Simples.Solucao);

    // Twelve crates on a checkerboard of crates and targets round the keeper, one
    // pull each from the goal: from there, crates must be pulled out of the way of
    // others before these can go back. About 240 positions plainly, 190 counting
    // the held crates.
    const std::vector<std::string> Cheio =
        Nivel({"#########", "#       #", "# $.$.$ #", "# .$.$. #", "# $.@.$ #", "# .$.$. #",
               "# $.$.$ #", "#       #", "#########"});
    const TResultadoSolver Plano = TSolver::Resolver(Cheio, Puxoes(200000, false));
    const TResultadoSolver Apinhado = TSolver::Resolver(Cheio, Puxoes(200000, true));
    QCOMPARE(Plano.Estado, TEstadoSolver::esResolvido);
    QCOMPARE(Apinhado.Estado, TEstadoSolver::esResolvido);
    QVERIFY(JogoAceita(Cheio, Apinhado.Solucao));
    QVERIFY(Apinhado.Nos < Plano.Nos);
}

QTEST_APPLESS_MAIN(TTestePuxadosPresos)
#include "tst_PuxadosPresos.moc"
