// The extras on the board: the selected crate and the crates of a lost position get tiles of
// their own, every other square keeps its own, an empty set of highlights changes no pixel, and
// a point of the area names the square painted under it.

#include "TDesenhoKaxo.h"
#include "TNivelJogo.h"

#include <QPainter>
#include <QtTest>

namespace {

using TLeitor = const QImage& (TDesenhoKaxo::*)() const;

// Row 1: the keeper, a crate, a crate on a target, a target; squares of 20 pixels.
const QStringList Linhas = {"######", "#@$*.#", "######"};

QImage Pintada(TDesenhoKaxo& ADesenho, const TDestaquesTabuleiro* ADestaques) {
    TNivelJogo Nivel;
    Nivel.Carregar(Linhas);
    QImage Imagem(120, 60, QImage::Format_RGB32);
    QPainter Pintor(&Imagem);
    ADesenho.Pintar(Pintor, 120, 60, &Nivel, ADestaques);
    return Imagem;
}

QImage Casa(const QImage& AImagem, int X, int Y) {
    return AImagem.copy(20 * X, 20 * Y, 20, 20);
}

} // namespace

class TesteDestaquesKaxo : public QObject {
    Q_OBJECT

private slots:
    void SemDestaquesNadaMuda() {
        TDesenhoKaxo Desenho;
        const QImage Simples = Pintada(Desenho, nullptr);
        const TDestaquesTabuleiro Vazios;
        QCOMPARE(Pintada(Desenho, &Vazios), Simples);
    }

    void CaixoteDestacado_data() {
        QTest::addColumn<QPoint>("Seleccionado");
        QTest::addColumn<QList<QPoint>>("Perdidos");
        QTest::addColumn<QPoint>("Casa");
        QTest::addColumn<TLeitor>("Leitor");

        QTest::newRow("seleccionado") << QPoint(2, 1) << QList<QPoint>{} << QPoint(2, 1)
                                      << &TDesenhoKaxo::CaixoteSeleccionado;
        QTest::newRow("seleccionado no destino") << QPoint(3, 1) << QList<QPoint>{} << QPoint(3, 1)
                                                 << &TDesenhoKaxo::CaixoteDestinoSeleccionado;
        QTest::newRow("perdido") << QPoint(-1, -1) << QList<QPoint>{{2, 1}} << QPoint(2, 1)
                                 << &TDesenhoKaxo::CaixotePerdido;
        QTest::newRow("perdido no destino") << QPoint(-1, -1) << QList<QPoint>{{2, 1}, {3, 1}}
                                            << QPoint(3, 1) << &TDesenhoKaxo::CaixoteDestinoPerdido;
        QTest::newRow("perdido e seleccionado") << QPoint(2, 1) << QList<QPoint>{{2, 1}}
                                                << QPoint(2, 1) << &TDesenhoKaxo::CaixotePerdido;
    }

    // The named crate's square shows its tile; every square that names no crate is unchanged.
    void CaixoteDestacado() {
        QFETCH(QPoint, Seleccionado);
        QFETCH(QList<QPoint>, Perdidos);
        QFETCH(QPoint, Casa);
        QFETCH(TLeitor, Leitor);
        TDesenhoKaxo Desenho;
        const QImage Simples = Pintada(Desenho, nullptr);
        const TDestaquesTabuleiro Destaques{Seleccionado, Perdidos};
        const QImage Destacada = Pintada(Desenho, &Destaques);
        QCOMPARE(::Casa(Destacada, Casa.x(), Casa.y()), (Desenho.*Leitor)());
        for (int Y = 0; Y < 3; ++Y)
            for (int X = 0; X < 6; ++X)
                if (QPoint(X, Y) != Seleccionado && !Perdidos.contains(QPoint(X, Y)))
                    QCOMPARE(::Casa(Destacada, X, Y), ::Casa(Simples, X, Y));
    }

    // Only crates change: a highlight on the keeper, a target or a wall shows nothing.
    void SoCaixotes() {
        TDesenhoKaxo Desenho;
        const QImage Simples = Pintada(Desenho, nullptr);
        const TDestaquesTabuleiro Destaques{QPoint(1, 1), {{4, 1}, {0, 0}, {1, 1}}};
        QCOMPARE(Pintada(Desenho, &Destaques), Simples);
    }

    // Four tiles unlike the crate's and unlike one another, each on the ground of its square.
    void AzulejosProprios() {
        TDesenhoKaxo Desenho;
        Pintada(Desenho, nullptr);
        const QList<TLeitor> Leitores = {&TDesenhoKaxo::Caixote,
                                         &TDesenhoKaxo::CaixoteDestino,
                                         &TDesenhoKaxo::CaixoteSeleccionado,
                                         &TDesenhoKaxo::CaixoteDestinoSeleccionado,
                                         &TDesenhoKaxo::CaixotePerdido,
                                         &TDesenhoKaxo::CaixoteDestinoPerdido};
        for (qsizetype I = 0; I < Leitores.size(); ++I)
            for (qsizetype J = I + 1; J < Leitores.size(); ++J)
                QVERIFY((Desenho.*Leitores[I])() != (Desenho.*Leitores[J])());
        QCOMPARE(Desenho.CaixotePerdido().pixel(0, 0), Desenho.Chao().pixel(0, 0));
        QCOMPARE(Desenho.CaixoteDestinoPerdido().pixel(0, 0), Desenho.Destino().pixel(0, 0));
        QCOMPARE(Desenho.CaixoteSeleccionado().pixel(0, 0), Desenho.Chao().pixel(0, 0));
    }

    void CasaEm_data() {
        QTest::addColumn<QPoint>("Ponto");
        QTest::addColumn<QPoint>("Casa");
        // 24 x 19 in 928 x 647: side 34, the board from (56, 0).
        QTest::newRow("primeira") << QPoint(56, 0) << QPoint(0, 0);
        QTest::newRow("ultimo pixel da primeira") << QPoint(89, 33) << QPoint(0, 0);
        QTest::newRow("segunda") << QPoint(90, 34) << QPoint(1, 1);
        QTest::newRow("ultima") << QPoint(56 + 34 * 24 - 1, 645) << QPoint(23, 18);
        QTest::newRow("a esquerda do tabuleiro") << QPoint(55, 10) << QPoint(-1, 0);
        QTest::newRow("muito a esquerda") << QPoint(0, 10) << QPoint(-2, 0);
        QTest::newRow("a direita do tabuleiro") << QPoint(56 + 34 * 24, 10) << QPoint(24, 0);
    }

    void CasaEm() {
        QFETCH(QPoint, Ponto);
        QFETCH(QPoint, Casa);
        TNivelJogo Nivel;
        QStringList Grande(19, QString(24, u' '));
        Nivel.Carregar(Grande);
        QCOMPARE(TDesenhoKaxo::CasaEm(928, 647, &Nivel, Ponto), Casa);
    }
};

QTEST_MAIN(TesteDestaquesKaxo)
#include "tst_DestaquesKaxo.moc"
