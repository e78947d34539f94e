// The goal database that the fast mode's threads share, and what a feature-space
// search gives back when the memory bound runs out.

#include "NiveisReversa.h"
#include "TBuscaReversa.h"
#include "TFessBusca.h"
#include "TLibertador.h"
#include "TMetaPartilhada.h"
#include "TMetaReversa.h"
#include "TTabuleiroSolver.h"

#include <QTest>

#include <memory>

namespace {
TOpcoesSolver Opcoes(TModoSolver AModo, std::uint64_t ANos, std::size_t ABytes) {
    TOpcoesSolver Opcoes;
    Opcoes.Modo = AModo;
    Opcoes.MaxSegundos = 0;
    Opcoes.MaxNos = ANos;
    Opcoes.MaxBytes = ABytes;
    return Opcoes;
}

// A pull search cut short after ANos positions, its bytes a share of APartilhado.
std::unique_ptr<TBuscaReversa> Puxoes(const TTabuleiroSolver& ATabuleiro, std::uint64_t ANos,
                                      TOrcamentoMemoria& APartilhado) {
    const TOpcoesSolver Pedido = Opcoes(TModoSolver::msReverso, ANos, std::size_t{64} << 20);
    auto Busca =
        std::make_unique<TBuscaReversa>(ATabuleiro, Pedido, TLimitesBusca(Pedido), &APartilhado);
    const TResultadoSolver R = Busca->Procurar();
    return R.Estado == TEstadoSolver::esLimiteNos ? std::move(Busca) : nullptr;
}
} // namespace

class TTesteMetaPartilhada : public QObject {
    Q_OBJECT

private slots:
    void LivreQuandoNinguemATem();
    void CederAMetaParaResolver_data();
    void CederAMetaParaResolver();
};

// Each hold keeps the table; once retired, no new hold is given, and the last
// one given back frees it and its bytes. Retiring before it comes does nothing.
void TTesteMetaPartilhada::LivreQuandoNinguemATem() {
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Sala());
    TOrcamentoMemoria Limite(std::size_t{64} << 20);
    TMetaPartilhada Meta;
    QVERIFY(Meta.Tomar() == nullptr);
    QVERIFY(!Meta.Retirar());
    auto Tabela = Puxoes(Tabuleiro, 10, Limite);
    QVERIFY(Tabela != nullptr);
    const TBuscaReversa* Esperada = Tabela.get();
    const std::size_t Bytes = Limite.Usados();
    QVERIFY(Bytes > 0);
    Meta.Publicar(std::move(Tabela));
    QVERIFY(!Meta.Retirada());
    const TBuscaReversa* Uma = Meta.Tomar();
    const TBuscaReversa* Outra = Meta.Tomar();
    QCOMPARE(Uma, Esperada);
    QCOMPARE(Outra, Esperada);
    QVERIFY(Meta.Retirar());
    QVERIFY(!Meta.Retirar());
    QVERIFY(Meta.Retirada());
    QVERIFY(Meta.Tomar() == nullptr);
    Meta.Largar();
    QVERIFY(!Meta.Livre());
    QCOMPARE(Limite.Usados(), Bytes);
    Meta.Largar();
    QVERIFY(Meta.Livre());
    QCOMPARE(Limite.Usados(), std::size_t{0});
    TLibertador::Esperar();
}

void TTesteMetaPartilhada::CederAMetaParaResolver_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::newRow("sala") << Sala();
    QTest::newRow("recanto") << Recanto();
    QTest::newRow("bolsos") << Bolsos();
}

// A bound that the goal database fills but for a quarter of what the search needs: the
// feature-space search stops on memory beside it, and with CederMemoria retires it, solves within
// the same bound, and leaves nothing counted once it is handed over.
void TTesteMetaPartilhada::CederAMetaParaResolver() {
    QFETCH(std::vector<std::string>, Linhas);
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Linhas);
    // Its own bound small enough to go without the corral searches' share, which
    // would otherwise take what the test means the tables to fight for.
    const TOpcoesSolver Pedido = Opcoes(TModoSolver::msCaracteristicas, 0, std::size_t{4} << 20);
    std::size_t Precisa = 0;
    {
        TOrcamentoMemoria Sozinha(Pedido.MaxBytes);
        std::vector<TEmpurrao> Empurroes;
        const TResultadoSolver R =
            ProcurarComMeta(Empurroes, Tabuleiro, Pedido, TLimitesBusca(Pedido), &Sozinha, nullptr);
        QCOMPARE(R.Estado, TEstadoSolver::esResolvido);
        Precisa = R.BytesPico;
        TLibertador::Esperar();
    }
    for (const bool Ceder : {false, true}) {
        TOpcoesSolver Opcoes = Pedido;
        Opcoes.CederMemoria = Ceder;
        TOrcamentoMemoria Medida(std::size_t{1} << 30);
        const std::size_t BytesTabela =
            Puxoes(Tabuleiro, 10, Medida) != nullptr ? Medida.Usados() : 0;
        // Beside the table a quarter of what the search needs; without it, all.
        const std::size_t Bytes = BytesTabela + Precisa / 4;
        QVERIFY(Bytes >= Precisa);
        TOrcamentoMemoria Limite(Bytes);
        TMetaPartilhada Meta;
        Meta.Publicar(Puxoes(Tabuleiro, 10, Limite));
        QCOMPARE(Limite.Usados(), BytesTabela);
        std::vector<TEmpurrao> Empurroes;
        const TResultadoSolver R = ProcurarComMeta(Empurroes, Tabuleiro, Opcoes,
                                                   TLimitesBusca(Opcoes), &Limite, nullptr, &Meta);
        QCOMPARE(R.Estado, Ceder ? TEstadoSolver::esResolvido : TEstadoSolver::esLimiteMemoria);
        QCOMPARE(Meta.Retirada(), Ceder);
        QVERIFY(Limite.Pico() <= Bytes);
        if (Ceder)
            ConfirmarEmpurroes(Linhas, Tabuleiro, Empurroes);
        QVERIFY(Meta.Retirar() != Ceder);
        TLibertador::Esperar();
        QCOMPARE(Limite.Usados(), std::size_t{0});
    }
}

QTEST_APPLESS_MAIN(TTesteMetaPartilhada)
#include "tst_MetaPartilhada.moc"
