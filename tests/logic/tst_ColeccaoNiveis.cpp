// The level collection: how bytes become lines, the level text and the solution text,
// and the collection read from texts compiled into the program.

#include "TColeccaoNiveis.h"
#include "TRecursoEmFalta.h"
#include "TextoAscii.h"

#include <QFile>
#include <QTest>
#include <limits>
#include <stdexcept>

using TNiveis = QList<QStringList>;
using TSolucoes = QHash<std::int32_t, QString>;

// Checks the reading of the collection at three depths. CortarLinhas and LerInteiro are tried
// alone, then LerNiveis and LerSolucoes on ready-made lines, then whole collections loaded from
// bytes or from named resources. TextosComoListas ties the depths together by comparing a loaded
// collection with what the line functions give for the same bytes. The slots after it use the
// two-level test resources and look at numbers out of range and at what remains after a second
// load or a failed one.
class TstColeccaoNiveis : public QObject {
    Q_OBJECT

private slots:
    void CortarLinhas_data();
    void CortarLinhas();
    void LerInteiro_data();
    void LerInteiro();
    void LerNiveis_data();
    void LerNiveis();
    void LerSolucoes_data();
    void LerSolucoes();
    void CarregarDeRecursos();
    void TextosComoListas_data();
    void TextosComoListas();
    void LinhasForaDaColeccao_data();
    void LinhasForaDaColeccao();
    void CarregarDuasVezes();
    void TextoDeNiveisEmFalta();
    void TextoDeSolucoesEmFalta();
};

void TstColeccaoNiveis::CortarLinhas_data() {
    QTest::addColumn<QByteArray>("Texto");
    QTest::addColumn<QStringList>("Linhas");

    QTest::newRow("vazio") << QByteArray() << QStringList();
    QTest::newRow("sem fim de linha") << QByteArray("ab") << QStringList{"ab"};
    QTest::newRow("CR LF no fim nao junta linha") << QByteArray("ab\r\n") << QStringList{"ab"};
    QTest::newRow("LF e CR sozinhos") << QByteArray("a\nb\rc") << QStringList{"a", "b", "c"};
    // Each line end closes one line, and what follows the last end makes a line just when it is
    // not empty. Here CR LF closes a, then CR LF, LF and CR each close an empty line, and b is
    // left over: five lines.
    QTest::newRow("linhas vazias")
        << QByteArray("a\r\n\r\n\n\rb") << QStringList{"a", "", "", "", "b"};
    QTest::newRow("LF CR sao dois fins") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("so um fim de linha") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("CR no fim") << QByteArray("a\r\n\r") << QStringList{"a", ""};
    // The length 3 is given because the zero byte would otherwise end the text after the first
    // byte. Each byte becomes the character of the same number, as in Latin-1.
    QTest::newRow("bytes acima de 127 e zero")
        << QByteArray("\xE9\x00\xFF", 3)
        << QStringList{QString(QChar(0xE9)) + QChar(0) + QChar(0xFF)};
}

void TstColeccaoNiveis::CortarLinhas() {
    QFETCH(QByteArray, Texto);
    // The leading :: picks the free function; without it the name would find this slot.
    QTEST(::CortarLinhas(Texto), "Linhas");
}

void TstColeccaoNiveis::LerInteiro_data() {
    QTest::addColumn<QString>("Texto");
    QTest::addColumn<bool>("Valido");
    QTest::addColumn<int>("Valor");

    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("zeros a esquerda") << "007" << true << 7;
    QTest::newRow("sinal mais") << "+12" << true << 12;
    QTest::newRow("negativo") << "-345" << true << -345;
    QTest::newRow("maximo") << "2147483647" << true << std::numeric_limits<int>::max();
    // The smallest value has a magnitude one above the largest, so digits gathered as a positive
    // 32-bit number could not reach it.
    QTest::newRow("minimo") << "-2147483648" << true << std::numeric_limits<int>::min();
    QTest::newRow("maximo mais um") << "2147483648" << false << 0;
    QTest::newRow("minimo menos um") << "-2147483649" << false << 0;
    QTest::newRow("muitos algarismos") << QString(5000, u'9') << false << 0;
    QTest::newRow("vazio") << "" << false << 0;
    QTest::newRow("so sinal") << "-" << false << 0;
    QTest::newRow("dois sinais") << "--1" << false << 0;
    QTest::newRow("espaco antes") << " 1" << false << 0;
    QTest::newRow("espaco depois") << "1 " << false << 0;
    QTest::newRow("letra") << "1a" << false << 0;
    QTest::newRow("hexadecimal") << "0x1F" << false << 0;
    QTest::newRow("decimal com ponto") << "1.5" << false << 0;
    // U+0661 is a decimal digit to Unicode, so a test such as QChar::isDigit would let it in; the
    // digits accepted here are 0 to 9.
    QTest::newRow("algarismo arabe-indico") << QString(QChar(0x0661)) << false << 0;
}

