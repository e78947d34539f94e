// The generator's measures and records: the cheapest assignment, the shape of a board, what a
// solution leaves idle, the rank correlation, the solver's answers kept on disk and the
// finished places read back.

#include "NivelTeste.h"
#include "TArquivoLugar.h"
#include "TAtribuicao.h"
#include "TAvaliador.h"
#include "TCacheSolver.h"
#include "TMedidasForma.h"
#include "TMontagem.h"
#include "TRelatorioColeccao.h"

#include <QTemporaryDir>
#include <QTest>
#include <cmath>

// Checks the generator's measuring and storing code against small boards and tables whose answers
// can be worked out by hand. A slot ending in _data fills the table that Qt Test feeds, row by
// row, to the slot of the same name without the suffix. The level tests build on one another:
// replaying a solution yields the measures, those pick the squares to wall up, and a second replay
// judges the walled board. The storage tests write to a temporary folder and then read the same
// content back.
class TstMedidasGerador : public QObject {
    Q_OBJECT

private slots:
    void AtribuicaoMinima_data();
    void AtribuicaoMinima();
    void FormaDoTabuleiro_data();
    void FormaDoTabuleiro();
    void CaixoteParadoEChaoIntocado();
    void MurarGuardaASolucao();
    void Correlacao_data();
    void Correlacao();
    void RespostasGuardadasSaoRelidas();
    void LugarEscritoELido();
};

void TstMedidasGerador::AtribuicaoMinima_data() {
    QTest::addColumn<QList<int>>("Custos");
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("Minimo");
    // X plays two parts: a cell that may not be used, and the total expected when no complete
    // assignment exists.
    constexpr int X = TAtribuicao::Impossivel;
    QTest::addRow("um") << QList<int>{7} << 1 << 7;
    // The cells form an N by N table. The diagonal costs 9 + 9 = 18, the other pairing 1 + 1 = 2.
    QTest::addRow("diagonal cara") << QList<int>{9, 1, 1, 9} << 2 << 2;
    // Grabbing the cell of cost 0 first leads to 0 + 4 + 2 = 6 at best; the minimum gives it up
    // for 1 + 2 + 2 = 5.
    QTest::addRow("tres") << QList<int>{4, 1, 3, 2, 0, 5, 3, 2, 2} << 3 << 5;
    QTest::addRow("par impossivel evitado") << QList<int>{X, 2, 3, X} << 2 << 5;
    // Both rows can use only the first column, so one stays unpaired. The answer must be X itself,
    // not a sum that includes it.
    QTest::addRow("sem atribuicao") << QList<int>{1, X, 1, X} << 2 << X;
}

void TstMedidasGerador::AtribuicaoMinima() {
    QFETCH(QList<int>, Custos);
    QFETCH(int, N);
    QFETCH(int, Minimo);
    QCOMPARE(TAtribuicao::Minima(std::vector<int>(Custos.begin(), Custos.end()), N), Minimo);
}

void TstMedidasGerador::FormaDoTabuleiro_data() {
    QTest::addColumn<QStringList>("Linhas");
    QTest::addColumn<int>("Chao");
    QTest::addColumn<int>("Corredor");
    QTest::addColumn<int>("Aberto");
    QTest::addRow("corredor") << QStringList{"#####", "#   #", "#####"} << 3 << 3 << 0;
    QTest::addRow("sala 2x3") << QStringList{"#####", "#   #", "#   #", "#####"} << 6 << 0 << 6;
    // The corridor's end beside the room has wall on one side only: not a corridor square.
    QTest::addRow("sala e corredor")
        << QStringList{"#######", "#     #", "#  ####", "#######"} << 7 << 3 << 4;
    // The floor is a ring of eight around the pillar. The four squares between the pillar and the
    // outer wall count as corridor, the four corners do not, and with no 2x2 block of floor
    // nothing is open.
    QTest::addRow("pilar isolado conta como chao")
        << QStringList{"#####", "#   #", "# # #", "#   #", "#####"} << 8 << 4 << 0;
}

void TstMedidasGerador::FormaDoTabuleiro() {
    QFETCH(QStringList, Linhas);
    QFETCH(int, Chao);
    QFETCH(int, Corredor);
    QFETCH(int, Aberto);
    const TMedidasForma M = TMedidasForma::Medir(Nivel(Linhas).FGrelha);
    QCOMPARE(M.FChao, Chao);
    QCOMPARE(M.FCorredor, Corredor);
    QCOMPARE(M.FAberto, Aberto);
}

