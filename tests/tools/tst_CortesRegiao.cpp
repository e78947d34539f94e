// The keeper's region after a pull, worked out from one depth-first search of the position,
// against a fill of the region after the pull: the two must name the same region (its
// lowest square) for every pull of every position, on boards with rooms, corridors and
// closed pockets.

#include "TCortesRegiao.h"
#include "TInundacao.h"
#include "TPlanta.h"

#include <QTest>

#include <vector>

class TstCortesRegiao : public QObject {
    Q_OBJECT

private slots:
    void RegiaoComoAInundacao_data();
    void RegiaoComoAInundacao();
};

void TstCortesRegiao::RegiaoComoAInundacao_data() {
    QTest::addColumn<int>("Percentagem");
    QTest::addRow("few crates") << 10;
    QTest::addRow("a third of the floor") << 33;
    QTest::addRow("crowded") << 55;
}

void TstCortesRegiao::RegiaoComoAInundacao() {
    QFETCH(int, Percentagem);
    int Puxadas = 0;
    int Juntas = 0;
    // One object for all the boards, built again for each as the backward search builds
    // its own for every position: nothing of an earlier board, of another size, may leak.
    TCortesRegiao Cortes;
    for (std::uint64_t Semente = 1; Semente <= 40; ++Semente) {
        TAleatorio Aleatorio(Semente);
        TParametrosPlanta P;
        P.FBlocosLargura = 2 + static_cast<int>(Semente % 5);
        P.FBlocosAltura = 2 + static_cast<int>(Semente % 3);
        TGrelha Grelha;
        bool Feita = false;
        for (int Tentativa = 0; Tentativa < 50 && !Feita; ++Tentativa)
            Feita = TPlanta::Criar(Aleatorio, P, Grelha);
        QVERIFY(Feita);
        std::vector<std::uint8_t> Ocupado(static_cast<std::size_t>(Grelha.Tamanho()), 0);
        for (int I = 0; I < Grelha.Tamanho(); ++I)
            Ocupado[static_cast<std::size_t>(I)] =
                Grelha.Livre(I) && Aleatorio.Chance(Percentagem) ? 1 : 0;
        Cortes.Construir(Grelha, Ocupado);
        TInundacao Regiao;
        for (int Caixote = 0; Caixote < Grelha.Tamanho(); ++Caixote) {
            if (!Ocupado[static_cast<std::size_t>(Caixote)])
                continue;
            for (int D = 0; D < 4; ++D) {
                const int Onde = Caixote - Grelha.Passo(D);
                const int Atras = Onde - Grelha.Passo(D);
                const bool Livres =
                    Grelha.Livre(Onde) && !Ocupado[static_cast<std::size_t>(Onde)] &&
                    Grelha.Livre(Atras) && !Ocupado[static_cast<std::size_t>(Atras)];
                QCOMPARE(Cortes.Livre(Onde) && Cortes.Livre(Atras), Livres);
                if (!Livres)
                    continue;
                // Both squares free and side by side: one region.
                QVERIFY(Cortes.MesmaRegiao(Onde, Atras));
                Regiao.Preencher(Grelha, Ocupado, Onde);
                QCOMPARE(Cortes.MenorDaRegiao(Onde), Regiao.Minimo());
                auto Depois = Ocupado;
                Depois[static_cast<std::size_t>(Caixote)] = 0;
                Depois[static_cast<std::size_t>(Onde)] = 1;
                Regiao.Preencher(Grelha, Depois, Atras);
                QCOMPARE(Cortes.RegiaoDepoisDePuxar(Caixote, Onde, Atras), Regiao.Minimo());
                ++Puxadas;
                Juntas += Regiao.Alcancado(Caixote) ? 1 : 0;
            }
        }
    }
    // Both ways out of the shortcut are taken many times: the square the crate left joins
    // the keeper's piece, or it does not.
    QVERIFY(Juntas > 20);
    QVERIFY(Puxadas - Juntas > 20);
}

QTEST_GUILESS_MAIN(TstCortesRegiao)
#include "tst_CortesRegiao.moc"
