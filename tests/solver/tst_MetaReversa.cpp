// The pull search's table kept as a goal database for the feature-space search.

#include "NiveisReversa.h"
#include "TBuscaReversa.h"
#include "TFessBusca.h"
#include "TLibertador.h"
#include "TMetaReversa.h"
#include "TSimuladorSolver.h"
#include "TSolucaoEmpurroes.h"
#include "TTabuleiroSolver.h"

#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {
TOpcoesSolver Opcoes(TModoSolver AModo, std::uint64_t ANos) {
    TOpcoesSolver Opcoes;
    Opcoes.Modo = AModo;
    Opcoes.MaxSegundos = 0;
    Opcoes.MaxNos = ANos;
    Opcoes.MaxBytes = std::size_t{256} << 20;
    return Opcoes;
}

} // namespace

class TTesteMetaReversa : public QObject {
    Q_OBJECT

private slots:
    void InicioAchadoNaTabela_data();
    void InicioAchadoNaTabela();
    void MacrosEncontramATabela_data();
    void MacrosEncontramATabela();
    void TabelaGuardadaContaNoLimite();
};

void TTesteMetaReversa::InicioAchadoNaTabela_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::newRow("sala") << Sala();
    QTest::newRow("recanto") << Recanto();
    QTest::newRow("bolsos") << Bolsos();
}

// The pull search run to the start holds the start, as it keys and normalises it;
// the feature-space search, keying and normalising its own start, must find it
// there: the whole way is then the pull search's.
void TTesteMetaReversa::InicioAchadoNaTabela() {
    QFETCH(std::vector<std::string>, Linhas);
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Linhas);
    const TOpcoesSolver Pedido = Opcoes(TModoSolver::msReverso, 0);
    TBuscaReversa Puxoes(Tabuleiro, Pedido, TLimitesBusca(Pedido));
    QCOMPARE(Puxoes.Procurar().Estado, TEstadoSolver::esResolvido);
    TFessBusca Busca(Tabuleiro, Opcoes(TModoSolver::msCaracteristicas, 0));
    Busca.UsarMeta(&Puxoes);
    const TResultadoSolver R = Busca.Procurar();
    QCOMPARE(R.Estado, TEstadoSolver::esResolvido);
    QCOMPARE(R.Nos, std::uint64_t{1});
    QCOMPARE(Busca.EmpurroesAteMeta(), 0);
    QVERIFY(Busca.Empurroes() == Puxoes.Empurroes());
    ConfirmarEmpurroes(Linhas, Tabuleiro, Busca.Empurroes());
}

void TTesteMetaReversa::MacrosEncontramATabela_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<int>("Puxoes");
    QTest::newRow("sala, 10") << Sala() << 10;
    QTest::newRow("sala, 4") << Sala() << 4;
    QTest::newRow("recanto, 10") << Recanto() << 10;
    QTest::newRow("recanto, 15") << Recanto() << 15;
}

// A pull table cut short near the goal, and a feature-space search from the start
// that must enter it after some macros of its own: the keys and the keeper's
// square of a position both reached must agree for the hit, and the way joined
// must replay. Without the table the same search needs more positions.
void TTesteMetaReversa::MacrosEncontramATabela() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(int, Puxoes);
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Linhas);
    const TOpcoesSolver Pedido = Opcoes(TModoSolver::msReverso, static_cast<std::uint64_t>(Puxoes));
    TBuscaReversa Reversa(Tabuleiro, Pedido, TLimitesBusca(Pedido));
    QCOMPARE(Reversa.Procurar().Estado, TEstadoSolver::esLimiteNos);
    QVERIFY(Reversa.Tamanho() >= static_cast<std::size_t>(Puxoes));
    TFessBusca Sozinha(Tabuleiro, Opcoes(TModoSolver::msCaracteristicas, 0));
    const TResultadoSolver SemTabela = Sozinha.Procurar();
    QCOMPARE(SemTabela.Estado, TEstadoSolver::esResolvido);
    QCOMPARE(Sozinha.EmpurroesAteMeta(), -1);

    TFessBusca Busca(Tabuleiro, Opcoes(TModoSolver::msCaracteristicas, 0));
    Busca.UsarMeta(&Reversa);
    const TResultadoSolver R = Busca.Procurar();
    QCOMPARE(R.Estado, TEstadoSolver::esResolvido);
    const int Total = static_cast<int>(Busca.Empurroes().size());
    QVERIFY2(Busca.EmpurroesAteMeta() > 0 && Busca.EmpurroesAteMeta() < Total,
             "each search gave a part of the way");
    QVERIFY(R.Nos < SemTabela.Nos);
    ConfirmarEmpurroes(Linhas, Tabuleiro, Busca.Empurroes());
}

// The table kept past the best-first search stays counted in the shared bound,
// and only there once that search is handed over; it leaves when it is.
void TTesteMetaReversa::TabelaGuardadaContaNoLimite() {
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Bolsos());
    TOpcoesSolver Pedido = Opcoes(TModoSolver::msMelhorPrimeiro, 3);
    Pedido.Reverso = true;
    TOrcamentoMemoria Limite(Pedido.MaxBytes);
    std::unique_ptr<TBuscaReversa> Meta;
    std::vector<TEmpurrao> Empurroes;
    const TResultadoSolver R =
        ProcurarGuardandoMeta(Empurroes, Tabuleiro, Pedido, TLimitesBusca(Pedido), &Limite, &Meta);
    QCOMPARE(R.Estado, TEstadoSolver::esLimiteNos);
    QVERIFY(Meta != nullptr);
    QVERIFY(Meta->Orcamento().Usados() > 0);
    QCOMPARE(Limite.Usados(), Meta->Orcamento().Usados());
    LibertarDepois(std::move(Meta));
    QCOMPARE(Limite.Usados(), std::size_t{0});
    TLibertador::Esperar();

    // A search that answers keeps nothing.
    Pedido.MaxNos = 0;
    const TResultadoSolver Resolvido =
        ProcurarGuardandoMeta(Empurroes, Tabuleiro, Pedido, TLimitesBusca(Pedido), &Limite, &Meta);
    QCOMPARE(Resolvido.Estado, TEstadoSolver::esResolvido);
    QVERIFY(Meta == nullptr);
    QCOMPARE(Limite.Usados(), std::size_t{0});
}

QTEST_APPLESS_MAIN(TTesteMetaReversa)
#include "tst_MetaReversa.moc"
