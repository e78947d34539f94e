// The pull search from the goal, alone and beside the best-first push search.

#include "NiveisReversa.h"
#include "TBusca.h"
#include "TDistanciasInicio.h"
#include "TLimitesBusca.h"
#include "TSimuladorSolver.h"
#include "TSolucaoEmpurroes.h"
#include "TSolver.h"
#include "TTabuleiroSolver.h"

#include <QTest>

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {
TOpcoesSolver Opcoes(TModoSolver AModo, std::uint64_t ANos = 2'000'000) {
    TOpcoesSolver Opcoes;
    Opcoes.Modo = AModo;
    Opcoes.MaxSegundos = 0;
    Opcoes.MaxNos = ANos;
    Opcoes.MaxBytes = std::size_t{256} << 20;
    Opcoes.Reverso = true;
    return Opcoes;
}

} // namespace

class TTesteBuscaReversa : public QObject {
    Q_OBJECT

private slots:
    void PuxoesChegamAoInicio_data();
    void PuxoesChegamAoInicio();
    void AsDuasEncontramSe_data();
    void AsDuasEncontramSe();
    void SoAFrenteProvaQueNaoHaSolucao();
    void DistanciasCortadasPelosLimites();
};

void TTesteBuscaReversa::PuxoesChegamAoInicio_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<int>("Empurroes");
    QTest::newRow("sala") << Sala() << 7;
    QTest::newRow("recanto") << Recanto() << 7;
    QTest::newRow("bolsos") << Bolsos() << 16;
}

// The pull search alone, from every crate on its target back to the start.
void TTesteBuscaReversa::PuxoesChegamAoInicio() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(int, Empurroes);
    const TResultadoSolver R = TSolver::Resolver(Linhas, Opcoes(TModoSolver::msReverso));
    QCOMPARE(R.Estado, TEstadoSolver::esResolvido);
    QCOMPARE(R.Empurroes, Empurroes);
    QVERIFY(TSimuladorSolver::Verificar(Linhas, R.Solucao));
    TSimuladorSolver Simulador(Linhas);
    for (const char Letra : R.Solucao)
        QVERIFY(Simulador.Aplicar(Letra));
    QCOMPARE(Simulador.Empurroes(), Empurroes);
}

void TTesteBuscaReversa::AsDuasEncontramSe_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<int>("Fatia");
    QTest::newRow("sala, 1") << Sala() << 1;
    QTest::newRow("sala, 4") << Sala() << 4;
    QTest::newRow("recanto, 2") << Recanto() << 2;
    QTest::newRow("bolsos, 1") << Bolsos() << 1;
}

// Short slices, so that neither search gets far alone: the solution is the push
// search's way to a position the pull search reached, then the pulls undone.
void TTesteBuscaReversa::AsDuasEncontramSe() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(int, Fatia);
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Linhas);
    TBusca Busca(Tabuleiro, Opcoes(TModoSolver::msMelhorPrimeiro));
    Busca.FatiarReversa(static_cast<std::uint64_t>(Fatia));
    const TResultadoSolver R = Busca.Procurar();
    QCOMPARE(R.Estado, TEstadoSolver::esResolvido);
    const int Total = static_cast<int>(Busca.Empurroes().size());
    QVERIFY2(Busca.EmpurroesAteEncontro() > 0 && Busca.EmpurroesAteEncontro() < Total,
             "each search gave a part of the way");
    ConfirmarEmpurroes(Linhas, Tabuleiro, Busca.Empurroes());
}

// A lost level that the pull search sees through first: from the goal it finds
// about 140 positions, the push search needs about 500 to run out of its own.
// Beside the push search, the pull search's running out proves nothing: under a
// budget that it fits in and the push search does not, the answer is the budget.
void TTesteBuscaReversa::SoAFrenteProvaQueNaoHaSolucao() {
    const std::vector<std::string> Perdido =
        Nivel({"#########", "#  . ## #", "##@#    #", "# $$  . #", "#.    $ #", "#       #",
               "#########"});
    constexpr std::uint64_t Orcamento = 400;
    const TResultadoSolver Puxoes = TSolver::Resolver(Perdido, Opcoes(TModoSolver::msReverso));
    QCOMPARE(Puxoes.Estado, TEstadoSolver::esSemSolucao);
    QVERIFY(Puxoes.Nos < Orcamento / 2);
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Perdido);
    for (const std::uint64_t Nos : {std::uint64_t{0}, Orcamento}) {
        TBusca Busca(Tabuleiro, Opcoes(TModoSolver::msMelhorPrimeiro, Nos));
        Busca.FatiarReversa(1);
        QCOMPARE(Busca.Procurar().Estado,
                 Nos == 0 ? TEstadoSolver::esSemSolucao : TEstadoSolver::esLimiteNos);
    }
    QCOMPARE(TSolver::Resolver(Perdido, Opcoes(TModoSolver::msRapido)).Estado,
             TEstadoSolver::esSemSolucao);
}

QTEST_APPLESS_MAIN(TTesteBuscaReversa)
// The table is a pass over the board per start crate, a thousand of them on the
// largest rooms: the caller's flag cuts it short, and a table cut short says so.
void TTesteBuscaReversa::DistanciasCortadasPelosLimites() {
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Bolsos());
    std::atomic<bool> Cancelar{false};
    TOpcoesSolver Pedido = Opcoes(TModoSolver::msReverso);
    Pedido.Cancelar = &Cancelar;
    TLimitesBusca Livres(Pedido);
    const TDistanciasInicio Inteira(Tabuleiro, &Livres);
    QVERIFY(!Inteira.Cortada());
    for (const TCasa Casa : Tabuleiro.CaixotesIniciais())
        QVERIFY(!Inteira.Inalcancavel(Casa));
    Cancelar = true;
    TLimitesBusca Paradas(Pedido);
    const TDistanciasInicio Cortada(Tabuleiro, &Paradas);
    QVERIFY(Cortada.Cortada());
    QCOMPARE(TSolver::Resolver(Bolsos(), Pedido).Estado, TEstadoSolver::esCancelado);
}

#include "tst_BuscaReversa.moc"
