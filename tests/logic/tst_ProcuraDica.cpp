// The hint's search on its own thread: each kind of answer as the window receives it, by a
// queued signal, and the answers that must never arrive, from a search cancelled or replaced.

#include "TNivelJogo.h"
#include "TProcuraDica.h"

#include <QSignalSpy>
#include <QTest>

namespace {

TNivelJogo Nivel(const QStringList& ALinhas) {
    TNivelJogo Resultado;
    Resultado.Carregar(ALinhas);
    return Resultado;
}

// The keeper walks a long way round to the crate, then pushes it home.
const QStringList Resolvivel = {"#######", "#@    #", "##### #", "#.  $ #", "#######"};
// The middle crate of the row goes only up or down, pushed from squares the keeper never
// reaches: lost from the start, and only a search shows it.
const QStringList Perdido = {"############", "###### #####", "#.$@ $$$ ..#", "######.#####",
                             "############"};

// More squares than the solver's tables name: it answers at once that it cannot.
QStringList Enorme() {
    QStringList Linhas{QString(300, u'#'), u'#' + QString(297, u' ') + "@#",
                       u'#' + QString(296, u' ') + "$.#", QString(300, u'#')};
    for (int I = 0; I < 250; ++I)
        Linhas.insert(2, u'#' + QString(298, u' ') + u'#');
    return Linhas;
}

} // namespace

class TTesteProcuraDica : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<TProcuraDica::TResposta>(); }

    void Resposta_data() {
        QTest::addColumn<QStringList>("Linhas");
        QTest::addColumn<TProcuraDica::TResposta>("Resposta");
        QTest::newRow("empurrao") << Resolvivel << TProcuraDica::rdEmpurrao;
        QTest::newRow("perdida") << Perdido << TProcuraDica::rdPerdida;
        QTest::newRow("limite") << Enorme() << TProcuraDica::rdLimite;
    }

    void Resposta() {
        QFETCH(QStringList, Linhas);
        QFETCH(TProcuraDica::TResposta, Resposta);
        TProcuraDica Dica;
        QSignalSpy Respostas(&Dica, &TProcuraDica::Respondida);
        Dica.Procurar(Nivel(Linhas));
        QVERIFY(Dica.Procurando());
        QVERIFY(Respostas.wait(20000));
        QVERIFY(!Dica.Procurando());
        QCOMPARE(Respostas.size(), 1);
        QCOMPARE(Respostas[0][0].value<TProcuraDica::TResposta>(), Resposta);
        if (Resposta != TProcuraDica::rdEmpurrao) {
            QCOMPARE(Respostas[0][1].toString(), QString());
            return;
        }
        // The walk to the first push of a solution, and that push: the letters play on the
        // level, all walks but the last, which pushes.
        const QString Letras = Respostas[0][1].toString();
        TNivelJogo Jogo = Nivel(Linhas);
        for (const QChar Letra : Letras)
            QVERIFY(Jogo.AplicarLetra(Letra));
        QCOMPARE(Jogo.Historico(), Letras);
        QCOMPARE(Jogo.Empurroes(), 1);
        QVERIFY(Letras.back().isUpper());
    }

    void CanceladaNaoResponde() {
        TProcuraDica Dica;
        QSignalSpy Respostas(&Dica, &TProcuraDica::Respondida);
        Dica.Procurar(Nivel(Perdido));
        Dica.Cancelar();
        QVERIFY(!Dica.Procurando());
        QVERIFY(!Respostas.wait(1000));
    }

    // A new search cancels the one under way: only the new one's answer comes.
    void SubstituidaNaoResponde() {
        TProcuraDica Dica;
        QSignalSpy Respostas(&Dica, &TProcuraDica::Respondida);
        Dica.Procurar(Nivel(Perdido));
        Dica.Procurar(Nivel(Resolvivel));
        QVERIFY(Respostas.wait(20000));
        QVERIFY(!Respostas.wait(500));
        QCOMPARE(Respostas.size(), 1);
        QCOMPARE(Respostas[0][0].value<TProcuraDica::TResposta>(), TProcuraDica::rdEmpurrao);
    }

    // Destroyed while searching: the search is stopped and waited for, and nothing is left.
    void DestruidaAProcurar() {
        auto Dica = std::make_unique<TProcuraDica>();
        Dica->Procurar(Nivel(Perdido));
        Dica.reset();
    }

    void LimiteDeMemoria() {
        QVERIFY(TProcuraDica::MaxBytes() <= std::size_t{1} << 30);
        QVERIFY(TProcuraDica::MaxBytes() >= std::size_t{64} << 20);
    }
};

QTEST_GUILESS_MAIN(TTesteProcuraDica)
#include "tst_ProcuraDica.moc"