void TstColeccaoNiveis::LerInteiro() {
    QFETCH(QString, Texto);
    QFETCH(bool, Valido);
    // Refused rows expect 0, the starting value, so a text such as 1a must not leave the 1 already
    // read in Valor.
    std::int32_t Valor = 0;
    QCOMPARE(::LerInteiro(Texto, Valor), Valido);
    QTEST(int(Valor), "Valor");
}

void TstColeccaoNiveis::LerNiveis_data() {
    QTest::addColumn<QStringList>("Linhas");
    QTest::addColumn<TNiveis>("Niveis");

    QTest::newRow("so comentarios e linhas vazias")
        << QStringList{"; 1", "", "   ", ";#####", "\t"} << TNiveis();
    QTest::newRow("comentario sozinho separa dois niveis")
        << QStringList{"#@#", "; 2", "#+#"} << TNiveis{{"#@#"}, {"#+#"}};
    // Control characters such as 01 and 1F fall off the end of a row together with the blanks,
    // while leading spaces stay because they set the columns of what follows.
    QTest::newRow("brancos no fim caem, no principio ficam")
        << QStringList{"  #@$.#  \t", QString("#\x01\x1f") + QChar(0x20), "#"}
        << TNiveis{{"  #@$.#", "#", "#"}};
    // After spaces the semicolon no longer opens a comment, so this line is the second row of the
    // same level.
    QTest::newRow("ponto e virgula depois de espacos e uma fila")
        << QStringList{"#@#", "  ;"} << TNiveis{{"#@#", "  ;"}};
    QTest::newRow("varios separadores nao fazem niveis vazios")
        << QStringList{"", "#1", "", ";", "", "  ", "#2", ""} << TNiveis{{"#1"}, {"#2"}};
    QTest::newRow("o fim do texto fecha o ultimo nivel")
        << QStringList{"#a", "#b"} << TNiveis{{"#a", "#b"}};
    QTest::newRow("outros caracteres sao filas") << QStringList{QString("x") + QChar(0xE9) + "!"}
                                                 << TNiveis{{QString("x") + QChar(0xE9) + "!"}};
}

void TstColeccaoNiveis::LerNiveis() {
    QFETCH(QStringList, Linhas);
    QTEST(TColeccaoNiveis::LerNiveis(Linhas), "Niveis");
}

void TstColeccaoNiveis::LerSolucoes_data() {
    QTest::addColumn<QStringList>("Linhas");
    QTest::addColumn<TSolucoes>("Solucoes");

    QTest::newRow("linha simples") << QStringList{"1:UDLR"} << TSolucoes{{1, "UDLR"}};
    QTest::newRow("brancos a volta nao contam")
        << QStringList{" \t12:UuDd \t\r"} << TSolucoes{{12, "UuDd"}};
    QTest::newRow("nada depois dos dois pontos guarda vazio")
        << QStringList{"5:"} << TSolucoes{{5, ""}};
    QTest::newRow("segundos dois pontos pertencem as letras")
        << QStringList{"4:UD:LR"} << TSolucoes{{4, "UD:LR"}};
    QTest::newRow("linha seguinte substitui")
        << QStringList{"2:U", "3:L", "2:D"} << TSolucoes{{2, "D"}, {3, "L"}};
    QTest::newRow("linha vazia seguinte substitui por vazio")
        << QStringList{"2:U", "2:"} << TSolucoes{{2, ""}};
    // LerSolucoes is given the lines alone and not the number of levels, so it has no ground to
    // drop a high number.
    QTest::newRow("numero sem nivel guarda-se")
        << QStringList{"999999:R"} << TSolucoes{{999999, "R"}};
    // The number part is a decimal integer as one writes it: an optional sign, then
    // digits and nothing else. So "+3" is level 3, while a blank inside the number part
    // ("1 :", "+ 3:") or a hexadecimal "0x1" makes no number and the line is skipped.
    QTest::newRow("sinal mais") << QStringList{"+3:R"} << TSolucoes{{3, "R"}};
    // Three reasons meet here: no colon at all; a number part that is no 32-bit integer, which
    // covers "; 1", so comments need no rule of their own; and integers below 1, such as 0, -3 and
    // -2147483648.
    QTest::newRow("linhas que se saltam")
        << QStringList{"UDLR",   ":UD",          "a:UD",          "0:UD", "-3:UD", "1 :UD",
                       "0x1:UD", "; 1:U",        "   ;1:U",       "",     "  \t ", "1.0:U",
                       "",       "2147483648:U", "-2147483648:U", "\x01", "+ 3:R", "3\t:R"}
        << TSolucoes();
    QTest::newRow("maior numero de 32 bits")
        << QStringList{"2147483647:U"} << TSolucoes{{std::numeric_limits<int>::max(), "U"}};
}

