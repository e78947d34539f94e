// The position in play written as level text: read back by the game it is the same board with
// the crates and the keeper where they stood, and the text Ctrl+C copies pastes back as it.

#include "TColagem.h"
#include "TColeccaoNiveis.h"
#include "TNivelJogo.h"
#include "TextoPosicao.h"

#include <QTest>

namespace {

// Every square as the game sees it, with the keeper apart.
QStringList Quadrados(const TNivelJogo& ANivel) {
    QStringList Linhas;
    for (std::int32_t Y = -1; Y <= ANivel.Altura(); ++Y) {
        QString Linha;
        for (std::int32_t X = -1; X <= ANivel.Largura(); ++X)
            Linha += QString::number(ANivel.Celula(X, Y) * 2 + ANivel.TemCaixote(X, Y));
        Linhas << Linha;
    }
    Linhas << QStringLiteral("%1,%2").arg(ANivel.JogadorX()).arg(ANivel.JogadorY());
    return Linhas;
}

// The same board, asked square by square over the larger of the two sizes.
bool Iguais(const TNivelJogo& A, const TNivelJogo& B) {
    const std::int32_t Largura = std::max(A.Largura(), B.Largura());
    const std::int32_t Altura = std::max(A.Altura(), B.Altura());
    for (std::int32_t Y = -1; Y <= Altura; ++Y)
        for (std::int32_t X = -1; X <= Largura; ++X)
            if (A.Celula(X, Y) != B.Celula(X, Y) || A.TemCaixote(X, Y) != B.TemCaixote(X, Y))
                return false;
    return A.JogadorX() == B.JogadorX() && A.JogadorY() == B.JogadorY();
}

} // namespace

class TTesteTextoPosicao : public QObject {
    Q_OBJECT

private slots:
    void Escrita_data() {
        QTest::addColumn<QStringList>("Nivel");
        QTest::addColumn<QString>("Letras");
        QTest::addColumn<QStringList>("Linhas");

        QTest::newRow("inicio") << QStringList{"#####", "#@$.#", "#####"} << ""
                                << QStringList{"#####", "#@$.#", "#####"};
        QTest::newRow("arrumado") << QStringList{"#####", "#@$.#", "#####"} << "R"
                                  << QStringList{"#####", "# @*#", "#####"};
        QTest::newRow("arrumador no destino") << QStringList{"######", "#@.$.#", "######"} << "r"
                                              << QStringList{"######", "# +$.#", "######"};
        // A short row ends in walls when read; those beside a square, corners included, are
        // written out.
        QTest::newRow("linhas curtas") << QStringList{"  #####", "###@$.#", "#####"} << ""
                                       << QStringList{"  #####", "###@$.#", "#######"};
        QTest::newRow("chao no fim") << QStringList{"#####", "#@$. ", "#####"} << ""
                                     << QStringList{"#####", "#@$.-", "#####"};
        // Walls with no square around them are filler and are left off.
        QTest::newRow("paredes soltas")
            << QStringList{"#########", "#@$.#####", "#####", "#########"} << ""
            << QStringList{"#####", "#@$.#", "#####", "#"};
    }

    void Escrita() {
        QFETCH(QStringList, Nivel);
        QFETCH(QString, Letras);
        QFETCH(QStringList, Linhas);
        TNivelJogo Jogo;
        Jogo.Carregar(Nivel);
        Jogo.Repor(Letras);
        QCOMPARE(LinhasDaPosicao(Jogo), Linhas);
        QCOMPARE(TextoParaCopiar(Jogo), Linhas.join(u'\n') + "\n\n" + Jogo.Historico() + "\n");
    }

    // Halfway through the stored solution of a sample of levels: the text read back is the
    // same position, and what Ctrl+C copies pastes back as a level of those very lines.
    void IdaEVolta() {
        TColeccaoNiveis Coleccao;
        Coleccao.CarregarDeRecursos("NIVEIS", "SOLUCOES");
        for (std::int32_t Numero = 1; Numero <= Coleccao.Quantidade(); Numero += 97) {
            TNivelJogo Jogo;
            Jogo.Carregar(Coleccao.Linhas(Numero));
            const QString Solucao = Coleccao.Solucao(Numero);
            Jogo.Repor(Solucao.left(Solucao.size() / 2));
            const QStringList Linhas = LinhasDaPosicao(Jogo);
            TNivelJogo Lido;
            Lido.Carregar(Linhas);
            QVERIFY2(Iguais(Jogo, Lido), qPrintable(Quadrados(Lido).join(u'\n')));
            const TColagem Colagem = LerColagem(TextoParaCopiar(Jogo));
            QCOMPARE(Colagem.Tipo, tcNivel);
            QCOMPARE(Colagem.Linhas, Linhas);
        }
    }
};

QTEST_APPLESS_MAIN(TTesteTextoPosicao)
#include "tst_TextoPosicao.moc"
