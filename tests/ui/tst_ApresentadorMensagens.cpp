// The message box that the player sees: its text, caption, icon and buttons as asked, the
// buttons named in Portuguese, and the button pressed given back.

#include "TApresentadorMensagens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

// Drives a modal message box through TApresentadorMensagens and checks both what it shows and
// which button it returns. Mostrar blocks until the box closes, so a timer set beforehand reads
// the box from inside its event loop and then presses the key. The comparisons run once the call
// has returned, on the values captured there.
class TTesteApresentadorMensagens : public QObject {
    Q_OBJECT

private slots:
    void Mostrar_data() {
        QTest::addColumn<int>("Tecla");
        QTest::addColumn<int>("Esperado");
        // The casts to int match the declared columns, since QFETCH needs the exact type.
        QTest::newRow("Enter takes OK") << int(Qt::Key_Return) << int(QMessageBox::Ok);
        QTest::newRow("Esc takes Cancel") << int(Qt::Key_Escape) << int(QMessageBox::Cancel);
    }

    void Mostrar() {
        QFETCH(int, Tecla);
        QFETCH(int, Esperado);
        QString Texto;
        QString Legenda;
        QMessageBox::Icon Icone = QMessageBox::NoIcon;
        QStringList Botoes;
        QTimer::singleShot(0, [&] {
            auto* Caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (Caixa == nullptr) {
                return;
            }
            Texto = Caixa->text();
            Legenda = Caixa->windowTitle();
            Icone = Caixa->icon();
            for (QAbstractButton* Botao : Caixa->buttons()) {
                Botoes.append(Botao->text());
            }
            // The key goes last, because it closes the box that the lines above read.
            QTest::keyClick(Caixa, Qt::Key(Tecla));
        });
        TApresentadorMensagens Apresentador;
        const QMessageBox::StandardButton Resposta = Apresentador.Mostrar(
            QStringLiteral("Esta opção vai reiniciar todos os níveis. Tens a certeza?"),
            QStringLiteral("Recomeçar Jogo"), QMessageBox::Question,
            QMessageBox::Ok | QMessageBox::Cancel);

        QCOMPARE(int(Resposta), Esperado);
        QCOMPARE(Texto,
                 QStringLiteral("Esta opção vai reiniciar todos os níveis. Tens a certeza?"));
        QCOMPARE(Legenda, QStringLiteral("Recomeçar Jogo"));
        QCOMPARE(Icone, QMessageBox::Question);
        // Button order follows the platform's layout, so the texts are sorted before they are
        // compared.
        Botoes.sort();
        QCOMPARE(Botoes, QStringList({QStringLiteral("Cancelar"), QStringLiteral("OK")}));
    }
};

QTEST_MAIN(TTesteApresentadorMensagens)

#include "tst_ApresentadorMensagens.moc"
