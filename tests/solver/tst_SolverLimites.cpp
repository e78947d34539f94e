// The limits a caller sets are kept: cancellation, memory bound, node budget and
// time, each ending the search with its own state and no solution.

#include "NiveisTeste.h"
#include "TSimuladorSolver.h"
#include "TSolver.h"

#include <QTest>
#include <atomic>
#include <thread>

Q_DECLARE_METATYPE(TModoSolver)

namespace {
TOpcoesSolver SemLimites(TModoSolver AModo) {
    TOpcoesSolver Opcoes;
    Opcoes.Modo = AModo;
    Opcoes.MaxSegundos = 0;
    Opcoes.MaxNos = 0;
    Opcoes.MaxBytes = std::size_t{512} << 20;
    return Opcoes;
}
} // namespace

class TTesteSolverLimites : public QObject {
    Q_OBJECT

private slots:
    void CancelamentoNoutraLinha();
    void CancelamentoDasDuasBuscas();
    void TabuleiroGrandeDemais_data();
    void TabuleiroGrandeDemais();
    void CancelamentoAntesDeComecar_data();
    void CancelamentoAntesDeComecar();
    void LimiteDeMemoria_data();
    void LimiteDeMemoria();
    void OrcamentoDeNosRepeteAContagem();
    void LimiteDeTempo();
};

void TTesteSolverLimites::CancelamentoNoutraLinha() {
    std::atomic<bool> Cancelar{false};
    TOpcoesSolver Opcoes = SemLimites(TModoSolver::msOtimo);
    Opcoes.Cancelar = &Cancelar;
    TResultadoSolver Resultado;
    std::thread Linha([&] { Resultado = TSolver::Resolver(SalaGrande, Opcoes); });
    QTest::qWait(50);
    Cancelar = true;
    Linha.join();
    QCOMPARE(Resultado.Estado, TEstadoSolver::esCancelado);
    QVERIFY(Resultado.Solucao.empty());
    QVERIFY(Resultado.Nos > 1);
}

// The fast mode runs two searches on their own threads: the caller's flag must
// reach both, and the answer must be whole either way.
void TTesteSolverLimites::CancelamentoDasDuasBuscas() {
    std::atomic<bool> Cancelar{false};
    TOpcoesSolver Opcoes = SemLimites(TModoSolver::msRapido);
    Opcoes.Cancelar = &Cancelar;
    TResultadoSolver Resultado;
    std::thread Linha([&] { Resultado = TSolver::Resolver(SalaGrande, Opcoes); });
    QTest::qWait(20);
    Cancelar = true;
    Linha.join();
    if (Resultado.Estado == TEstadoSolver::esResolvido) {
        QVERIFY(TSimuladorSolver::Verificar(SalaGrande, Resultado.Solucao));
    } else {
        QCOMPARE(Resultado.Estado, TEstadoSolver::esCancelado);
        QVERIFY(Resultado.Solucao.empty());
    }
    QVERIFY(Resultado.Nos >= 2);
}

// A board too large for the search's 16-bit squares, or whose distance table
// alone passes the bound, is refused before anything is built.
void TTesteSolverLimites::TabuleiroGrandeDemais_data() {
    QTest::addColumn<int>("Lado");
    QTest::addColumn<int>("MiB");
    QTest::newRow("300 x 300") << 300 << 512;
    QTest::newRow("tabela de distâncias") << 200 << 1;
}

void TTesteSolverLimites::TabuleiroGrandeDemais() {
    QFETCH(int, Lado);
    QFETCH(int, MiB);
    std::vector<std::string> Linhas(static_cast<std::size_t>(Lado), std::string(Lado, ' '));
    Linhas[0] = "@$." + std::string(Lado - 3, ' ');
    for (std::size_t I = 1; I < Linhas.size(); I += 2)
        Linhas[I] = std::string(Lado / 2, '.') + std::string(Lado - Lado / 2, ' ');
    TOpcoesSolver Opcoes = SemLimites(TModoSolver::msRapido);
    Opcoes.MaxBytes = static_cast<std::size_t>(MiB) << 20;
    const TResultadoSolver Resultado = TSolver::Resolver(Linhas, Opcoes);
    QCOMPARE(Resultado.Estado, TEstadoSolver::esLimiteMemoria);
    QCOMPARE(Resultado.Nos, std::uint64_t{0});
}