void TstMedidasGerador::CaixoteParadoEChaoIntocado() {
    // The crate on its target never moves; the two squares above the way and the one at
    // its end are never stood on.
    const TNivelGerado N = Nivel({"#######", "#*#  ##", "#@$ . #", "#######"});
    TMedida M;
    // The first R moves the crate from column 2 to 3, the second to the target in column 4. Of the
    // 8 floor squares, 4 are used by the arranger or this crate and 1 holds the parked crate,
    // which leaves 3 untouched.
    QVERIFY(TAvaliador::Analisar(N, "RR", M));
    QCOMPARE(M.FEmpurroes, 2);
    QCOMPARE(M.FParados, 1);
    QCOMPARE(M.FCaixotesParados, std::vector<int>{N.FGrelha.Indice(2, 2)});
    QCOMPARE(M.FChao, 8);
    QCOMPARE(M.FIntocados, 3);
    // One R leaves the crate in column 3, a square short of its target. In the next case the
    // crates are already home after RR, yet the extra step still makes the whole solution invalid.
    QVERIFY(!TAvaliador::Analisar(N, "R", M));   // not solved
    QVERIFY(!TAvaliador::Analisar(N, "RRD", M)); // a step into a wall
}

void TstMedidasGerador::MurarGuardaASolucao() {
    const TNivelGerado N = Nivel({"#######", "#*#  ##", "#@$ . #", "#######"});
    TMedida M;
    QVERIFY(TAvaliador::Analisar(N, "RR", M));
    // One flag per square, indexed like the grid; nonzero asks for a wall there.
    std::vector<std::uint8_t> Murar(static_cast<std::size_t>(N.FGrelha.Tamanho()), 0);
    for (int I = 0; I < N.FGrelha.Tamanho(); ++I)
        Murar[static_cast<std::size_t>(I)] =
            N.FGrelha.Livre(I) && !M.FTocados[static_cast<std::size_t>(I)];
    // The parked crate's square is not one of the three counted as untouched, so it is marked
    // separately; its crate and target go together, which keeps the two numbers equal.
    for (const int C : M.FCaixotesParados)
        Murar[static_cast<std::size_t>(C)] = 1;
    TNivelGerado Murado;
    QVERIFY(TMontagem::Murar(N, Murar, Murado));
    // Cut down to its floor and widened back to the smallest level.
    QCOMPARE(Murado.Linhas(), Linhas({"######", "######", "#@$ .#", "######", "######"}));
    TMedida Depois;
    // The unchanged letters must still solve the board: walls may only replace squares that the
    // solution does not need.
    QVERIFY(TAvaliador::Analisar(Murado, "RR", Depois));
    QCOMPARE(Depois.FParados, 0);
    QCOMPARE(Depois.FIntocados, 0);
}

void TstMedidasGerador::Correlacao_data() {
    QTest::addColumn<QList<double>>("Esforcos");
    QTest::addColumn<double>("Esperada");
    // The steps between efforts are uneven, yet the result is exactly 1: only the order counts,
    // not the size of the gaps.
    QTest::addRow("sobe") << QList<double>{1, 5, 9, 20, 100} << 1.0;
    QTest::addRow("desce") << QList<double>{9, 7, 5, 3, 1} << -1.0;
    // Ties share their mean rank: 1.5, 1.5, 3.5, 3.5 against places 1 to 4 gives 4 / sqrt(5 * 4) =
    // 0.8944, rounded, hence the tolerance in the comparison.
    QTest::addRow("empates") << QList<double>{1, 1, 2, 2} << 0.8944;
    // Two ranks are off by one, so 1 - 6 * 2 / (5 * 24) = 0.9.
    QTest::addRow("uma troca") << QList<double>{1, 3, 2, 4, 5} << 0.9;
}

void TstMedidasGerador::Correlacao() {
    QFETCH(QList<double>, Esforcos);
    QFETCH(double, Esperada);
    TConjuntoAnalisado C;
    for (const double E : Esforcos) {
        TAnaliseNivel A;
        A.FAnalisado = true;
        A.FEsforco = static_cast<std::uint64_t>(E);
        C.FNiveis.push_back(A);
    }
    // A level left out of the sample takes no part, whatever its effort.
    TAnaliseNivel Fora;
    Fora.FEsforco = 1;
    // Inserted inside the list, not at its end, so that the places after it must close up. If they
    // stayed 1, 3, 4, 5, the row with ties would give about 0.845 instead of 0.8944.
    C.FNiveis.insert(C.FNiveis.begin() + 1, Fora);
    QVERIFY(std::fabs(TRelatorioColeccao::Correlacao(C, static_cast<int>(C.FNiveis.size())) -
                      Esperada) < 1e-3);
}

