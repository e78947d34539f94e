// A program whose level and solution texts are present but empty: the window starts ready with
// no level to open, and no key, button or list may fail for want of one. This program is linked
// with two empty texts on purpose.

#include "AmbienteJanela.h"

using namespace AmbienteJanela;

class TTesteColeccaoVazia : public QObject {
    Q_OBJECT

private slots:
    void init() { PrepararLojas(); }

    void ArrancaSemNiveis() {
        QCOMPARE(Coleccao().Quantidade(), 0);
        auto Registo = std::make_shared<TRegisto>();
        TFormMain Janela(nullptr, std::make_unique<TApresentadorTeste>(Registo));
        QVERIFY(Janela.Pronto());
        QVERIFY(Registo->Mensagens.isEmpty());
        Janela.show();
        Janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Janela));

        auto* Niveis = Controlo<QComboBox>(&Janela, "ComboBoxNivel");
        QCOMPARE(Niveis->count(), 0);
        QCOMPARE(Niveis->currentIndex(), -1);
        QCOMPARE(Texto(&Janela, "EditNiveisSolTotal"), QStringLiteral("0/0"));
        // No level opened: the counters were never written and the clock never started.
        QCOMPARE(Texto(&Janela, "EditMovimentos"), QString());
        QVERIFY(!Controlo<QTimer>(&Janela, "TimerTempo")->isActive());

        const auto TodasAsTeclas = [&] {
            const std::pair<Qt::Key, Qt::KeyboardModifiers> Teclas[] = {
                {Qt::Key_Up, Qt::NoModifier},
                {Qt::Key_Down, Qt::NoModifier},
                {Qt::Key_Left, Qt::NoModifier},
                {Qt::Key_Right, Qt::NoModifier},
                {Qt::Key_Backspace, Qt::NoModifier},
                {Qt::Key_Z, Qt::ControlModifier},
                {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
                {Qt::Key_Y, Qt::ControlModifier}};
            for (const auto& [Tecla, Modificadores] : Teclas) {
                QTest::keyClick(Janela.windowHandle(), Tecla, Modificadores);
            }
        };
        TodasAsTeclas();
        for (const char* Botao : {"BitBtnNovo", "BitBtnReiniciar", "BitBtnUndo", "BitBtnRedo",
                                  "BitBtnGravar", "BitBtnRepor", "BitBtnSolver"}) {
            QTest::mouseClick(Controlo<QPushButton>(&Janela, Botao), Qt::LeftButton);
        }
        TodasAsTeclas();
        Niveis->setFocus();
        QTest::keyClick(Janela.windowHandle(), Qt::Key_Down);
        QCOMPARE(Niveis->currentIndex(), -1);
        auto* Velocidade = Controlo<QComboBox>(&Janela, "ComboBoxVelocidade");
        Velocidade->setFocus();
        QTest::keyClick(Janela.windowHandle(), Qt::Key_Down);
        QCOMPARE(ProgressoGravado().Demora(), 75);

        // "Novo" asked its question and, confirmed, found no level 1 to open.
        QCOMPARE(Registo->Mensagens.size(), 1);
        QCOMPARE(Registo->Mensagens.first().Legenda, QStringLiteral("Recomeçar Jogo"));
        QCOMPARE(Texto(&Janela, "EditNiveisSolTotal"), QStringLiteral("0/0"));
        QCOMPARE(Niveis->currentIndex(), -1);
        QCOMPARE(Controlo<QPushButton>(&Janela, "BitBtnSolver")->text(), QStringLiteral("Solução"));
        QVERIFY(!Controlo<QTimer>(&Janela, "TimerSolver")->isActive());
        QCOMPARE(Janela.grab().size(), QSize(1048, 680));
    }
};

int main(int argc, char** argv) {
    return Executar<TTesteColeccaoVazia>(argc, argv);
}

#include "tst_ColeccaoVazia.moc"
