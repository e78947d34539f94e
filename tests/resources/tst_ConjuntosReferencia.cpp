// The recorded solutions of the reference sets, replayed through the game's own rules:
// each solves its level exactly at its last letter, and the history the level keeps then
// equals the recorded letters case for case (lower case a walk, upper case a push).

#include "TColeccaoNiveis.h"
#include "TNivelJogo.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// A file that cannot be opened gives an empty list. CR LF is replaced before the lone CR; the
// other way round each CR LF would become two line ends and add blank lines.
QStringList LerLinhas(const QString& ACaminho) {
    QFile Ficheiro(ACaminho);
    if (!Ficheiro.open(QIODevice::ReadOnly))
        return {};
    QString Texto = QString::fromLatin1(Ficheiro.readAll());
    Texto.replace("\r\n", "\n");
    Texto.replace('\r', '\n');
    return Texto.split('\n');
}

} // namespace

class TstConjuntosReferencia : public QObject {
    Q_OBJECT

private slots:
    void SolucoesGravadas_data();
    void SolucoesGravadas();
};

// Each row gives the stem shared by a level file and its solution file, and the number of levels
// that must be read from it.
void TstConjuntosReferencia::SolucoesGravadas_data() {
    QTest::addColumn<QString>("Nome");
    QTest::addColumn<int>("Quantos");
    QTest::newRow("micro-1") << "micro-1" << 155;
    QTest::newRow("micro-2") << "micro-2" << 135;
    QTest::newRow("classic-90") << "classic-90" << 90;
    QTest::newRow("mixed-1") << "mixed-1" << 50;
    QTest::newRow("mixed-2") << "mixed-2" << 50;
    QTest::newRow("mixed-3") << "mixed-3" << 49;
}

void TstConjuntosReferencia::SolucoesGravadas() {
    QFETCH(QString, Nome);
    QFETCH(int, Quantos);
    const QDir Pasta(KAXO_PASTA_REFERENCIAS);
    // Only a missing folder skips the test; with the folder there, a missing level file fails the
    // count below.
    if (!Pasta.exists())
        QSKIP("the reference level sets are not beside the project (../shared/levels)");
    const auto Niveis = TColeccaoNiveis::LerNiveis(LerLinhas(Pasta.filePath(Nome + ".txt")));
    const auto Solucoes =
        TColeccaoNiveis::LerSolucoes(LerLinhas(Pasta.filePath(Nome + ".solutions.txt")));
    QCOMPARE(Niveis.size(), Quantos);
    // Solutions are looked up by level number from 1, the level list by index from 0. A number
    // without a solution gives an empty string, reported as such.
    for (int N = 1; N <= Niveis.size(); ++N) {
        const QString Letras = Solucoes.value(N);
        QVERIFY2(!Letras.isEmpty(), qPrintable(QString("level %1 has no solution").arg(N)));
        TNivelJogo Nivel;
        Nivel.Carregar(Niveis[N - 1]);
        for (qsizetype I = 0; I < Letras.size(); ++I) {
            // Asked before each letter, so a recording that goes on after the level is solved
            // fails.
            QVERIFY2(!Nivel.Resolvido(),
                     qPrintable(QString("level %1 solved before letter %2").arg(N).arg(I + 1)));
            QVERIFY2(Nivel.AplicarLetra(Letras[I]),
                     qPrintable(QString("level %1: letter %2 makes no step").arg(N).arg(I + 1)));
        }
        QVERIFY2(Nivel.Resolvido(), qPrintable(QString("level %1 not solved").arg(N)));
        // The history is built by the level during the replay, so a push recorded in lower case
        // fails here although the level is solved.
        QCOMPARE(Nivel.Historico(), Letras);
    }
}

QTEST_GUILESS_MAIN(TstConjuntosReferencia)
#include "tst_ConjuntosReferencia.moc"
