// The lost-position warning on the level in play: it comes with the push that loses the level
// and goes with its undo, and no position of a stored solution ever shows it (a position a
// solution goes through is never lost), over a sample of the collection and of the reference
// sets by other authors when they are beside the project.

#include "TAvisoPerda.h"
#include "TColeccaoNiveis.h"
#include "TNivelJogo.h"
#include "TextoAscii.h"

#include <QFile>
#include <QTest>

namespace {

QStringList LinhasDoFicheiro(const QString& ACaminho) {
    QFile Ficheiro(ACaminho);
    if (!Ficheiro.open(QIODevice::ReadOnly))
        return {};
    return CortarLinhas(Ficheiro.readAll());
}

// Plays the solution and looks after every push; the first warned position, as the moves
// that reach it, or an empty text when none is.
QString PrimeiroAviso(const QStringList& ALinhas, const QString& ASolucao) {
    TNivelJogo Nivel;
    Nivel.Carregar(ALinhas);
    TAvisoPerda Aviso;
    Aviso.Preparar(Nivel);
    if (!Aviso.Examinar(Nivel).isEmpty())
        return QStringLiteral("(start)");
    for (const QChar Letra : ASolucao) {
        const std::int32_t Empurroes = Nivel.Empurroes();
        if (!Nivel.AplicarLetra(Letra))
            return QStringLiteral("%1 (letter refused)").arg(Nivel.Historico());
        if (Nivel.Empurroes() != Empurroes && !Aviso.Examinar(Nivel).isEmpty())
            return Nivel.Historico();
    }
    return QString();
}

} // namespace

class TTesteAvisoPerda : public QObject {
    Q_OBJECT

private slots:
    void VemEVaiComOEmpurrao() {
        TNivelJogo Nivel;
        Nivel.Carregar({"######", "#    #", "# $@ #", "#   .#", "######"});
        TAvisoPerda Aviso;
        QVERIFY(Aviso.Examinar(Nivel).isEmpty()); // nothing read yet
        Aviso.Preparar(Nivel);
        QVERIFY(Aviso.Examinar(Nivel).isEmpty());
        QVERIFY(Nivel.Mover(dirEsquerda));
        QCOMPARE(Aviso.Examinar(Nivel), (QList<QPoint>{{1, 2}}));
        QVERIFY(Nivel.Voltar());
        QVERIFY(Aviso.Examinar(Nivel).isEmpty());
    }

    void NuncaNumaSolucaoDaColeccao() {
        TColeccaoNiveis Coleccao;
        Coleccao.CarregarDeRecursos("NIVEIS", "SOLUCOES");
        int Vistos = 0;
        for (std::int32_t Numero = 1; Numero <= Coleccao.Quantidade(); Numero += 23) {
            const QString Aviso = PrimeiroAviso(Coleccao.Linhas(Numero), Coleccao.Solucao(Numero));
            QVERIFY2(Aviso.isEmpty(),
                     qPrintable(QStringLiteral("level %1: %2").arg(Numero).arg(Aviso)));
            ++Vistos;
        }
        QVERIFY(Vistos > 100);
    }

    void NuncaNumaSolucaoDeReferencia_data() {
        QTest::addColumn<QString>("Conjunto");
        for (const char* Nome :
             {"classic-90", "micro-1", "micro-2", "mixed-1", "mixed-2", "mixed-3"})
            QTest::newRow(Nome) << QString::fromLatin1(Nome);
    }

    void NuncaNumaSolucaoDeReferencia() {
        QFETCH(QString, Conjunto);
        const QString Pasta = QStringLiteral(KAXO_NIVEIS_REFERENCIA "/");
        const QStringList Niveis = LinhasDoFicheiro(Pasta + Conjunto + ".txt");
        const QStringList Solucoes = LinhasDoFicheiro(Pasta + Conjunto + ".solutions.txt");
        if (Niveis.isEmpty() || Solucoes.isEmpty())
            QSKIP("reference levels absent");
        const QList<QStringList> Lidos = TColeccaoNiveis::LerNiveis(Niveis);
        const QHash<std::int32_t, QString> Lidas = TColeccaoNiveis::LerSolucoes(Solucoes);
        QVERIFY(!Lidos.isEmpty());
        for (std::int32_t Numero = 1; Numero <= Lidos.size(); Numero += 4) {
            QVERIFY(Lidas.contains(Numero));
            const QString Aviso = PrimeiroAviso(Lidos[Numero - 1], Lidas[Numero]);
            QVERIFY2(Aviso.isEmpty(),
                     qPrintable(QStringLiteral("level %1: %2").arg(Numero).arg(Aviso)));
        }
    }
};

QTEST_APPLESS_MAIN(TTesteAvisoPerda)
#include "tst_AvisoPerda.moc"
