// Collection files: separators, line ends and blanks as the level format has them.

#include "TLeitorColeccao.h"

#include <QTest>

Q_DECLARE_METATYPE(std::vector<TLinhasNivel>)

class TTesteLeitorColeccao : public QObject {
    Q_OBJECT

private slots:
    void Ler_data();
    void Ler();
    void FicheiroInexistente();
};

void TTesteLeitorColeccao::Ler_data() {
    QTest::addColumn<QString>("Texto");
    QTest::addColumn<std::vector<TLinhasNivel>>("Niveis");
    const TLinhasNivel A = {"####", "#@$.#", "####"};
    const TLinhasNivel B = {"  ###", "  #.#"};
    QTest::newRow("LF, linha vazia") << "####\n#@$.#\n####\n\n  ###\n  #.#\n"
                                     << std::vector<TLinhasNivel>{A, B};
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

void TTesteLeitorColeccao::FicheiroInexistente() {
    std::vector<TLinhasNivel> Niveis{{"x"}};
    QVERIFY(!TLeitorColeccao::LerFicheiro("/nao/existe/niveis.txt", Niveis));
}

QTEST_GUILESS_MAIN(TTesteLeitorColeccao)
#include "tst_LeitorColeccao.moc"
