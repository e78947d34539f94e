// The main window as it starts: its size, the fields of a first run, the speed list against the
// stored delay, the level opened, and the red or green squares of the level list.

#include "AmbienteJanela.h"

#include <QAbstractItemView>
#include <QFrame>

using namespace AmbienteJanela;

namespace {

// The two exact colours that QuadradoDaCor searches for in grabbed pictures. The tests expect
// green where the stored progress has the level solved and red otherwise.
const QColor Verde(0, 255, 0);
const QColor Vermelho(255, 0, 0);

// Opens a window on the stores as they stand at the call, so a test that needs other progress,
// delay or records must write them first. The caller owns the window, and the controls looked up
// in it die with it. Its message record is kept by nobody else, so tests that must read messages
// cannot use this helper.
std::unique_ptr<TFormMain> NovaJanela() {
    auto Janela = std::make_unique<TFormMain>(
        nullptr, std::make_unique<TApresentadorTeste>(std::make_shared<TRegisto>()));
    Janela->show();
    Janela->activateWindow();
    // Key events sent through the window handle need an active window to reach the focused
    // control. The failure is fatal because QVERIFY returns without a value and cannot be used in
    // a function that returns one.
    if (!QTest::qWaitForWindowActive(Janela.get())) {
        qFatal("The main window was never shown");
    }
    return Janela;
}

} // namespace