void TstMedidasGerador::RespostasGuardadasSaoRelidas() {
    QTemporaryDir Pasta;
    const auto L = Linhas({"#######", "#     #", "# $$ .#", "#@  . #", "#######"});
    TResultadoSolver Primeira;
    TResultadoSolver Otimizada;
    {
        // The inner scope destroys this cache before another opens the same folder, so the second
        // cannot lean on the first one's memory.
        TCacheSolver Cache(Pasta.path().toStdString(), 5);
        Primeira = Cache.Resolver(L, TModoSolver::msCaracteristicas, 100000, 64u << 20);
        QCOMPARE(Primeira.Estado, TEstadoSolver::esResolvido);
        Otimizada = Cache.Otimizar(L, Primeira.Solucao, 100000, 64u << 20);
        QCOMPARE(Otimizada.Estado, TEstadoSolver::esResolvido);
        QCOMPARE(Cache.Lidas(), 0);
    }
    TCacheSolver Outra(Pasta.path().toStdString(), 5);
    const TResultadoSolver Relida =
        Outra.Resolver(L, TModoSolver::msCaracteristicas, 100000, 64u << 20);
    // The starting solution is part of the question, so the same one is passed as in the first
    // run.
    const TResultadoSolver Relida2 = Outra.Otimizar(L, Primeira.Solucao, 100000, 64u << 20);
    // One answer for Resolver and one for Otimizar, both taken from the folder.
    QCOMPARE(Outra.Lidas(), 2);
    for (const auto& [A, B] : {std::pair{Primeira, Relida}, std::pair{Otimizada, Relida2}}) {
        QCOMPARE(B.Estado, A.Estado);
        QCOMPARE(B.Solucao, A.Solucao);
        QCOMPARE(B.Nos, A.Nos);
        QCOMPARE(B.Empurroes, A.Empurroes);
        QCOMPARE(B.Movimentos, A.Movimentos);
        QCOMPARE(B.EmpurroesOtimos, A.EmpurroesOtimos);
        QCOMPARE(B.MovimentosOtimos, A.MovimentosOtimos);
        QCOMPARE(B.LimiteInicial, A.LimiteInicial);
    }
    // Another budget is another question.
    TCacheSolver Terceira(Pasta.path().toStdString(), 5);
    // A single node less, 99999 against 100000, must already miss the stored answer.
    Terceira.Resolver(L, TModoSolver::msCaracteristicas, 99999, 64u << 20);
    QCOMPARE(Terceira.Lidas(), 0);
}

void TstMedidasGerador::LugarEscritoELido() {
    QTemporaryDir Pasta;
    TLugarGerado Lugar;
    Lugar.FLugar = 17;
    Lugar.FTrecho = 1;
    for (const QStringList& Texto : {QStringList{"######", "#@$ .#", "######"},
                                     QStringList{"#######", "#  $. #", "# @   #", "#######"}}) {
        TEscolha E;
        E.FNivel = Nivel(Texto);
        E.FNivel.FSolucao = "RR";
        E.FMedida.FEsforco = 123;
        E.FMedida.FLimite = 2;
        E.FMedida.FEmpurroes = 2;
        E.FMedida.FMovimentos = 2;
        // Only this flag is set; FMovimentosOtimos keeps its default, so that a reader mixing up
        // the two would be caught below.
        E.FMedida.FEmpurroesOtimos = true;
        E.FMedida.FChao = 4;
        Lugar.FEscolhas.push_back(E);
    }
    QVERIFY(TArquivoLugar::Escrever(Pasta.path().toStdString(), Lugar));
    TLugarGerado Lido;
    QVERIFY(TArquivoLugar::Ler(Pasta.path().toStdString(), 17, Lido));
    // Place 18 was never written, so reading it must fail. Place 17 is then read again into the
    // same object, which must end with two choices, not with those of both reads added up.
    QVERIFY(!TArquivoLugar::Ler(Pasta.path().toStdString(), 18, Lido));
    QVERIFY(TArquivoLugar::Ler(Pasta.path().toStdString(), 17, Lido));
    QCOMPARE(Lido.FTrecho, 1);
    QCOMPARE(Lido.FEscolhas.size(), std::size_t{2});
    for (std::size_t K = 0; K < 2; ++K) {
        QCOMPARE(Lido.FEscolhas[K].FNivel.Linhas(), Lugar.FEscolhas[K].FNivel.Linhas());
        QCOMPARE(Lido.FEscolhas[K].FNivel.FSolucao, std::string("RR"));
        QCOMPARE(Lido.FEscolhas[K].FMedida.FEsforco, std::uint64_t{123});
        QVERIFY(Lido.FEscolhas[K].FMedida.FEmpurroesOtimos);
        QVERIFY(!Lido.FEscolhas[K].FMedida.FMovimentosOtimos);
    }
    // A file cut short by a stop is no finished place.
    QFile Ficheiro(QString::fromStdString(TArquivoLugar::Caminho(Pasta.path().toStdString(), 17)));
    // ReadWrite keeps the content; WriteOnly alone would empty the file on opening, and the test
    // would no longer be about a missing tail.
    QVERIFY(Ficheiro.open(QIODevice::ReadWrite));
    Ficheiro.resize(Ficheiro.size() - 5);
    Ficheiro.close();
    QVERIFY(!TArquivoLugar::Ler(Pasta.path().toStdString(), 17, Lido));
}

// Runs the slots under a QCoreApplication, without a display. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TstMedidasGerador)
#include "tst_MedidasGerador.moc"
