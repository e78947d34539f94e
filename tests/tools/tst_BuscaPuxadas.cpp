// The backward search: with the whole space searched, the layer of a start is exactly its
// fewest pushes, as the optimal mode proves them; crates that can never leave their targets
// are named; the same seed gives the same starts.

#include "NivelTeste.h"
#include "TBuscaPuxadas.h"
#include "TMontagem.h"
#include "TSolver.h"

#include <QTest>

#include <cmath>

namespace {

// Two targets in a small room with a pillar: a few thousand positions at most.
TGrelha Sala() {
    return Nivel({"#######", "#     #", "# #.  #", "#   . #", "#  #  #", "#     #", "#######"})
        .FGrelha;
}

} // namespace

class TstBuscaPuxadas : public QObject {
    Q_OBJECT

private slots:
    void CamadaEAsMenosEmpurroes();
    void DestinoPresoNumBolso();
    void MesmaSementeMesmosInicios();
    void InicioEspalhadosPelasCamadas();
};

void TstBuscaPuxadas::CamadaEAsMenosEmpurroes() {
    const TGrelha Grelha = Sala();
    TBuscaPuxadas Busca(Grelha, TParametrosPuxadas{});
    TAleatorio Aleatorio(3);
    Busca.Explorar(Aleatorio);
    QVERIFY(Busca.Completa());
    const auto Inicios = Busca.Inicios(Aleatorio, 6);
    QCOMPARE(Inicios.size(), std::size_t{6});
    for (const TInicio& Inicio : Inicios) {
        TNivelGerado Nivel;
        QVERIFY(TMontagem::Montar(Grelha, Inicio, Aleatorio, Nivel));
        TOpcoesSolver Opcoes;
        Opcoes.Modo = TModoSolver::msOtimo;
        Opcoes.MaxSegundos = 0;
        Opcoes.MaxNos = 1'000'000;
        const TResultadoSolver R = TSolver::Resolver(Nivel.Linhas(), Opcoes);
        QCOMPARE(R.Estado, TEstadoSolver::esResolvido);
        QVERIFY(R.EmpurroesOtimos);
        QCOMPARE(R.Empurroes, Inicio.FProfundidade);
        QCOMPARE(R.LimiteInicial, Inicio.FLimite);
    }
}

void TstBuscaPuxadas::DestinoPresoNumBolso() {
    // The crate on the left target can go nowhere: the keeper can never stand below it with
    // a square to step back onto.
    const TGrelha Grelha = Nivel({"#######", "#.#####", "#  .  #", "##    #", "#######"}).FGrelha;
    TBuscaPuxadas Busca(Grelha, TParametrosPuxadas{});
    TAleatorio Aleatorio(1);
    Busca.Explorar(Aleatorio);
    QCOMPARE(Busca.DestinosPresos(), std::vector<int>{Grelha.Indice(2, 2)});
}

void TstBuscaPuxadas::MesmaSementeMesmosInicios() {
    const TGrelha Grelha = Nivel({"##########", "#        #", "#  #  #  #", "#  ....  #",
                                  "#  #  #  #", "#        #", "##########"})
                               .FGrelha;
    TParametrosPuxadas Estreita;
    Estreita.FLargura = 30; // layers cut at random: the seed decides which positions go on
    const auto Fazer = [&](std::uint64_t ASemente) {
        TBuscaPuxadas Busca(Grelha, Estreita);
        TAleatorio Aleatorio(ASemente);
        Busca.Explorar(Aleatorio);
        std::vector<std::vector<int>> Caixotes;
        if (Busca.Completa())
            return Caixotes;
        for (const TInicio& Inicio : Busca.Inicios(Aleatorio, 5))
            Caixotes.push_back(Inicio.FCaixotes);
        return Caixotes;
    };
    const auto Primeira = Fazer(9);
    QCOMPARE(Primeira.size(), std::size_t{5});
    QCOMPARE(Fazer(9), Primeira);
}

void TstBuscaPuxadas::InicioEspalhadosPelasCamadas() {
    // The K-th of four starts comes from no deeper than its share of the deepest layer, from
    // a third for the first to all of it for the last, and no start is offered twice.
    const TGrelha Grelha = Sala();
    TParametrosPuxadas Espalhar;
    Espalhar.FEspalharInicios = true;
    TBuscaPuxadas Busca(Grelha, Espalhar);
    TAleatorio Aleatorio(5);
    Busca.Explorar(Aleatorio);
    const int Fundo = Busca.ProfundidadeMaxima();
    QVERIFY(Fundo >= 6);
    const auto Inicios = Busca.Inicios(Aleatorio, 4);
    QCOMPARE(Inicios.size(), std::size_t{4});
    for (int K = 0; K < 4; ++K) {
        const double Parte = 1.0 / 3 + 2.0 / 3 * K / 3;
        QVERIFY(Inicios[static_cast<std::size_t>(K)].FProfundidade <= std::lround(Fundo * Parte));
        for (int J = 0; J < K; ++J)
            QVERIFY(Inicios[static_cast<std::size_t>(J)].FCaixotes !=
                        Inicios[static_cast<std::size_t>(K)].FCaixotes ||
                    Inicios[static_cast<std::size_t>(J)].FJogador !=
                        Inicios[static_cast<std::size_t>(K)].FJogador);
    }
    QCOMPARE(Inicios.back().FProfundidade, Fundo);
    QVERIFY(Inicios.front().FProfundidade < Fundo);
}

QTEST_GUILESS_MAIN(TstBuscaPuxadas)
#include "tst_BuscaPuxadas.moc"