void TTesteSolverLimites::CancelamentoAntesDeComecar_data() {
    QTest::addColumn<TModoSolver>("Modo");
    QTest::addColumn<int>("Buscas");
    QTest::newRow("rápido") << TModoSolver::msRapido << 2;
    QTest::newRow("ótimo") << TModoSolver::msOtimo << 1;
    QTest::newRow("características") << TModoSolver::msCaracteristicas << 1;
    QTest::newRow("melhor primeiro") << TModoSolver::msMelhorPrimeiro << 1;
}

// Each search stores its start position and looks no further.
void TTesteSolverLimites::CancelamentoAntesDeComecar() {
    QFETCH(TModoSolver, Modo);
    QFETCH(int, Buscas);
    std::atomic<bool> Cancelar{true};
    TOpcoesSolver Opcoes = SemLimites(Modo);
    Opcoes.Cancelar = &Cancelar;
    const TResultadoSolver Resultado = TSolver::Resolver(SalaGrande, Opcoes);
    QCOMPARE(Resultado.Estado, TEstadoSolver::esCancelado);
    QCOMPARE(Resultado.Nos, static_cast<std::uint64_t>(Buscas));
}

void TTesteSolverLimites::LimiteDeMemoria_data() {
    QTest::addColumn<TModoSolver>("Modo");
    QTest::addColumn<int>("KiB");
    QTest::newRow("ótimo, 256 KiB") << TModoSolver::msOtimo << 256;
    QTest::newRow("ótimo, 3 MiB") << TModoSolver::msOtimo << 3072;
    // Large enough for the small corral searches, whose share is reserved too.
    QTest::newRow("melhor primeiro, 12 MiB") << TModoSolver::msMelhorPrimeiro << 12288;
    QTest::newRow("rápido, 3 MiB") << TModoSolver::msRapido << 3072;
}

void TTesteSolverLimites::LimiteDeMemoria() {
    QFETCH(TModoSolver, Modo);
    QFETCH(int, KiB);
    TOpcoesSolver Opcoes = SemLimites(Modo);
    Opcoes.MaxBytes = static_cast<std::size_t>(KiB) * 1024;
    const TResultadoSolver Resultado = TSolver::Resolver(SalaGrande, Opcoes);
    QVERIFY(Resultado.BytesPico <= Opcoes.MaxBytes);
    if (Modo != TModoSolver::msOtimo && Resultado.Estado == TEstadoSolver::esResolvido) {
        QVERIFY(TSimuladorSolver::Verificar(SalaGrande, Resultado.Solucao));
        return;
    }
    QCOMPARE(Resultado.Estado, TEstadoSolver::esLimiteMemoria);
    // The bound was nearly reached, not refused from the start.
    QVERIFY(Resultado.BytesPico > Opcoes.MaxBytes / 4);
}

void TTesteSolverLimites::OrcamentoDeNosRepeteAContagem() {
    TOpcoesSolver Opcoes = SemLimites(TModoSolver::msOtimo);
    Opcoes.MaxNos = 5000;
    const TResultadoSolver Primeiro = TSolver::Resolver(SalaGrande, Opcoes);
    const TResultadoSolver Segundo = TSolver::Resolver(SalaGrande, Opcoes);
    QCOMPARE(Primeiro.Estado, TEstadoSolver::esLimiteNos);
    QVERIFY(Primeiro.Nos >= Opcoes.MaxNos);
    // One expansion may pass the budget by its children, never by more.
    QVERIFY(Primeiro.Nos <= Opcoes.MaxNos + 4 * 10);
    QCOMPARE(Segundo.Nos, Primeiro.Nos);
}

void TTesteSolverLimites::LimiteDeTempo() {
    TOpcoesSolver Opcoes = SemLimites(TModoSolver::msOtimo);
    Opcoes.MaxSegundos = 0.1;
    const TResultadoSolver Resultado = TSolver::Resolver(SalaGrande, Opcoes);
    QCOMPARE(Resultado.Estado, TEstadoSolver::esLimiteTempo);
    QVERIFY(Resultado.Solucao.empty());
}

QTEST_GUILESS_MAIN(TTesteSolverLimites)
#include "tst_SolverLimites.moc"
