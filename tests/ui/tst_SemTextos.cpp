// A program built without its level texts: the window tells the player why it cannot start,
// stays not ready and opens no level. This program is linked without the texts on purpose.

#include "AmbienteJanela.h"

using namespace AmbienteJanela;

class TTesteSemTextos : public QObject {
    Q_OBJECT

private slots:
    void RecusaArrancar() {
        auto Registo = std::make_shared<TRegisto>();
        TFormMain Janela(nullptr, std::make_unique<TApresentadorTeste>(Registo));

        QVERIFY(!Janela.Pronto());
        QCOMPARE(Registo->Mensagens.size(), 1);
        const TMensagem& Erro = Registo->Mensagens.first();
        QCOMPARE(Erro.Texto, QStringLiteral("Não foi possível carregar os níveis (recursos NIVEIS "
                                            "e SOLUCOES).\nResource NIVEIS not found"));
        QCOMPARE(Erro.Legenda, QStringLiteral("Kaxo"));
        QCOMPARE(Erro.Icone, QMessageBox::Critical);
        QCOMPARE(Erro.Botoes, QMessageBox::StandardButtons(QMessageBox::Ok));

        QCOMPARE(Controlo<QComboBox>(&Janela, "ComboBoxNivel")->count(), 0);
        QVERIFY(!Controlo<QTimer>(&Janela, "TimerTempo")->isActive());
        // Not ready, the window ignores the keys and leaves them to the focused control.
        Janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Janela));
        QTest::keyClick(Janela.windowHandle(), Qt::Key_Up);
        QTest::keyClick(Janela.windowHandle(), Qt::Key_Backspace);
        QCOMPARE(Texto(&Janela, "EditMovimentos"), QString());
    }

    // Nothing was loaded, so neither store exists: no button or list may reach for them, and
    // nothing may be written over the player's progress or records.
    void BotoesSemNiveis() {
        auto Registo = std::make_shared<TRegisto>();
        TFormMain Janela(nullptr, std::make_unique<TApresentadorTeste>(Registo));
        QVERIFY(!Janela.Pronto());
        Janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Janela));

        for (const char* Botao : {"BitBtnNovo", "BitBtnReiniciar", "BitBtnUndo", "BitBtnRedo",
                                  "BitBtnGravar", "BitBtnRepor", "BitBtnSolver"}) {
            QTest::mouseClick(Controlo<QPushButton>(&Janela, Botao), Qt::LeftButton);
        }
        auto* Velocidade = Controlo<QComboBox>(&Janela, "ComboBoxVelocidade");
        Velocidade->setFocus();
        QTest::keyClick(Janela.windowHandle(), Qt::Key_Up);
        QCOMPARE(Velocidade->currentText(), QStringLiteral("30"));

        QVERIFY(Janela.isVisible());
        QCOMPARE(Texto(&Janela, "EditMovimentos"), QString());
        QCOMPARE(Controlo<QPushButton>(&Janela, "BitBtnSolver")->text(), QStringLiteral("Solução"));
        QVERIFY(!Controlo<QTimer>(&Janela, "TimerTempo")->isActive());
        QVERIFY(!Controlo<QTimer>(&Janela, "TimerSolver")->isActive());
        const QSettings Definicoes(QSettings::NativeFormat, QSettings::UserScope,
                                   QStringLiteral("Quelvarino"), QStringLiteral("Kaxo"));
        QVERIFY(!QFileInfo::exists(Definicoes.fileName()));
        QVERIFY(!QFileInfo::exists(FicheiroRecordes()));
    }
};

int main(int argc, char** argv) {
    return Executar<TTesteSemTextos>(argc, argv);
}

#include "tst_SemTextos.moc"
