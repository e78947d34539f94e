// The optimizer: never a longer or invalid solution, whatever it is given and
// however soon its budget ends; the best one on small levels where the waste is
// plain to see.

#include "NiveisTeste.h"
#include "ReplayJogo.h"
#include "TOtimizador.h"
#include "TSolucaoEmpurroes.h"

#include <QTest>

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {
TOpcoesSolver Opcoes(std::uint64_t ANos) {
    TOpcoesSolver Opcoes;
    Opcoes.MaxSegundos = 0;
    Opcoes.MaxNos = ANos;
    Opcoes.MaxBytes = std::size_t{64} << 20;
    return Opcoes;
}

// A crate three squares from its target along the top row, room to walk below.
std::vector<std::string> Corredor() {
    return Nivel({"#######", "#@$  .#", "#     #", "#######"});
}

// The crate goes up, then right; the keeper starts below.
std::vector<std::string> Ordem() {
    return Nivel({"#######", "#  .  #", "# $   #", "#  @  #", "#######"});
}

// Two crates, each with a target at its end of the row; the keeper between them.
std::vector<std::string> DoisCaixotes() {
    return Nivel({"#########", "#. $@ $.#", "#       #", "#########"});
}

// Every text given must be a solution the game accepts, or the test proves nothing.
bool Valida(const std::vector<std::string>& ALinhas, const std::string& ALetras) {
    QStringList Linhas;
    for (const std::string& Linha : ALinhas)
        Linhas << QString::fromStdString(Linha);
    TNivelJogo Nivel;
    Nivel.Carregar(Linhas);
    for (const char Letra : ALetras) {
        if (!Nivel.AplicarLetra(QChar::fromLatin1(Letra)))
            return false;
    }
    return Nivel.Resolvido();
}
} // namespace

class TTesteOtimizador : public QObject {
    Q_OBJECT

private slots:
    void EncurtaODesperdicio_data();
    void EncurtaODesperdicio();
    void OrcamentoCurtoNuncaPiora_data();
    void OrcamentoCurtoNuncaPiora();
    void SolucaoQueNaoResolve_data();
    void SolucaoQueNaoResolve();
    void MesmoOrcamentoMesmaResposta();
};

void TTesteOtimizador::EncurtaODesperdicio_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<QString>("Dada");
    QTest::addColumn<int>("Empurroes");
    QTest::addColumn<int>("Movimentos");
    // Three pushes right are all it takes.
    QTest::newRow("já a melhor") << Corredor() << "RRR" << 3 << 3;
    // A step there and back before the pushes.
    QTest::newRow("passos a mais") << Corredor() << "duRRR" << 3 << 3;
    // Two pushes right, round below to push it back left, round again and two
    // pushes right: 5 pushes and 13 moves where 3 and 3 do.
    QTest::newRow("caixote para trás e para a frente") << Corredor() << "RRdrruLdlluRR" << 3 << 3;
    // Right first leaves the keeper 2 steps from pushing up: 7 moves instead of 5.
    QTest::newRow("ordem dos empurrões") << Ordem() << "lluRdrU" << 2 << 5;
    // The letters' case does not matter: the pushes are found by playing them.
    QTest::newRow("sem maiúsculas") << Ordem() << "lluRdru" << 2 << 5;
    // The right crate first, then round below to the left one: 8 moves where
    // walking back along the row takes 6.
    QTest::newRow("dois caixotes") << DoisCaixotes() << "rRdlluLL" << 3 << 6;
    // 25 times one push right and one back, each with a walk round below, before
    // the ten pushes home: 60 pushes, too many to look at whole, taken a stretch
    // at a time.
    QString IdaEVolta;
    for (int I = 0; I < 25; ++I)
        IdaEVolta += "RdrruLdllu";
    QTest::newRow("solução longa")
        << Nivel({"##############", "#@$         .#", "#            #", "##############"})
        << IdaEVolta + QString(10, 'R') << 10 << 10;
}

void TTesteOtimizador::EncurtaODesperdicio() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(QString, Dada);
    QFETCH(int, Empurroes);
    QFETCH(int, Movimentos);
    const std::string Letras = Dada.toStdString();
    QVERIFY(Valida(Linhas, Letras));
    const TResultadoSolver R = TOtimizador::Otimizar(Linhas, Letras, Opcoes(100'000));
    QCOMPARE(R.Estado, TEstadoSolver::esResolvido);
    QVERIFY2(JogoAceita(Linhas, R.Solucao), R.Solucao.c_str());
    QCOMPARE(R.Empurroes, Empurroes);
    QCOMPARE(R.Movimentos, Movimentos);
    QCOMPARE(static_cast<int>(R.Solucao.size()), R.Movimentos);
    QCOMPARE(::ContarEmpurroes(R.Solucao), R.Empurroes);
}

// Stopped after a handful of positions, or before any, the answer is the solution
// given, or one no longer: never worse, always one the game accepts.
void TTesteOtimizador::OrcamentoCurtoNuncaPiora_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<QString>("Dada");
    QTest::addColumn<int>("Nos");
    QTest::newRow("um nó") << Corredor() << "RRdrruLdlluRR" << 1;
    QTest::newRow("dez nós") << Corredor() << "RRdrruLdlluRR" << 10;
    QTest::newRow("dois caixotes, dez nós") << DoisCaixotes() << "rRdlluLL" << 10;
}

void TTesteOtimizador::OrcamentoCurtoNuncaPiora() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(QString, Dada);
    QFETCH(int, Nos);
    const std::string Letras = Dada.toStdString();
    QVERIFY(Valida(Linhas, Letras));
    const TResultadoSolver R = TOtimizador::Otimizar(Linhas, Letras, Opcoes(Nos));
    QCOMPARE(R.Estado, TEstadoSolver::esResolvido);
    QVERIFY2(JogoAceita(Linhas, R.Solucao), R.Solucao.c_str());
    const int EmpurroesDados = ContarEmpurroes(Letras);
    QVERIFY(R.Empurroes < EmpurroesDados ||
            (R.Empurroes == EmpurroesDados && R.Movimentos <= static_cast<int>(Letras.size())));
}

// Text that does not solve the level is refused, with no solution.
void TTesteOtimizador::SolucaoQueNaoResolve_data() {
    QTest::addColumn<QString>("Dada");
    QTest::newRow("fica a meio") << "RR";
    QTest::newRow("contra a parede") << "uRRR";
    QTest::newRow("letra estranha") << "RRxR";
    QTest::newRow("vazia") << "";
}

void TTesteOtimizador::SolucaoQueNaoResolve() {
    QFETCH(QString, Dada);
    const TResultadoSolver R =
        TOtimizador::Otimizar(Corredor(), Dada.toStdString(), Opcoes(100'000));
    QCOMPARE(R.Estado, TEstadoSolver::esSemSolucao);
    QVERIFY(R.Solucao.empty());
}

// The generator calls it with a node budget and must get the same answer on every
// machine and every run.
void TTesteOtimizador::MesmoOrcamentoMesmaResposta() {
    const TResultadoSolver A = TOtimizador::Otimizar(Ordem(), "lluRdrU", Opcoes(300));
    const TResultadoSolver B = TOtimizador::Otimizar(Ordem(), "lluRdrU", Opcoes(300));
    QCOMPARE(A.Nos, B.Nos);
    QCOMPARE(A.Solucao, B.Solucao);
}

QTEST_GUILESS_MAIN(TTesteOtimizador)
#include "tst_Otimizador.moc"