// Each test keeps its window in a local variable, so the window is gone before init prepares the
// stores for the next test. Levels are numbered from 1 while list rows count from 0, hence the
// steps of one between the two throughout.
class TTesteFormMain : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every test and again before every data row. Tests that need other
    // contents call PrepararLojas again before they open the window.
    void init() { PrepararLojas(); }

    void PrimeiroArranque() {
        auto Janela = NovaJanela();
        QCOMPARE(Janela->windowTitle(), QStringLiteral("KAXO"));
        // Equal minimum and maximum sizes keep the window from being resized. The panels checked
        // below fill it exactly: 928 + 120 = 1048 across and 647 + 33 = 680 down.
        QCOMPARE(Janela->minimumSize(), QSize(1048, 680));
        QCOMPARE(Janela->maximumSize(), QSize(1048, 680));
        QCOMPARE(Controlo<QFrame>(Janela.get(), "PanelJogo")->size(), QSize(928, 647));
        QCOMPARE(Controlo<QWidget>(Janela.get(), "PaintBoxJogo")->size(), QSize(928, 647));
        QCOMPARE(Controlo<QFrame>(Janela.get(), "PanelDireita")->geometry(),
                 QRect(928, 0, 120, 647));
        QCOMPARE(Controlo<QFrame>(Janela.get(), "PanelStatusBar")->geometry(),
                 QRect(0, 647, 1048, 33));

        // The total comes from the compiled collection, so the test holds for a collection of
        // another length.
        QCOMPARE(Texto(Janela.get(), "EditNiveisSolTotal"),
                 QStringLiteral("0/%1").arg(Coleccao().Quantidade()));
        QCOMPARE(Texto(Janela.get(), "EditTempo"), QStringLiteral("00:00:00"));
        QCOMPARE(Texto(Janela.get(), "EditMovimentos"), QStringLiteral("0"));
        QCOMPARE(Texto(Janela.get(), "EditEmpurroes"), QStringLiteral("0"));
        QCOMPARE(Texto(Janela.get(), "EditMinEmpurroes"), QStringLiteral("-"));
        QCOMPARE(Texto(Janela.get(), "EditMelhorTempo"), QStringLiteral("-"));

        auto* Nivel = Controlo<QComboBox>(Janela.get(), "ComboBoxNivel");
        QCOMPARE(Nivel->count(), Coleccao().Quantidade());
        QCOMPARE(Nivel->currentIndex(), 0);
        QCOMPARE(Controlo<QComboBox>(Janela.get(), "ComboBoxVelocidade")->currentText(),
                 QStringLiteral("50"));

        // No step has been made, so there is nothing to undo or redo. A position can already be
        // stored, but there is none yet to bring back.
        QVERIFY(!Controlo<QPushButton>(Janela.get(), "BitBtnUndo")->isEnabled());
        QVERIFY(!Controlo<QPushButton>(Janela.get(), "BitBtnRedo")->isEnabled());
        QVERIFY(Controlo<QPushButton>(Janela.get(), "BitBtnGravar")->isEnabled());
        QVERIFY(!Controlo<QPushButton>(Janela.get(), "BitBtnRepor")->isEnabled());
        // Compared with the collection instead of a fixed value, since level 1 may come without a
        // solution.
        QCOMPARE(Controlo<QPushButton>(Janela.get(), "BitBtnSolver")->isEnabled(),
                 Coleccao().TemSolucao(1));
        QVERIFY(Controlo<QTimer>(Janela.get(), "TimerTempo")->isActive());
        QVERIFY(!Controlo<QTimer>(Janela.get(), "TimerSolver")->isActive());
    }

    void BotoesDeSetaSemTexto() {
        auto Janela = NovaJanela();
        auto* Anular = Controlo<QPushButton>(Janela.get(), "BitBtnUndo");
        auto* Refazer = Controlo<QPushButton>(Janela.get(), "BitBtnRedo");
        QVERIFY(Anular->text().isEmpty());
        QVERIFY(Refazer->text().isEmpty());
        QCOMPARE(Anular->toolTip(), QStringLiteral("Anular (Ctrl+Z)"));
        QCOMPARE(Refazer->toolTip(), QStringLiteral("Refazer (Ctrl+Y)"));
        QVERIFY(!Anular->icon().isNull());
        QVERIFY(!Refazer->icon().isNull());
    }

    // Lists the controls in their expected order, drops the disabled ones, then presses Tab and
    // compares the focused control's name after each press.
    void OrdemDeTabulacao() {
        auto Janela = NovaJanela();
        const char* Ordem[] = {"BitBtnNovo",       "BitBtnReiniciar",    "BitBtnUndo",
                               "BitBtnGravar",     "BitBtnRepor",        "BitBtnSolver",
                               "BitBtnAjuda",      "BitBtnSair",         "ComboBoxVelocidade",
                               "ComboBoxNivel",    "EditNiveisSolTotal", "EditTempo",
                               "EditMovimentos",   "BitBtnRedo",         "EditEmpurroes",
                               "EditMinEmpurroes", "EditMelhorTempo"};
        // Tab passes over disabled buttons: a step, its undo and a stored position enable them all.
        for (Qt::Key Tecla : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Backspace}) {
            // Two steps are needed: Backspace takes back the second, which gives redo something to
            // do, while the first still leaves something to undo.
            QTest::keyClick(Janela->windowHandle(), Tecla);
        }
        QTest::mouseClick(Controlo<QPushButton>(Janela.get(), "BitBtnGravar"), Qt::LeftButton);
        QStringList Esperada;
        for (const char* Nome : Ordem) {
            // Solução stays disabled while the collection holds no solution for the level.
            if (Controlo<QWidget>(Janela.get(), Nome)->isEnabled()) {
                Esperada.append(QLatin1String(Nome));
            }
        }
        // Dropping disabled controls could hide a button that should have been enabled. Of the 17
        // names at most one may be missing, which leaves room for the solution button alone.
        QVERIFY(Esperada.size() >= int(std::size(Ordem)) - 1);
        // Focus is placed on the first control by hand, so the loop starts at the second and each
        // Tab must land on the next expected name.
        Controlo<QWidget>(Janela.get(), Ordem[0])->setFocus(Qt::TabFocusReason);
        for (qsizetype I = 1; I < Esperada.size(); ++I) {
            QTest::keyClick(Janela->windowHandle(), Qt::Key_Tab);
            // Checked first because the next line reads the name through this pointer; a failed
            // check leaves the test.
            QVERIFY(QApplication::focusWidget() != nullptr);
            QCOMPARE(QApplication::focusWidget()->objectName(), Esperada[I]);
        }
    }

    void VelocidadeGravada_data() {
        QTest::addColumn<int>("Demora");
        QTest::addColumn<QString>("Escolhida");
        QTest::addColumn<int>("Intervalo");
        // Each row gives the stored delay, the text the list must show and the solver timer's
        // interval in milliseconds. The last row stores 40, which the list lacks, and expects 50
        // in both places.
        QTest::newRow("150 is in the list") << 150 << QStringLiteral("150") << 150;
        QTest::newRow("20 is in the list") << 20 << QStringLiteral("20") << 20;
        QTest::newRow("40 is not") << 40 << QStringLiteral("50") << 50;
    }

    void VelocidadeGravada() {
        QFETCH(int, Demora);
        QFETCH(QString, Escolhida);
        QFETCH(int, Intervalo);
        // Replaces the stores made by init: no level solved, and this row's delay.
        PrepararLojas({}, Demora);
        auto Janela = NovaJanela();
        QCOMPARE(Controlo<QComboBox>(Janela.get(), "ComboBoxVelocidade")->currentText(), Escolhida);
        QCOMPARE(Controlo<QTimer>(Janela.get(), "TimerSolver")->interval(), Intervalo);
        // Start-up only reads the delay; an unlisted one stays stored until the player picks.
        QCOMPARE(ProgressoGravado().Demora(), Demora);
    }

    void AbreOPrimeiroPorResolver() {
        const std::int32_t Quantidade = Coleccao().Quantidade();
        // Row 5 is expected below, and it exists only with six levels or more.
        if (Quantidade < 6) {
            QSKIP("The compiled collection holds fewer than six levels");
        }
        // Level 6 is the gap, so row 5 must open. With six levels solved, going by the count would
        // give row 6 instead, and going by the highest solved level would give row 7.
        PrepararLojas({1, 2, 3, 4, 5, 7});
        auto Janela = NovaJanela();
        QCOMPARE(Controlo<QComboBox>(Janela.get(), "ComboBoxNivel")->currentIndex(), 5);
        QCOMPARE(Texto(Janela.get(), "EditNiveisSolTotal"), QStringLiteral("6/%1").arg(Quantidade));
    }

    void TodosResolvidosAbreOUltimo() {
        QList<std::int32_t> Todos;
        for (std::int32_t I = 1; I <= Coleccao().Quantidade(); ++I) {
            Todos.append(I);
        }
        PrepararLojas(Todos);
        auto Janela = NovaJanela();
        // With no unsolved level left, the last one opens instead of a row past the end of the
        // list.
        QCOMPARE(Controlo<QComboBox>(Janela.get(), "ComboBoxNivel")->currentIndex(),
                 Coleccao().Quantidade() - 1);
        QCOMPARE(Texto(Janela.get(), "EditNiveisSolTotal"),
                 QStringLiteral("%1/%1").arg(Coleccao().Quantidade()));
    }

    void RecordesDoNivel() {
        PrepararLojas();
        {
            // The inner block destroys this object before the window is built, so the window has
            // to find the record in the store.
            TRecordes Recordes(Coleccao().Quantidade());
            // Level 1, 42 pushes, 3725 seconds. The time is 1 × 3600 + 2 × 60 + 5, shown as
            // 01:02:05.
            Recordes.Registar(1, 42, 3725);
        }
        auto Janela = NovaJanela();
        QCOMPARE(Texto(Janela.get(), "EditMinEmpurroes"), QStringLiteral("42"));
        QCOMPARE(Texto(Janela.get(), "EditMelhorTempo"), QStringLiteral("01:02:05"));
    }

    void QuadradosDaLista() {
        // Every third level solved, so both colours and their neighbours are checked.
        QList<std::int32_t> Resolvidos;
        for (std::int32_t I = 1; I <= Coleccao().Quantidade(); I += 3) {
            Resolvidos.append(I);
        }
        PrepararLojas(Resolvidos);
        auto Janela = NovaJanela();
        auto* Lista = Controlo<QComboBox>(Janela.get(), "ComboBoxNivel");
        const TProgresso Progresso = ProgressoGravado();
        for (int Indice = 0; Indice < Lista->count(); ++Indice) {
            const QColor Cor = Progresso.Resolvido(Indice + 1) ? Verde : Vermelho;
            for (bool Seleccionado : {false, true}) {
                // Each row is drawn both plain and selected, as the highlight must neither move
                // nor recolour the square. It has to cover pixels 3 to 12 in both directions.
                const QRect Quadrado = QuadradoDaCor(ItemDaLista(Lista, Indice, Seleccionado), Cor);
                if (Quadrado != QRect(3, 3, 10, 10)) {
                    // Written out by hand so that the message names the level and the square
                    // found, which a plain comparison inside the loop would not tell.
                    QFAIL(qPrintable(QStringLiteral("Level %1: square at %2,%3 size %4x%5")
                                         .arg(Indice + 1)
                                         .arg(Quadrado.x())
                                         .arg(Quadrado.y())
                                         .arg(Quadrado.width())
                                         .arg(Quadrado.height())));
                }
            }
        }
        // The closed box shows the square of the level in play.
        const QColor CorAberto = Progresso.Resolvido(Lista->currentIndex() + 1) ? Verde : Vermelho;
        // Only the presence of the colour is checked here, not its place in the box.
        QVERIFY(!QuadradoDaCor(Lista->grab().toImage(), CorAberto).isNull());
    }

    void CaixaFechadaSegueONivel() {
        if (Coleccao().Quantidade() < 2) {
            QSKIP("The compiled collection holds a single level");
        }
        // With level 1 solved, level 2 opens and the box shows red. Moving up to level 1 must turn
        // it green, so a square left over from the earlier level would be caught.
        PrepararLojas({1});
        auto Janela = NovaJanela();
        auto* Lista = Controlo<QComboBox>(Janela.get(), "ComboBoxNivel");
        QCOMPARE(Lista->currentIndex(), 1);
        QVERIFY(!QuadradoDaCor(Lista->grab().toImage(), Vermelho).isNull());
        // The arrow key must go to the list, so the list takes the focus first.
        Lista->setFocus();
        QTest::keyClick(Janela->windowHandle(), Qt::Key_Up);
        QCOMPARE(Lista->currentIndex(), 0);
        QVERIFY(!QuadradoDaCor(Lista->grab().toImage(), Verde).isNull());
    }

    void ListasMostramOitoItens_data() {
        QTest::addColumn<QString>("Nome");
        QTest::newRow("niveis") << QStringLiteral("ComboBoxNivel");
        QTest::newRow("velocidade") << QStringLiteral("ComboBoxVelocidade");
    }

    void ListasMostramOitoItens() {
        // The open list is a window of rows below the box, not a column over the whole screen.
        QFETCH(QString, Nome);
        auto Janela = NovaJanela();
        auto* Lista = Controlo<QComboBox>(Janela.get(), qPrintable(Nome));
        Lista->showPopup();
        QAbstractItemView* Vista = Lista->view();
        // Retries for a while instead of checking once, as the popup may take a moment to appear.
        QTRY_VERIFY(Vista->isVisible());
        const int Linha = Vista->sizeHintForRow(0);
        // A list with fewer than eight entries is expected to show just those.
        const int Visiveis = std::min(Lista->count(), 8);
        // The height may differ from the expected one by less than a row, which leaves room for
        // margins. With rows of 20 px, eight make 160, so 141 to 179 pass and a ninth row, at 180,
        // fails.
        QVERIFY2(std::abs(Vista->viewport()->height() - Visiveis * Linha) < Linha,
                 qPrintable(QStringLiteral("%1 px for rows of %2 px")
                                .arg(Vista->viewport()->height())
                                .arg(Linha)));
        Lista->hidePopup();
    }

    void ListaAbertaMostraOsQuadrados_data() {
        QTest::addColumn<bool>("VistaPedidaAntes");
        QTest::newRow("aberta pelo jogador") << false;
        // Qt makes the list for anyone who asks for the view, with a drawing of its own.
        QTest::newRow("vista pedida antes de abrir") << true;
    }

    void ListaAbertaMostraOsQuadrados() {
        QFETCH(bool, VistaPedidaAntes);
        auto Janela = NovaJanela();
        auto* Lista = Controlo<QComboBox>(Janela.get(), "ComboBoxNivel");
        if (VistaPedidaAntes) {
            // Asking for the view makes Qt build it before the popup is first opened; the squares
            // must still be drawn afterwards.
            QVERIFY(Lista->view() != nullptr);
        }
        Lista->showPopup();
        QAbstractItemView* Vista = Lista->view();
        QTRY_VERIFY(Vista->isVisible());
        // visualRect answers in the viewport's coordinates, so the same rectangle can be grabbed
        // from the viewport below. Row 0 is level 1.
        const QRect Linha = Vista->visualRect(Lista->model()->index(0, 0));
        const QColor Cor = ProgressoGravado().Resolvido(1) ? Verde : Vermelho;
        QVERIFY(!QuadradoDaCor(Vista->viewport()->grab(Linha).toImage(), Cor).isNull());
        // The numbers in the list are in the box's own letter size.
        QCOMPARE(Vista->font().pixelSize(), Lista->font().pixelSize());
        Lista->hidePopup();
    }

    void FormatarTempo_data() {
        QTest::addColumn<int>("Segundos");
        QTest::addColumn<QString>("Texto");
        QTest::newRow("0") << 0 << QStringLiteral("00:00:00");
        QTest::newRow("59") << 59 << QStringLiteral("00:00:59");
        QTest::newRow("60") << 60 << QStringLiteral("00:01:00");
        QTest::newRow("3600") << 3600 << QStringLiteral("01:00:00");
        QTest::newRow("86399") << 86399 << QStringLiteral("23:59:59");
        // 360000 seconds are 100 hours: the hours do not wrap at 24 and may take a third digit.
        QTest::newRow("360000") << 360000 << QStringLiteral("100:00:00");
    }

    void FormatarTempo() {
        QFETCH(int, Segundos);
        QFETCH(QString, Texto);
        QCOMPARE(TFormMain::FormatarTempo(Segundos), Texto);
    }

    // As the program starts it: the window is made on the display first, and the look is made
    // ready before any control. The window it gives is the one made without that.
    void LookAntesDosControlos() {
        // The temporary window is destroyed at the end of this statement, leaving just its
        // picture, so the search by name below cannot find it in place of the new one.
        const QImage Esperada = NovaJanela()->grab().toImage();
        bool Chamado = false;
        // Runs while the window is being constructed. A failed check in here returns from the
        // lambda alone: the failure is recorded, but construction and the rest of the test go on.
        const auto AntesDosControlos = [&Chamado] {
            Chamado = true;
            QWidget* Feita = nullptr;
            for (QWidget* Janela : QApplication::topLevelWidgets())
                if (Janela->objectName() == QLatin1String("FormMain"))
                    Feita = Janela;
            QVERIFY(Feita != nullptr);
            // The native window must already exist at this point, while the empty child list below
            // shows that no control has been made yet.
            QVERIFY(Feita->testAttribute(Qt::WA_WState_Created));
            QCOMPARE(Feita->windowTitle(), QStringLiteral("KAXO"));
            QCOMPARE(Feita->minimumSize(), QSize(1048, 680));
            QVERIFY(Feita->findChildren<QWidget*>().isEmpty());
            AplicarEstiloCeu(*qApp);
        };
        // Built here and not by NovaJanela, which has no way to pass the callback.
        TFormMain Janela(nullptr,
                         std::make_unique<TApresentadorTeste>(std::make_shared<TRegisto>()), {},
                         AntesDosControlos);
        // Without this, a callback that never ran would skip all its checks unnoticed.
        QVERIFY(Chamado);
        Janela.show();
        Janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Janela));
        // Both windows start from the same stores, so the pictures must match pixel for pixel.
        QCOMPARE(Janela.grab().toImage(), Esperada);
    }

    void Fotografia() {
        PrepararLojas();
        auto Janela = NovaJanela();
        const QImage Imagem = Janela->grab().toImage();
        // The grabbed picture is measured in device pixels, so this size holds at a display scale
        // of 1.
        QCOMPARE(Imagem.size(), QSize(1048, 680));
        // KAXO_PASTA_TESTES must be a string literal, since the compiler joins it to the file
        // name.
        const QString Caminho = QStringLiteral(KAXO_PASTA_TESTES "/screenshot.png");
        QVERIFY(Imagem.save(Caminho));
        qInfo("Screenshot written to %s", qPrintable(Caminho));
    }
};

int main(int argc, char** argv) {
    return Executar<TTesteFormMain>(argc, argv);
}

#include "tst_FormMain.moc"
