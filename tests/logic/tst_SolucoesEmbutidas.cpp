// Every level compiled into the program carries a stored solution that solves it: each
// letter makes a step, and the level is solved after the last letter and not before.

#include "TColeccaoNiveis.h"
#include "TNivelJogo.h"

#include <QTest>

class TstSolucoesEmbutidas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void SolucaoResolve_data();
    void SolucaoResolve();

private:
    TColeccaoNiveis FColeccao;
};

void TstSolucoesEmbutidas::initTestCase() {
    FColeccao.CarregarDeRecursos("NIVEIS", "SOLUCOES");
    QVERIFY(FColeccao.Quantidade() > 0);
}

void TstSolucoesEmbutidas::SolucaoResolve_data() {
    QTest::addColumn<int>("Numero");
    for (std::int32_t I = 1; I <= FColeccao.Quantidade(); ++I)
        QTest::addRow("nivel %d", I) << I;
}

void TstSolucoesEmbutidas::SolucaoResolve() {
    QFETCH(int, Numero);
    QVERIFY2(FColeccao.TemSolucao(Numero), "the level has no stored solution");
    const QString Solucao = FColeccao.Solucao(Numero);
    TNivelJogo Nivel;
    Nivel.Carregar(FColeccao.Linhas(Numero));
    for (qsizetype I = 0; I < Solucao.size(); ++I) {
        QVERIFY2(!Nivel.Resolvido(), qPrintable(QString("solved before letter %1").arg(I + 1)));
        QVERIFY2(Nivel.AplicarLetra(Solucao[I]),
                 qPrintable(QString("letter %1 (%2) makes no step").arg(I + 1).arg(Solucao[I])));
    }
    QVERIFY(Nivel.Resolvido());
    QCOMPARE(Nivel.Movimentos(), Solucao.size());
}

QTEST_GUILESS_MAIN(TstSolucoesEmbutidas)
#include "tst_SolucoesEmbutidas.moc"
