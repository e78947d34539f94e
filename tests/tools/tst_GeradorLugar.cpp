// A place of the collection made from its seed: the same seed gives the same level, and the
// level keeps every rule of a good level, checked here by the game's own rules. A stretch
// with a floor of effort measures its candidates as they will be kept, and gives way rather
// than leave a place empty.

#include "TColeccaoGerada.h"
#include "TGeradorLugar.h"
#include "TLimites.h"
#include "TNivelJogo.h"

#include <QTest>

namespace {

QStringList Texto(const TNivelGerado& ANivel) {
    QStringList Linhas;
    for (const auto& Linha : ANivel.Linhas())
        Linhas << QString::fromStdString(Linha);
    return Linhas;
}

TLugarGerado Gerar(int ALugar, std::uint64_t ASemente) {
    TDefinicoesGerador Definicoes;
    Definicoes.FSemente = ASemente;
    TCacheSolver Cache("", ALugar);
    TGeradorLugar Gerador(Definicoes, Cache);
    return Gerador.Gerar(TPlanoColeccao::Pedido(ALugar));
}

// A place of four crates whose stretch has a floor of effort.
TPedidoLugar PedidoComPiso(double APiso, int ATabuleiros) {
    TPedidoLugar Pedido;
    Pedido.FLugar = 400;
    Pedido.FTrecho = 2;
    Pedido.FRegras.FUltimo = 700;
    Pedido.FRegras.FCaixotesMinimo = 4;
    Pedido.FRegras.FCaixotesMaximo = 4;
    Pedido.FRegras.FEsforcoInicial = 200;
    Pedido.FRegras.FEsforcoFinal = 200;
    Pedido.FRegras.FEsforcoMinimo = APiso;
    Pedido.FRegras.FTabuleirosMaximos = ATabuleiros;
    Pedido.FEsforcoAlvo = 200;
    return Pedido;
}

} // namespace

class TstGeradorLugar : public QObject {
    Q_OBJECT

private slots:
    void LugarCumpreAsRegras_data();
    void LugarCumpreAsRegras();
    void MesmaSementeMesmoNivel();
    void CandidatosMedidosComoFicam_data();
    void CandidatosMedidosComoFicam();
    void PisoImpossivelCede();
};

void TstGeradorLugar::LugarCumpreAsRegras_data() {
    QTest::addColumn<int>("Lugar");
    QTest::addRow("2 caixotes") << 2;
    QTest::addRow("3 caixotes") << 150;
    QTest::addRow("4 caixotes") << 400;
}

void TstGeradorLugar::LugarCumpreAsRegras() {
    QFETCH(int, Lugar);
    const TPedidoLugar Pedido = TPlanoColeccao::Pedido(Lugar);
    const TLugarGerado Feito = Gerar(Lugar, 1);
    QVERIFY(!Feito.FEscolhas.empty());
    for (const TEscolha& E : Feito.FEscolhas) {
        const TMedida& M = E.FMedida;
        const int Caixotes = static_cast<int>(E.FNivel.FCaixotes.size());
        QVERIFY(Caixotes >= Pedido.FRegras.FCaixotesMinimo);
        QVERIFY(Caixotes <= Pedido.FRegras.FCaixotesMaximo);
        QVERIFY(E.FNivel.LarguraTexto() >= TLimites::LarguraMinima);
        QVERIFY(E.FNivel.AlturaTexto() >= TLimites::AlturaMinima);
        QVERIFY2(M.FEmpurroes > M.FLimite, "every crate goes home alone");
        QCOMPARE(M.FParados, 0);
        QVERIFY(M.FIntocados * 100 <= M.FChao * 5);
        QVERIFY(M.FEsforco > 0);
        QVERIFY(TGeradorLugar::TodoChaoAlcancado(E.FNivel, E.FNivel.FSolucao));
        // The stored solution, replayed by the game.
        TNivelJogo Jogo;
        Jogo.Carregar(Texto(E.FNivel));
        QVERIFY(!Jogo.Resolvido());
        for (const char Letra : E.FNivel.FSolucao)
            QVERIFY(Jogo.AplicarLetra(QChar(Letra)));
        QVERIFY(Jogo.Resolvido());
        QCOMPARE(static_cast<int>(E.FNivel.FSolucao.size()), M.FMovimentos);
    }
}

