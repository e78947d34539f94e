// A folder of a generation goes on under new settings only where that cannot mix levels made
// under different ones: the plan's rows of stretches that hold no finished place yet.

#include "TArquivoLugar.h"
#include "TColeccaoGerada.h"

#include <QTemporaryDir>
#include <QTest>

#include <fstream>

namespace {

const std::string Cabeca = "semente 1\norcamento esforco 100000\n";
const std::string Fim = "solver 2: resolvido 51 97 259\n";

std::string Assinatura(const std::string& APrimeiro, const std::string& ASegundo) {
    return Cabeca + "2-40: " + APrimeiro + "\n41-250: " + ASegundo + "\n" + Fim;
}

} // namespace

class TstPastaGeracao : public QObject {
    Q_OBJECT

private slots:
    void Aceite_data();
    void Aceite();
    void PrepararPastaAssina();
};

void TstPastaGeracao::Aceite_data() {
    QTest::addColumn<std::string>("Existente");
    QTest::addColumn<std::string>("Nova");
    QTest::addColumn<bool>("Aceite");
    const std::string Antes = Assinatura("a", "b");
    QTest::addRow("igual") << Antes << Antes << true;
    QTest::addRow("trecho por fazer") << Antes << Assinatura("a", "c") << true;
    QTest::addRow("trecho com lugar feito") << Antes << Assinatura("z", "b") << false;
    QTest::addRow("outro solver") << Antes
                                  << Cabeca + "2-40: a\n41-250: b\nsolver 2: resolvido 52 97 259\n"
                                  << false;
    QTest::addRow("outra semente") << Antes << "semente 2" + Antes.substr(9) << false;
    QTest::addRow("linha a mais") << Antes << Antes + "251-700: d\n" << false;
    QTest::addRow("trechos redesenhados") << Antes << Cabeca + "2-40: a\n41-260: b\n" + Fim << true;
}

void TstPastaGeracao::Aceite() {
    QFETCH(std::string, Existente);
    QFETCH(std::string, Nova);
    QFETCH(bool, Aceite);
    QTemporaryDir Pasta;
    QVERIFY(Pasta.isValid());
    const std::string Caminho = Pasta.path().toStdString();
    // Place 7, of the first stretch, is finished; the second stretch has none.
    std::ofstream(TArquivoLugar::Caminho(Caminho, 7)) << "lugar 7\n";
    QCOMPARE(TColeccaoGerada::AssinaturaAceite(Caminho, Existente, Nova), Aceite);
}

void TstPastaGeracao::PrepararPastaAssina() {
    QTemporaryDir Pasta;
    QVERIFY(Pasta.isValid());
    const std::string Caminho = Pasta.path().toStdString();
    std::string Erro;
    QVERIFY(TColeccaoGerada::PrepararPasta(Caminho, Assinatura("a", "b"), Erro));
    std::ofstream(TArquivoLugar::Caminho(Caminho, 100)) << "lugar 100\n";
    // The second stretch now holds a place: its row may no longer change, the first's may.
    QVERIFY(!TColeccaoGerada::PrepararPasta(Caminho, Assinatura("a", "c"), Erro));
    QVERIFY(!Erro.empty());
    QVERIFY(TColeccaoGerada::PrepararPasta(Caminho, Assinatura("x", "b"), Erro));
    // The folder now carries the new signature, and refuses the old one's first row.
    std::ofstream(TArquivoLugar::Caminho(Caminho, 3)) << "lugar 3\n";
    QVERIFY(!TColeccaoGerada::PrepararPasta(Caminho, Assinatura("a", "b"), Erro));
    QVERIFY(TColeccaoGerada::PrepararPasta(Caminho, Assinatura("x", "b"), Erro));
}

QTEST_GUILESS_MAIN(TstPastaGeracao)
#include "tst_PastaGeracao.moc"