void TstColeccaoNiveis::LerSolucoes() {
    QFETCH(QStringList, Linhas);
    QTEST(TColeccaoNiveis::LerSolucoes(Linhas), "Solucoes");
}

// The test texts (dados/): two levels, the first with trailing blanks on a row, the
// second behind a comment and holding a row that begins with blanks and ";".
void TstColeccaoNiveis::CarregarDeRecursos() {
    TColeccaoNiveis Coleccao;
    Coleccao.CarregarDeRecursos("TESTE_NIVEIS", "TESTE_SOLUCOES");
    QCOMPARE(Coleccao.Quantidade(), 2);
    QCOMPARE(Coleccao.Linhas(1), (QStringList{"#####", "#@$.#", "#####"}));
    QCOMPARE(Coleccao.Linhas(2), (QStringList{"  ;##", "#+*#"}));
    QCOMPARE(Coleccao.Solucao(1), "RR");
    QCOMPARE(Coleccao.Solucao(2), "LR");
    QVERIFY(Coleccao.TemSolucao(2));
    QCOMPARE(Coleccao.Solucao(7), "");
    QVERIFY(!Coleccao.TemSolucao(7));
    // Unlike Linhas, the solution queries answer numbers outside the collection with an empty text
    // and false. The smallest integer is among them because Numero - 1 would overflow there.
    for (const std::int32_t Numero : {0, -1, 3, std::numeric_limits<std::int32_t>::min()}) {
        QCOMPARE(Coleccao.Solucao(Numero), QString());
        QVERIFY(!Coleccao.TemSolucao(Numero));
    }
}

// The collection marks levels and solutions in the bytes and makes strings only when asked;
// whatever the bytes, it must give what the two formats give over the lines of the same text.
void TstColeccaoNiveis::TextosComoListas_data() {
    QTest::addColumn<QByteArray>("Niveis");
    QTest::addColumn<QByteArray>("Solucoes");

    QTest::newRow("fins de linha de toda a sorte")
        << QByteArray("#@#\r\n#.#\r\r#$#\n\r#*#\n;x\r\n#+#")
        << QByteArray("1:U\r2:D\n\r3:L\r\n4:R");
    QTest::newRow("brancos, comentarios e ; depois de espacos")
        << QByteArray("; 1\n  #@$.#  \t\n#\x01\x1f \n\n\n  ;\n#\n;\n;\n \t\n#a\n")
        << QByteArray(" \t12:UuDd \t\n; 1:U\n   ;1:U\n5:\n4:UD:LR\n2:U\n2:D\n0:U\n-3:U\n");
    // The lengths 7 and 5 carry the zero bytes along. Solution 7 lies well past the single level
    // of this text, so it is checked by the loop over the keys and not by the loop over a range of
    // numbers, which stops at 3.
    QTest::newRow("sem fim de linha no fim, bytes acima de 127 e zero")
        << QByteArray("x\xE9!\n\xFF\x00#", 7) << QByteArray("7:\xE9\x00R", 5);
    QTest::newRow("numeros que nao servem")
        << QByteArray("#") << QByteArray(":U\na:U\n1 :U\n0x1:U\n2147483648:U\n+3:R\n2147483647:L");
    QTest::newRow("textos vazios") << QByteArray() << QByteArray();

    // The game's own texts go through the same comparison; they have to be compiled into this test
    // as resources, or the slot stops before adding the row.
    QFile Niveis(QStringLiteral(":/NIVEIS"));
    QFile Solucoes(QStringLiteral(":/SOLUCOES"));
    QVERIFY(Niveis.open(QIODevice::ReadOnly) && Solucoes.open(QIODevice::ReadOnly));
    QTest::newRow("a coleccao do jogo") << Niveis.readAll() << Solucoes.readAll();
}

