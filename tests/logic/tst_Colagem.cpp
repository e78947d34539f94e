// Reading what the player pastes: levels in the forms players share, solution letters, and
// texts that are neither, each with the reason the player is shown.

#include "TColagem.h"

#include <QTest>

// Hands texts to LerColagem and compares what comes back in a TColagem: the kind, the rows or
// letters, and the message. Qt Test pairs a slot with the one of the same name plus _data, which
// fills a table first; the slot then runs once per row and fetches its columns by name. The names
// in QFETCH therefore have to match those given to addColumn. Refused texts have a table of their
// own, because a refusal also has to leave rows and letters empty.
class TTesteColagem : public QObject {
    Q_OBJECT

private slots:
    void Nivel_data() {
        QTest::addColumn<QString>("Texto");
        QTest::addColumn<QStringList>("Linhas");

        const QStringList Simples = {"#####", "#@$.#", "#####"};
        QTest::newRow("tal e qual") << "#####\n#@$.#\n#####" << Simples;
        QTest::newRow("fins de linha CR LF") << "#####\r\n#@$.#\r\n#####\r\n" << Simples;
        QTest::newRow("texto a volta") << "Nivel 12\n\n#####\n#@$.#\n#####\n\nAutor: alguem\n"
                                       << Simples;
        // p and b stand for the keeper and the crate; as capitals, in the next row, for the same
        // two on a target, so P becomes + and B becomes *.
        QTest::newRow("letras p e b") << "#####\n#pb.#\n#####" << Simples;
        QTest::newRow("maiusculas nos destinos")
            << "######\n#PB$ #\n######" << QStringList{"######", "#+*$ #", "######"};
        QTest::newRow("hifen e sublinhado") << "######\n#@-$.#\n#_*__#\n######"
                                            << QStringList{"######", "#@ $.#", "# *  #", "######"};
        QTest::newRow("contagens") << "5#\n#@$.#\n5#" << Simples;
        QTest::newRow("contagens e barras") << "5#|#@$.#|5#" << Simples;
        // The digits before a character form one number: 12# is twelve walls and 9- is nine floor
        // cells. The middle row comes out 14 wide between walls of 12, so rows are not padded to a
        // common width.
        QTest::newRow("contagem de dois algarismos")
            << "12#\n#@$9-.#\n12#" << QStringList{"############", "#@$         .#", "############"};
        QTest::newRow("brancos no fim") << "#####  \n#@$.#\t\n#####" << Simples;
        QTest::newRow("so o primeiro nivel")
            << "#####\n#@$.#\n#####\n\n####\n#@*#\n####" << Simples;
        // What Ctrl+C copies: the history line after the board is text around the level.
        QTest::newRow("copia do jogo") << "#####\n# @*#\n#####\n\nrR\n"
                                       << QStringList{"#####", "# @*#", "#####"};
    }

    void Nivel() {
        QFETCH(QString, Texto);
        QFETCH(QStringList, Linhas);
        const TColagem Colagem = LerColagem(Texto);
        // Erro is compared first because QCOMPARE leaves the slot at the first mismatch, and the
        // message tells more than a wrong Tipo.
        QCOMPARE(Colagem.Erro, QString());
        QCOMPARE(Colagem.Tipo, tcNivel);
        QCOMPARE(Colagem.Linhas, Linhas);
    }

    void Solucao_data() {
        QTest::addColumn<QString>("Texto");
        QTest::addColumn<QString>("Letras");

        QTest::newRow("letras") << "urDLl"
                                << "urDLl";
        QTest::newRow("linhas e espacos") << "  urD\r\n Ll \n"
                                          << "urDLl";
        QTest::newRow("contagens") << "3r2U"
                                   << "rrrUU";
        QTest::newRow("contagem de dois algarismos") << "12L"
                                                     << "LLLLLLLLLLLL";
    }

    void Solucao() {
        QFETCH(QString, Texto);
        QFETCH(QString, Letras);
        const TColagem Colagem = LerColagem(Texto);
        QCOMPARE(Colagem.Tipo, tcSolucao);
        QCOMPARE(Colagem.Letras, Letras);
    }

