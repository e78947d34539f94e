// Collection files: separators, line ends and blanks as the level format has them.

#include "TColeccaoNiveis.h"
#include "TLeitorColeccao.h"
#include "TextoAscii.h"

#include <QDir>
#include <QTest>

// Checks how TLeitorColeccao splits text into levels, first against lists written by hand, then
// against the game's own reader on awkward bytes. The last two tests cover paths that must be
// reported as failures instead of giving levels.
Q_DECLARE_METATYPE(std::vector<TLinhasNivel>)

class TTesteLeitorColeccao : public QObject {
    Q_OBJECT

private slots:
    void Ler_data();
    void Ler();
    void ComoOJogo_data();
    void ComoOJogo();
    void FicheiroInexistente();
    void PastaNaoSeLe();
};

void TTesteLeitorColeccao::Ler_data() {
    QTest::addColumn<QString>("Texto");
    QTest::addColumn<std::vector<TLinhasNivel>>("Niveis");
    const TLinhasNivel A = {"####", "#@$.#", "####"};
    // The leading blanks belong to the level and must survive, while blanks at the end of a line
    // are dropped.
    const TLinhasNivel B = {"  ###", "  #.#"};
    QTest::newRow("LF, linha vazia") << "####\n#@$.#\n####\n\n  ###\n  #.#\n"
                                     << std::vector<TLinhasNivel>{A, B};
    // The comment line alone separates the two levels here, the comments and the blank line at the
    // top yield no empty level, and the last line has no line end.
    QTest::newRow("CR LF, comentários")
        << "; colecção\r\n\r\n; 1\r\n####\r\n#@$.#\r\n####\r\n; 2\r\n  ###\r\n  #.#"
        << std::vector<TLinhasNivel>{A, B};
    QTest::newRow("espaços no fim e linhas em branco")
        << "####  \n#@$.#\n####\n   \n\n\n  ###\n  #.#  \r\n"
        << std::vector<TLinhasNivel>{A, B};
    QTest::newRow("vazio") << "" << std::vector<TLinhasNivel>{};
}

void TTesteLeitorColeccao::Ler() {
    QFETCH(QString, Texto);
    QFETCH(std::vector<TLinhasNivel>, Niveis);
    QCOMPARE(TLeitorColeccao::LerTexto(Texto.toStdString()), Niveis);
}

// The tools must see the levels the game sees, byte for byte: the game's own
// reader is the measure.
void TTesteLeitorColeccao::ComoOJogo_data() {
    // QByteArray keeps the raw bytes; a QString column would turn those above 127 into characters
    // before the readers saw them.
    QTest::addColumn<QByteArray>("Texto");
    QTest::newRow("CR sozinho") << QByteArray("####\r#@$.#\r####\r\r  ###\r");
    QTest::newRow("brancos de controlo no fim")
        << QByteArray("####\t\x0b\n#@$.#\x01\n\x0c\n####\n");
    QTest::newRow("bytes acima de 127") << QByteArray("#####\n#@$\xe9.#\n#\xc3\xa9  #\n");
    QTest::newRow("ponto e vírgula no meio") << QByteArray("####\n#;@$.#\n ; \n####\n");
}

void TTesteLeitorColeccao::ComoOJogo() {
    QFETCH(QByteArray, Texto);
    std::vector<TLinhasNivel> DoJogo;
    for (const QStringList& Nivel : TColeccaoNiveis::LerNiveis(CortarLinhas(Texto))) {
        DoJogo.emplace_back();
        // Latin-1 gives one byte per character, so E9 stays a single byte; toStdString on the
        // QString would write it as two in UTF-8.
        for (const QString& Linha : Nivel)
            DoJogo.back().push_back(Linha.toLatin1().toStdString());
    }
    // Two empty results would compare equal and prove nothing.
    QVERIFY(!DoJogo.empty());
    QCOMPARE(TLeitorColeccao::LerTexto(Texto.toStdString()), DoJogo);
}

void TTesteLeitorColeccao::FicheiroInexistente() {
    // The list starts with a level in it, so success cannot be judged by whether it is empty; the
    // return value must tell.
    std::vector<TLinhasNivel> Niveis{{"x"}};
    QVERIFY(!TLeitorColeccao::LerFicheiro("/nao/existe/niveis.txt", Niveis));
}

// A folder opens like an empty file on some systems: it must not read as a
// collection without levels.
void TTesteLeitorColeccao::PastaNaoSeLe() {
    std::vector<TLinhasNivel> Niveis;
    QVERIFY(!TLeitorColeccao::LerFicheiro(QDir::tempPath().toStdString(), Niveis));
}

QTEST_GUILESS_MAIN(TTesteLeitorColeccao)
#include "tst_LeitorColeccao.moc"