void TstColeccaoNiveis::TextosComoListas() {
    QFETCH(QByteArray, Niveis);
    QFETCH(QByteArray, Solucoes);
    TColeccaoNiveis Coleccao;
    Coleccao.CarregarDeTextos(Niveis, Solucoes);

    const TNiveis Esperados = TColeccaoNiveis::LerNiveis(::CortarLinhas(Niveis));
    QCOMPARE(Coleccao.Quantidade(), Esperados.size());
    // Backwards, so that no level is made before the one it follows.
    for (std::int32_t N = Coleccao.Quantidade(); N >= 1; --N)
        QCOMPARE(Coleccao.Linhas(N), Esperados[N - 1]);

    const TSolucoes EsperadasSol = TColeccaoNiveis::LerSolucoes(::CortarLinhas(Solucoes));
    for (auto I = EsperadasSol.cbegin(); I != EsperadasSol.cend(); ++I) {
        QCOMPARE(Coleccao.Solucao(I.key()), I.value());
        // A number with nothing after its colon, such as 5:, is in the map but counts as having no
        // solution.
        QCOMPARE(Coleccao.TemSolucao(I.key()), !I.value().isEmpty());
    }
    // The loop over the keys cannot notice a solution that should not exist. This one asks from -1
    // to two past the last level, where value gives an empty text for numbers that LerSolucoes
    // skipped, such as 0 and 1 in the second row.
    for (std::int32_t N = -1; N <= Coleccao.Quantidade() + 2; ++N) {
        QCOMPARE(Coleccao.Solucao(N), EsperadasSol.value(N));
    }
}

void TstColeccaoNiveis::LinhasForaDaColeccao_data() {
    QTest::addColumn<int>("Numero");
    QTest::newRow("zero") << 0;
    QTest::newRow("negativo") << -1;
    // The test collection has two levels, so 3 is the first number past the end.
    QTest::newRow("depois do ultimo") << 3;
    QTest::newRow("minimo") << std::numeric_limits<int>::min();
    QTest::newRow("maximo") << std::numeric_limits<int>::max();
}

void TstColeccaoNiveis::LinhasForaDaColeccao() {
    QFETCH(int, Numero);
    TColeccaoNiveis Coleccao;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, Coleccao.Linhas(1));
    Coleccao.CarregarDeRecursos("TESTE_NIVEIS", "TESTE_SOLUCOES");
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, Coleccao.Linhas(Numero));
}

void TstColeccaoNiveis::CarregarDuasVezes() {
    TColeccaoNiveis Coleccao;
    Coleccao.CarregarDeRecursos("TESTE_NIVEIS", "TESTE_SOLUCOES");
    // The second load must replace the first: added to it, the levels would number four.
    Coleccao.CarregarDeRecursos("TESTE_NIVEIS", "TESTE_SOLUCOES");
    QCOMPARE(Coleccao.Quantidade(), 2);
    QCOMPARE(Coleccao.Linhas(2), (QStringList{"  ;##", "#+*#"}));
    QCOMPARE(Coleccao.Solucao(2), "LR");
}

// A failed load leaves an empty collection instead of the earlier one. The solutions go too,
// although their own text can be found, so both parts have to be cleared by the time the exception
// leaves.
void TstColeccaoNiveis::TextoDeNiveisEmFalta() {
    TColeccaoNiveis Coleccao;
    Coleccao.CarregarDeRecursos("TESTE_NIVEIS", "TESTE_SOLUCOES");
    try {
        Coleccao.CarregarDeRecursos("NAO_HA", "TESTE_SOLUCOES");
        QFAIL("a missing level text must raise");
    } catch (const TRecursoEmFalta& Erro) {
        QCOMPARE(QString(Erro.what()), "Resource NAO_HA not found");
    }
    QCOMPARE(Coleccao.Quantidade(), 0);
    QVERIFY(!Coleccao.TemSolucao(1));
    // An empty name would be the root folder of the resources, which is no text either.
    QVERIFY_THROWS_EXCEPTION(TRecursoEmFalta, Coleccao.CarregarDeRecursos("", "TESTE_SOLUCOES"));
}

// Here the failure touches one half: the levels can be read after the exception, while the
// solutions of the first load are gone. A caller that catches TRecursoEmFalta still has levels to
// play.
void TstColeccaoNiveis::TextoDeSolucoesEmFalta() {
    TColeccaoNiveis Coleccao;
    Coleccao.CarregarDeRecursos("TESTE_NIVEIS", "TESTE_SOLUCOES");
    try {
        Coleccao.CarregarDeRecursos("TESTE_NIVEIS", "SEM_SOLUCOES");
        QFAIL("a missing solution text must raise");
    } catch (const TRecursoEmFalta& Erro) {
        QCOMPARE(QString(Erro.what()), "Resource SEM_SOLUCOES not found");
    }
    QCOMPARE(Coleccao.Quantidade(), 2);
    QCOMPARE(Coleccao.Linhas(1).size(), 3);
    QVERIFY(!Coleccao.TemSolucao(1));
    QVERIFY(!Coleccao.TemSolucao(2));
}

QTEST_GUILESS_MAIN(TstColeccaoNiveis)
#include "tst_ColeccaoNiveis.moc"