    void Nenhum_data() {
        QTest::addColumn<QString>("Texto");
        QTest::addColumn<QString>("Erro");

        const QString Nada = "O texto colado não é um nível nem uma solução.";
        QTest::newRow("vazio") << "" << Nada;
        QTest::newRow("brancos") << " \n\t\n" << Nada;
        QTest::newRow("prosa") << "Isto nao e um nivel." << Nada;
        QTest::newRow("letras e outras") << "urdlx" << Nada;
        QTest::newRow("contagem no fim") << "rr3" << Nada;
        QTest::newRow("so numeros") << "123" << Nada;
        QTest::newRow("sem paredes") << "@$." << Nada;
        QTest::newRow("sem arrumador") << "#####\n# $.#\n#####"
                                       << "O nível colado não tem arrumador.";
        QTest::newRow("dois arrumadores") << "######\n#@$.@#\n######"
                                          << "O nível colado tem mais do que um arrumador.";
        QTest::newRow("sem caixotes") << "####\n#@.#\n####"
                                      << "O nível colado não tem caixotes.";
        QTest::newRow("caixotes a mais") << "######\n#@$$.#\n######"
                                         << "O nível colado tem 2 caixotes e 1 destinos.";
        QTest::newRow("contagem sem caracter")
            << "5#|#@$.#|5"
            << "O nível colado tem um número sem caracter a seguir.";
        // The rows go one over each limit: 117 columns, and 1 + 80 = 81 rows, whether split by
        // line ends or by bars. The limits stand here as plain numbers, so a change to them has to
        // be made here too.
        const QString Grande = "O nível colado é grande demais: no máximo 116 colunas e 80 linhas.";
        QTest::newRow("largo demais") << "#@$.#\n117#" << Grande;
        // Twenty nines do not fit in 64 bits, so the count has to be capped before it can wrap
        // round to a small width.
        QTest::newRow("contagem enorme") << "#@$.#\n99999999999999999999#" << Grande;
        QTest::newRow("alto demais") << "#@$.#\n" + QString("#\n").repeated(80) << Grande;
        QTest::newRow("barras demais") << "#@$.#|" + QString("#|").repeated(80) << Grande;
        QTest::newRow("solucao longa demais")
            << "99999999999999u"
            << "A solução colada é longa demais: no máximo 100000 passos.";
        // The length is judged before the content: this text is also a row of walls that is too
        // wide, yet the message is the one about the whole text.
        QTest::newRow("texto enorme") << QString(MaxCaracteresColagem + 1, u'#')
                                      << "O texto colado é grande demais para ser um nível ou uma "
                                         "solução.";
    }

    void Nenhum() {
        QFETCH(QString, Texto);
        QFETCH(QString, Erro);
        const TColagem Colagem = LerColagem(Texto);
        QCOMPARE(Colagem.Tipo, tcNenhum);
        QCOMPARE(Colagem.Erro, Erro);
        QVERIFY(Colagem.Linhas.isEmpty());
        QVERIFY(Colagem.Letras.isEmpty());
    }

    // The largest level that fits is taken whole.
    void NoLimite() {
        const QString Linha = QString(MaxColunasColagem, u'#');
        // One short row with keeper, crate and target, then 79 full ones of 116. That is 6 + 79 *
        // 117 = 9249 characters, so MaxCaracteresColagem must not be set below that.
        const QString Texto =
            QStringLiteral("#@$.#\n") + (Linha + u'\n').repeated(MaxLinhasColagem - 1);
        const TColagem Colagem = LerColagem(Texto);
        QCOMPARE(Colagem.Tipo, tcNivel);
        QCOMPARE(Colagem.Linhas.size(), MaxLinhasColagem);
        QCOMPARE(Colagem.Linhas.last(), Linha);
    }
};

// No application object is made, so LerColagem has to work without one.
QTEST_APPLESS_MAIN(TTesteColagem)
#include "tst_Colagem.moc"
