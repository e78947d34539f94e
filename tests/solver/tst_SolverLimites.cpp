// The limits a caller sets are kept: cancellation, memory bound, node budget and
// time, each ending the search with its own state and no solution, on the boards
// of the game and on boards far larger, whose set-up alone takes a while.

#include "NiveisTeste.h"
#include "TCarteira.h"
#include "TSimuladorSolver.h"
#include "TSolver.h"

#include <QTest>
#include <atomic>
#include <thread>

Q_DECLARE_METATYPE(TModoSolver)
Q_DECLARE_METATYPE(TEstadoSolver)

namespace {
TOpcoesSolver SemLimites(TModoSolver AModo) {
    TOpcoesSolver Opcoes;
    Opcoes.Modo = AModo;
    Opcoes.MaxSegundos = 0;
    Opcoes.MaxNos = 0;
    Opcoes.MaxBytes = std::size_t{512} << 20;
    return Opcoes;
}

// A room of 200 by 200 squares with 100 crates in a grid and 100 targets in a
// block: one position has millions of macros and its set-up takes a pass over the
// board per target. No search comes near solving it.
std::vector<std::string> SalaEnorme() {
    constexpr int Lado = 200;
    std::vector<std::string> Linhas(Lado + 2, "#" + std::string(Lado, ' ') + "#");
    Linhas.front() = Linhas.back() = std::string(Lado + 2, '#');
    for (int I = 0; I < 10; ++I) {
        for (int J = 0; J < 10; ++J) {
            Linhas[50 + 10 * I][50 + 10 * J] = '$';
            Linhas[20 + I][20 + J] = '.';
        }
    }
    Linhas[105][105] = '@';
    return Linhas;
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
    void LimiteNumaSalaEnorme_data();
    void LimiteNumaSalaEnorme();
    void ParagemDasDuasBuscas_data();
    void ParagemDasDuasBuscas();
    void LimiteDeMemoria_data();
    void LimiteDeMemoria();
    void OrcamentoDeNosRepeteAContagem();
    void LimiteDeTempo();
    void PrazoDeUmaParte_data();
    void PrazoDeUmaParte();
};

namespace {
// The flag raised from another thread after AEspera ms, with the search in AModo.
TResultadoSolver CanceladoApos(TModoSolver AModo, int AEspera) {
    std::atomic<bool> Cancelar{false};
    TOpcoesSolver Opcoes = SemLimites(AModo);
    Opcoes.Cancelar = &Cancelar;
    TResultadoSolver Resultado;
    std::thread Linha([&] { Resultado = TSolver::Resolver(SalaGrande, Opcoes); });
    QTest::qWait(AEspera);
    Cancelar = true;
    Linha.join();
    return Resultado;
}
} // namespace

// The set-up looks at the flag too, so on a slow machine (a sanitized build
// under load) a flag raised early may stop it before the first position: the
// wait grows until the flag meets a running search.
void TTesteSolverLimites::CancelamentoNoutraLinha() {
    std::uint64_t Nos = 0;
    for (int Espera = 50; Espera <= 3200 && Nos <= 1; Espera *= 4) {
        const TResultadoSolver Resultado = CanceladoApos(TModoSolver::msOtimo, Espera);
        QCOMPARE(Resultado.Estado, TEstadoSolver::esCancelado);
        QVERIFY(Resultado.Solucao.empty());
        Nos = Resultado.Nos;
    }
    QVERIFY(Nos > 1);
}

// The fast mode runs two searches on their own threads: the caller's flag must
// reach both, and the answer must be whole either way.
void TTesteSolverLimites::CancelamentoDasDuasBuscas() {
    std::uint64_t Nos = 0;
    for (int Espera = 20; Espera <= 1280 && Nos < 2; Espera *= 4) {
        const TResultadoSolver Resultado = CanceladoApos(TModoSolver::msRapido, Espera);
        if (Resultado.Estado == TEstadoSolver::esResolvido) {
            QVERIFY(TSimuladorSolver::Verificar(SalaGrande, Resultado.Solucao));
        } else {
            QCOMPARE(Resultado.Estado, TEstadoSolver::esCancelado);
            QVERIFY(Resultado.Solucao.empty());
        }
        Nos = Resultado.Nos;
    }
    QVERIFY(Nos >= 2);
}

// A board past the search's 16-bit squares or its 16-bit target numbers gets a
// state of its own, never "sem solução"; one whose distance table alone passes the
// bound stops at the bound. Both before anything is searched.
void TTesteSolverLimites::TabuleiroGrandeDemais_data() {
    QTest::addColumn<int>("Lado");
    QTest::addColumn<char>("Chao");
    QTest::addColumn<int>("MiB");
    QTest::addColumn<TEstadoSolver>("Estado");
    QTest::newRow("300 x 300") << 300 << ' ' << 512 << TEstadoSolver::esGrandeDemais;
    QTest::newRow("mais de 32767 destinos") << 200 << '.' << 512 << TEstadoSolver::esGrandeDemais;
    QTest::newRow("tabela de distâncias") << 200 << ' ' << 1 << TEstadoSolver::esLimiteMemoria;
}

void TTesteSolverLimites::TabuleiroGrandeDemais() {
    QFETCH(int, Lado);
    QFETCH(char, Chao);
    QFETCH(int, MiB);
    QFETCH(TEstadoSolver, Estado);
    std::vector<std::string> Linhas(static_cast<std::size_t>(Lado), std::string(Lado, Chao));
    Linhas[0].replace(0, 3, "@$.");
    for (std::size_t I = 1; I < Linhas.size(); I += 2)
        Linhas[I].replace(0, static_cast<std::size_t>(Lado / 2), std::string(Lado / 2, '.'));
    TOpcoesSolver Opcoes = SemLimites(TModoSolver::msRapido);
    Opcoes.MaxBytes = static_cast<std::size_t>(MiB) << 20;
    const TResultadoSolver Resultado = TSolver::Resolver(Linhas, Opcoes);
    QCOMPARE(Resultado.Estado, Estado);
    QCOMPARE(Resultado.Nos, std::uint64_t{0});
}

void TTesteSolverLimites::CancelamentoAntesDeComecar_data() {
    QTest::addColumn<TModoSolver>("Modo");
    QTest::newRow("rápido") << TModoSolver::msRapido;
    QTest::newRow("ótimo") << TModoSolver::msOtimo;
    QTest::newRow("características") << TModoSolver::msCaracteristicas;
    QTest::newRow("melhor primeiro") << TModoSolver::msMelhorPrimeiro;
}

// The flag is looked at from the set-up on: no position is stored.
void TTesteSolverLimites::CancelamentoAntesDeComecar() {
    QFETCH(TModoSolver, Modo);
    std::atomic<bool> Cancelar{true};
    TOpcoesSolver Opcoes = SemLimites(Modo);
    Opcoes.Cancelar = &Cancelar;
    const TResultadoSolver Resultado = TSolver::Resolver(SalaEnorme(), Opcoes);
    QCOMPARE(Resultado.Estado, TEstadoSolver::esCancelado);
    QCOMPARE(Resultado.Nos, std::uint64_t{0});
}

// Neither the set-up nor the making of one position's moves may outlast the
// limits: the time limit ends every mode with its own state, and a node budget
// stops the push searches after at most one expansion (four pushes per crate).
void TTesteSolverLimites::LimiteNumaSalaEnorme_data() {
    QTest::addColumn<TModoSolver>("Modo");
    QTest::addColumn<double>("Segundos");
    QTest::addColumn<int>("Nos");
    QTest::addColumn<TEstadoSolver>("Estado");
    QTest::newRow("rápido, tempo")
        << TModoSolver::msRapido << 0.3 << 0 << TEstadoSolver::esLimiteTempo;
    QTest::newRow("características, tempo")
        << TModoSolver::msCaracteristicas << 0.3 << 0 << TEstadoSolver::esLimiteTempo;
    QTest::newRow("melhor primeiro, tempo")
        << TModoSolver::msMelhorPrimeiro << 0.3 << 0 << TEstadoSolver::esLimiteTempo;
    QTest::newRow("ótimo, tempo") << TModoSolver::msOtimo << 0.3 << 0
                                  << TEstadoSolver::esLimiteTempo;
    QTest::newRow("melhor primeiro, nós")
        << TModoSolver::msMelhorPrimeiro << 0.0 << 50 << TEstadoSolver::esLimiteNos;
    QTest::newRow("ótimo, nós") << TModoSolver::msOtimo << 0.0 << 50 << TEstadoSolver::esLimiteNos;
}

void TTesteSolverLimites::LimiteNumaSalaEnorme() {
    QFETCH(TModoSolver, Modo);
    QFETCH(double, Segundos);
    QFETCH(int, Nos);
    QFETCH(TEstadoSolver, Estado);
    TOpcoesSolver Opcoes = SemLimites(Modo);
    Opcoes.MaxSegundos = Segundos;
    Opcoes.MaxNos = static_cast<std::uint64_t>(Nos);
    const TResultadoSolver Resultado = TSolver::Resolver(SalaEnorme(), Opcoes);
    QCOMPARE(Resultado.Estado, Estado);
    QVERIFY(Resultado.Solucao.empty());
    if (Nos > 0)
        QVERIFY(Resultado.Nos <= static_cast<std::uint64_t>(Nos) + 4 * 100);
}

// Without a decisive answer the fast mode names why its two searches stopped.
void TTesteSolverLimites::ParagemDasDuasBuscas_data() {
    QTest::addColumn<TEstadoSolver>("Uma");
    QTest::addColumn<TEstadoSolver>("Outra");
    QTest::addColumn<TEstadoSolver>("Visto");
    QTest::addColumn<TEstadoSolver>("Estado");
    using E = TEstadoSolver;
    QTest::newRow("memória e tempo")
        << E::esLimiteMemoria << E::esLimiteTempo << E::esSemSolucao << E::esLimiteMemoriaTempo;
    QTest::newRow("memória, e o relógio parou a outra")
        << E::esCancelado << E::esLimiteMemoria << E::esLimiteTempo << E::esLimiteMemoriaTempo;
    QTest::newRow("só o relógio") << E::esCancelado << E::esCancelado << E::esLimiteTempo
                                  << E::esLimiteTempo;
    QTest::newRow("tempo nas duas")
        << E::esLimiteTempo << E::esCancelado << E::esLimiteTempo << E::esLimiteTempo;
    QTest::newRow("memória nas duas")
        << E::esLimiteMemoria << E::esLimiteMemoria << E::esSemSolucao << E::esLimiteMemoria;
    QTest::newRow("memória, e a bandeira do chamador")
        << E::esLimiteMemoria << E::esCancelado << E::esCancelado << E::esCancelado;
    QTest::newRow("memória, e a outra leu a bandeira do chamador")
        << E::esLimiteMemoria << E::esCancelado << E::esSemSolucao << E::esCancelado;
    QTest::newRow("nós e tempo") << E::esLimiteNos << E::esCancelado << E::esLimiteTempo
                                 << E::esLimiteNos;
}

void TTesteSolverLimites::ParagemDasDuasBuscas() {
    QFETCH(TEstadoSolver, Uma);
    QFETCH(TEstadoSolver, Outra);
    QFETCH(TEstadoSolver, Visto);
    QFETCH(TEstadoSolver, Estado);
    QCOMPARE(TCarteira::Paragem(Uma, Outra, Visto), Estado);
    QCOMPARE(TCarteira::Paragem(Outra, Uma, Visto), Estado);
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

// A search given a share of the caller's time stops at the share, or at the
// caller's limit when that comes first; the caller's own limits run on.
void TTesteSolverLimites::PrazoDeUmaParte_data() {
    QTest::addColumn<double>("Segundos");
    QTest::addColumn<double>("Parte");
    QTest::addColumn<TEstadoSolver>("EstadoParte");
    QTest::addColumn<TEstadoSolver>("EstadoTodo");
    QTest::newRow("parte já gasta")
        << 30.0 << 0.0 << TEstadoSolver::esLimiteTempo << TEstadoSolver::esSemSolucao;
    QTest::newRow("parte sem limite do chamador")
        << 0.0 << 0.0 << TEstadoSolver::esLimiteTempo << TEstadoSolver::esSemSolucao;
    QTest::newRow("o chamador acaba antes")
        << 1e-9 << 100.0 << TEstadoSolver::esLimiteTempo << TEstadoSolver::esLimiteTempo;
    QTest::newRow("parte por gastar")
        << 0.0 << 100.0 << TEstadoSolver::esSemSolucao << TEstadoSolver::esSemSolucao;
}

void TTesteSolverLimites::PrazoDeUmaParte() {
    QFETCH(double, Segundos);
    QFETCH(double, Parte);
    QFETCH(TEstadoSolver, EstadoParte);
    QFETCH(TEstadoSolver, EstadoTodo);
    TOpcoesSolver Opcoes = SemLimites(TModoSolver::msRapido);
    Opcoes.MaxSegundos = Segundos;
    TLimitesBusca Todo(Opcoes);
    TLimitesBusca Parcial = Todo.ComPrazo(Parte);
    // The clock the limits read is coarse: past its tick, a spent limit shows.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    QCOMPARE(Parcial.Verificar(), EstadoParte);
    QCOMPARE(Todo.Verificar(), EstadoTodo);
}

QTEST_GUILESS_MAIN(TTesteSolverLimites)
#include "tst_SolverLimites.moc"