void TstGeradorLugar::MesmaSementeMesmoNivel() {
    const TLugarGerado A = Gerar(300, 5);
    const TLugarGerado B = Gerar(300, 5);
    const TLugarGerado C = Gerar(300, 6);
    QVERIFY(!A.FEscolhas.empty() && !B.FEscolhas.empty() && !C.FEscolhas.empty());
    QCOMPARE(A.FEscolhas[0].FNivel.Linhas(), B.FEscolhas[0].FNivel.Linhas());
    QCOMPARE(A.FEscolhas[0].FNivel.FSolucao, B.FEscolhas[0].FNivel.FSolucao);
    QCOMPARE(A.FEscolhas[0].FMedida.FEsforco, B.FEscolhas[0].FMedida.FEsforco);
    QVERIFY(A.FEscolhas[0].FNivel.Linhas() != C.FEscolhas[0].FNivel.Linhas());
}

void TstGeradorLugar::CandidatosMedidosComoFicam_data() {
    QTest::addColumn<bool>("Funda");
    QTest::addRow("busca de sempre") << false;
    // A deep backward search on roomier boards, whose walled boards get starts of their own.
    QTest::addRow("busca funda") << true;
}

void TstGeradorLugar::CandidatosMedidosComoFicam() {
    QFETCH(bool, Funda);
    TPedidoLugar Pedido = PedidoComPiso(80, 0);
    if (Funda) {
        Pedido.FRegras.FNosPuxadas = 20000;
        Pedido.FRegras.FLarguraPuxadas = 100;
        Pedido.FRegras.FChaoPorCaixote = 11;
    }
    const TDefinicoesGerador Definicoes = TGeradorLugar::DoTrecho({}, Pedido.FRegras);
    TCacheSolver Cache("", Pedido.FLugar);
    TGeradorLugar Gerador(Definicoes, Cache);
    std::vector<TGeradorLugar::TCandidato> Candidatos;
    for (std::uint64_t Semente = 1; Semente <= 12; ++Semente)
        Gerador.MedirTabuleiro(Semente, Pedido, Candidatos);
    QVERIFY(!Candidatos.empty());
    TCacheSolver Outra("", Pedido.FLugar);
    const TAvaliador Avaliador(Definicoes.FOrcamentos, Outra);
    for (const auto& C : Candidatos) {
        QVERIFY(C.FMedida.FEsforco >= 80);
        QCOMPARE(static_cast<int>(C.FNivel.FCaixotes.size()), 4);
        // The figure belongs to the level as it stands, walled in or not.
        const TMedida Nova = Avaliador.MedirEsforco(C.FNivel);
        QVERIFY(Nova.FResolvido);
        QCOMPARE(Nova.FEsforco, C.FMedida.FEsforco);
    }
}

void TstGeradorLugar::PisoImpossivelCede() {
    const TPedidoLugar Pedido = PedidoComPiso(1e12, 16);
    TCacheSolver Cache("", Pedido.FLugar);
    TGeradorLugar Gerador(TGeradorLugar::DoTrecho({}, Pedido.FRegras), Cache);
    const TLugarGerado Feito = Gerador.Gerar(Pedido);
    QVERIFY(!Feito.FEscolhas.empty());
    QCOMPARE(static_cast<int>(Feito.FEscolhas[0].FNivel.FCaixotes.size()), 4);
    QCOMPARE(Feito.FEscolhas[0].FMedida.FParados, 0);
}

QTEST_GUILESS_MAIN(TstGeradorLugar)
#include "tst_GeradorLugar.moc"
