// Playing through the real window with real keys and clicks: the keys whatever has the focus,
// a whole solve with its messages and stores, the records, the solution replay, "Novo",
// storing and restoring a position, the clock and the help window.

#include "AmbienteJanela.h"

#include <QFile>

using namespace AmbienteJanela;

namespace {

// Exact colours that QuadradoDaCor searches for in the painted level list: green for a solved
// level's item, red for an unsolved one. In both cases the square is expected at QRect(3, 3, 10,
// 10) of the item.
const QColor Verde(0, 255, 0);
const QColor Vermelho(255, 0, 0);

// Counts the keys that reach a control past the game.
class TContadorTeclas : public QObject {
public:
    // Running total since the filter was installed. The test expects it to stay at 0 through the
    // game keys and to reach 1 on the first key that the game leaves alone.
    int Teclas = 0;

protected:
    // Returning false lets every event go on, so the filter only watches and never changes what
    // the test measures. A filter sees an event just before its object does; a key consumed
    // earlier by the game therefore never arrives here. Only KeyPress counts, not the release.
    bool eventFilter(QObject*, QEvent* AEvento) override {
        // The presses of Ctrl, Shift and Alt themselves are no game keys and pass on.
        static const QList<int> Modificadores = {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt,
                                                 Qt::Key_Meta};
        if (AEvento->type() == QEvent::KeyPress &&
            !Modificadores.contains(static_cast<QKeyEvent*>(AEvento)->key())) {
            ++Teclas;
        }
        return false;
    }
};

// Adds to the opened window the shortcuts that the tests use most, each finding its control by
// object name. Most tests build one after the stores are ready and drive the window only through
// it, so the window lives exactly as long as the test.
struct TJogo : TJanelaAberta {
    // Sends mouse events instead of calling the handler, so the button's enabled state matters: a
    // disabled button ignores the click, and the step that relied on it does not happen.
    void Clicar(const char* ABotao) {
        QTest::mouseClick(Controlo<QPushButton>(Janela.get(), ABotao), Qt::LeftButton);
    }
    bool Ligado(const char* ANome) { return Controlo<QWidget>(Janela.get(), ANome)->isEnabled(); }
    QComboBox* Lista(const char* ANome) { return Controlo<QComboBox>(Janela.get(), ANome); }
    // The replay steps as fast as the timer goes, to keep the tests short.
    void AcelerarSolucao() { Timer("TimerSolver")->setInterval(1); }
};

// Levels are numbered from 1 in the collection but from 0 in ComboBoxNivel, so level 1 is index 0
// there. An empty text means that no solution is stored, and the callers then skip their test.
QString SolucaoDoNivel1() {
    return Coleccao().Solucao(1);
}

} // namespace

// Qt Test runs the private slots as tests, calls init before each of them and each data row, and
// feeds a slot from its namesake ending in _data. The tests share no fields: what passes from one
// step to the next lives in the window and in the stores on disk. Because the class is declared in
// a .cpp file with Q_OBJECT, its .moc must be included at the end.
class TTesteJogar : public QObject {
    Q_OBJECT

private slots:
    // Run before each test and each data row, so that solved levels, records or a speed stored by
    // one do not reach the next. A test that needs other contents calls PrepararLojas again with
    // arguments, before it opens the window.
    void init() { PrepararLojas(); }

    // Level 1's keeper can only go up at first, and back down; left of the start is a wall.
    void Teclas_data() {
        // The object name of the control to focus; an empty text stands for no focus at all.
        QTest::addColumn<QString>("Foco");
        QTest::newRow("a button") << QStringLiteral("BitBtnNovo");
        QTest::newRow("a read-only field") << QStringLiteral("EditTempo");
        QTest::newRow("the window") << QStringLiteral("FormMain");
        QTest::newRow("nothing") << QString();
    }

    void Teclas() {
        QFETCH(QString, Foco);
        TJogo Jogo;
        // The window stays the target when nothing is focused, since Qt then gives keys to the
        // window itself.
        QWidget* Alvo = Jogo.Janela.get();
        if (Foco.isEmpty()) {
            QApplication::focusWidget()->clearFocus();
        } else {
            // findChild searches only below the window and would not return the window itself, so
            // "FormMain" needs its own case.
            Alvo = Foco == QStringLiteral("FormMain") ? Jogo.Janela.get()
                                                      : Jogo.Janela->findChild<QWidget*>(Foco);
            Alvo->setFocus();
        }
        // Kept to be compared again after all the keys: unlike a click or a choice in a list,
        // playing must leave the focus where it was.
        QWidget* FocoAntes = QApplication::focusWidget();
        QCOMPARE(FocoAntes, Foco.isEmpty() ? nullptr : Alvo);
        TContadorTeclas Contador;
        Alvo->installEventFilter(&Contador);

        // Each row gives the state expected after its key, and the rows build on each other. Up
        // makes 1 move; Backspace takes it to 0 and leaves something to redo; Ctrl+Y brings back
        // 1. Ctrl+Shift+Z and Ctrl+Shift+Y redo as well. The later plain Up is a new move, from 0
        // to 1. Alt+Down still moves, giving 2, and Left meets the wall, so the count stays at 2.
        const struct {
            Qt::Key Tecla;
            Qt::KeyboardModifiers Modificadores;
            int Movimentos;
            bool Refazer;
        } Passos[] = {
            {Qt::Key_Up, Qt::NoModifier, 1, false},
            {Qt::Key_Backspace, Qt::NoModifier, 0, true},
            {Qt::Key_Y, Qt::ControlModifier, 1, false},
            {Qt::Key_Z, Qt::ControlModifier, 0, true},
            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 1, false},
            {Qt::Key_Z, Qt::ControlModifier, 0, true},
            {Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier, 1, false},
            {Qt::Key_Backspace, Qt::NoModifier, 0, true},
            {Qt::Key_Up, Qt::NoModifier, 1, false},
            {Qt::Key_Down, Qt::AltModifier, 2, false},
            {Qt::Key_Left, Qt::NoModifier, 2, false},
        };
        for (const auto& Passo : Passos) {
            Jogo.Tecla(Passo.Tecla, Passo.Modificadores);
            QCOMPARE(Jogo.Movimentos(), Passo.Movimentos);
            QCOMPARE(Jogo.Ligado("BitBtnRedo"), Passo.Refazer);
            // Undo must be enabled exactly when there is a move to take back, so its state follows
            // from the count and needs no column.
            QCOMPARE(Jogo.Ligado("BitBtnUndo"), Passo.Movimentos > 0);
        }
        // None of the game keys may reach the focused control, or a button or field could act on
        // them too.
        QCOMPARE(Contador.Teclas, 0);
        QCOMPARE(QApplication::focusWidget(), FocoAntes);
        // A step against the wall changed nothing, and the clock runs on.
        QVERIFY(Jogo.Timer("TimerTempo")->isActive());

        // Z without Ctrl is no game key: the focused control gets it and nothing is undone.
        Jogo.Tecla(Qt::Key_Z, Qt::ShiftModifier);
        QCOMPARE(Jogo.Movimentos(), 2);
        // Exactly one, because the filter leaves out the press of Shift that goes with Z.
        QCOMPARE(Contador.Teclas, 1);
    }

    // keyPress sends no release, so Up counts as held down. QTest does not repeat keys by itself,
    // so the repeat is built by hand with the auto-repeat argument set to true. sendEvent delivers
    // it before returning, and the move count can be read straight away.
    void RepeticaoMoveUmaVezPorTecla() {
        TJogo Jogo;
        QTest::keyPress(Jogo.Janela->windowHandle(), Qt::Key_Up);
        QCOMPARE(Jogo.Movimentos(), 1);
        // Held down, the key repeats; each repeat is one step (the next one back down).
        QKeyEvent Repeticao(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(Jogo.Janela.get(), &Repeticao);
        QCOMPARE(Jogo.Movimentos(), 2);
    }

    // With the level list focused, the first Down belongs to the list: it selects index 1, which
    // is level 2, and makes no move. The choice also takes the focus off the list, so the second
    // Down goes to the game and the index stays at 1.
    void ListaDeNiveisFocada() {
        if (Coleccao().Quantidade() < 2) {
            QSKIP("The compiled collection holds a single level");
        }
        TJogo Jogo;
        QComboBox* Niveis = Jogo.Lista("ComboBoxNivel");
        Niveis->setFocus();
        Jogo.Tecla(Qt::Key_Down);
        QCOMPARE(Niveis->currentIndex(), 1);
        QCOMPARE(Jogo.Movimentos(), 0);
        QVERIFY(QApplication::focusWidget() != Niveis);

        // Whether the keeper can step down in level 2 depends on the compiled collection. The same
        // move is therefore tried on a separate TNivelJogo first, and the window must agree: 1
        // move if it was possible, 0 if not.
        TNivelJogo Nivel2;
        Nivel2.Carregar(Coleccao().Linhas(2));
        const int Esperados = Nivel2.Mover(dirBaixo) ? 1 : 0;
        Jogo.Tecla(Qt::Key_Down);
        QCOMPARE(Niveis->currentIndex(), 1);
        QCOMPARE(Jogo.Movimentos(), Esperados);
    }

    // The same handover as in the level list: the first Up changes the speed, the second moves the
    // keeper and leaves the speed alone. The text of the chosen item, 30, is also the replay
    // timer's interval in milliseconds.
    void ListaDeVelocidadeFocada() {
        TJogo Jogo;
        QComboBox* Velocidade = Jogo.Lista("ComboBoxVelocidade");
        Velocidade->setFocus();
        Jogo.Tecla(Qt::Key_Up);
        // The list took the key: a new speed, applied and stored, and no step of the keeper.
        QCOMPARE(Velocidade->currentText(), QStringLiteral("30"));
        QCOMPARE(Jogo.Movimentos(), 0);
        QCOMPARE(Jogo.Timer("TimerSolver")->interval(), 30);
        QCOMPARE(ProgressoGravado().Demora(), 30);
        QVERIFY(QApplication::focusWidget() != Velocidade);
        Jogo.Tecla(Qt::Key_Up);
        QCOMPARE(Jogo.Movimentos(), 1);
        QCOMPARE(Velocidade->currentText(), QStringLiteral("30"));
    }

    void ResolverONivel() {
        const QString Solucao = SolucaoDoNivel1();
        if (Solucao.isEmpty()) {
            QSKIP("Level 1 has no stored solution in the compiled collection yet");
        }
        const int Empurroes = EmpurroesDe(1, Solucao);
        TJogo Jogo;
        QString TempoMostrado;
        // Runs while the box counts as open, the only moment to see the solved level before the
        // next one may replace it. The lambda holds the locals by reference. A failing QVERIFY or
        // QCOMPARE in it leaves only the lambda; the failure is recorded, but the test goes on.
        Jogo.Registo->AoMostrar = [&](const TMensagem& AMensagem) {
            // In a collection of one level a second box with another caption follows, and these
            // checks are not meant for it.
            if (AMensagem.Legenda != QStringLiteral("Parabéns")) {
                return;
            }
            // Until the box is closed the solved level stays, with the clock stopped and the
            // level already counted.
            TempoMostrado = Jogo.Campo("EditTempo");
            QVERIFY(!Jogo.Timer("TimerTempo")->isActive());
            QCOMPARE(Jogo.Lista("ComboBoxNivel")->currentIndex(), 0);
            QCOMPARE(Jogo.Movimentos(), Solucao.size());
            QCOMPARE(Jogo.Campo("EditNiveisSolTotal"),
                     QStringLiteral("1/%1").arg(Coleccao().Quantidade()));
            QCOMPARE(Jogo.Campo("EditMinEmpurroes"), QString::number(Empurroes));
        };
        Jogo.Jogar(Solucao);

        QVERIFY(!Jogo.Registo->Mensagens.isEmpty());
        const TMensagem& Parabens = Jogo.Registo->Mensagens.first();
        QCOMPARE(Parabens.Texto, QStringLiteral("Nível 1 resolvido!\n\nMovimentos: %1\nEmpurrões: "
                                                "%2\nTempo: %3")
                                     .arg(Solucao.size())
                                     .arg(Empurroes)
                                     .arg(TempoMostrado));
        QCOMPARE(Parabens.Legenda, QStringLiteral("Parabéns"));
        QCOMPARE(Parabens.Icone, QMessageBox::Information);
        QCOMPARE(Parabens.Botoes, QMessageBox::StandardButtons(QMessageBox::Ok));

        QVERIFY(ProgressoGravado().Resolvido(1));
        QCOMPARE(RecordesGravados().MinEmpurroes(1), Empurroes);
        // Simulated keys can solve the level in under a second, yet the stored time must be at
        // least 1.
        QVERIFY(RecordesGravados().MelhorTempo(1) >= 1);
        QFile Ficheiro(FicheiroRecordes());
        QVERIFY(Ficheiro.open(QIODevice::ReadOnly));
        // A line of the file starts with the level number and its fewest pushes, split by a
        // semicolon; 12 pushes on level 1 would give "1;12".
        QVERIFY(Ficheiro.readAll().startsWith(QByteArray("1;") + QByteArray::number(Empurroes)));
        QCOMPARE(QuadradoDaCor(ItemDaLista(Jogo.Lista("ComboBoxNivel"), 0, false), Verde),
                 QRect(3, 3, 10, 10));

        if (Coleccao().Quantidade() > 1) {
            QCOMPARE(Jogo.Registo->Mensagens.size(), 1);
            QCOMPARE(Jogo.Lista("ComboBoxNivel")->currentIndex(), 1);
            QCOMPARE(Jogo.Movimentos(), 0);
            QVERIFY(Jogo.Timer("TimerTempo")->isActive());
        } else {
            // The only level is solved: a last box, and the level stays with moves refused.
            QCOMPARE(Jogo.Registo->Mensagens.size(), 2);
            const TMensagem& Todos = Jogo.Registo->Mensagens.last();
            QCOMPARE(Todos.Texto, QStringLiteral("Resolveste todos os níveis. Parabéns!"));
            QCOMPARE(Todos.Legenda, QStringLiteral("Kaxo"));
            QCOMPARE(Todos.Icone, QMessageBox::Information);
            QCOMPARE(Todos.Botoes, QMessageBox::StandardButtons(QMessageBox::Ok));
            Jogo.Tecla(Qt::Key_Left);
            QCOMPARE(Jogo.Movimentos(), Solucao.size());
            // Undo works, and redoing the last step solves it again with both boxes.
            Jogo.Tecla(Qt::Key_Backspace);
            QCOMPARE(Jogo.Movimentos(), Solucao.size() - 1);
            Jogo.Tecla(Qt::Key_Y, Qt::ControlModifier);
            // Two boxes from the first solve and two more from solving it again by redo. The
            // solved count stays at 1/1, so the level is not counted twice.
            QCOMPARE(Jogo.Registo->Mensagens.size(), 4);
            QCOMPARE(Jogo.Campo("EditNiveisSolTotal"), QStringLiteral("1/1"));
        }
    }

    void ResolverNivelJaResolvido() {
        const QString Solucao = SolucaoDoNivel1();
        if (Solucao.isEmpty()) {
            QSKIP("Level 1 has no stored solution in the compiled collection yet");
        }
        const std::int32_t Quantidade = Coleccao().Quantidade();
        // Replaces the stores made by init. It must come before TJogo, so that the window opens
        // with level 1 already solved.
        PrepararLojas({1});
        TJogo Jogo;
        // With other levels unsolved the first of them opens; level 1 is chosen in the list.
        Jogo.Lista("ComboBoxNivel")->setFocus();
        Jogo.Tecla(Qt::Key_Home);
        QCOMPARE(Jogo.Lista("ComboBoxNivel")->currentIndex(), 0);
        Jogo.Jogar(Solucao);

        QVERIFY(!Jogo.Registo->Mensagens.isEmpty());
        QCOMPARE(Jogo.Registo->Mensagens.first().Legenda, QStringLiteral("Parabéns"));
        // The level was solved before the game began, so the total stays at 1 and does not rise to
        // 2.
        QCOMPARE(Jogo.Campo("EditNiveisSolTotal"), QStringLiteral("1/%1").arg(Quantidade));
        if (Quantidade > 1) {
            QCOMPARE(Jogo.Lista("ComboBoxNivel")->currentIndex(), 1);
        } else {
            QCOMPARE(Jogo.Registo->Mensagens.last().Texto,
                     QStringLiteral("Resolveste todos os níveis. Parabéns!"));
        }
    }

    // The first column is added to the solution's own pushes to make the stored record. With a
    // solution of 10 pushes, 3 stores 13, which is beaten, and 0 stores 10, which is only equalled
    // and is no record. A stored time of 5000 seconds is easily beaten, while 1 cannot be, as it
    // is the least time a solve may store.
    void NovosRecordes_data() {
        QTest::addColumn<int>("EmpurroesAMais");
        QTest::addColumn<int>("TempoGravado");
        QTest::addColumn<QString>("Fim");
        QTest::newRow("both beaten")
            << 3 << 5000
            << QStringLiteral("\n\nNovo recorde de empurrões!\n\nNovo recorde de "
                              "tempo!");
        QTest::newRow("pushes only") << 3 << 1 << QStringLiteral("\n\nNovo recorde de empurrões!");
        QTest::newRow("time only") << 0 << 5000 << QStringLiteral("\n\nNovo recorde de tempo!");
        QTest::newRow("none") << 0 << 1 << QString();
    }

    void NovosRecordes() {
        QFETCH(int, EmpurroesAMais);
        QFETCH(int, TempoGravado);
        QFETCH(QString, Fim);
        const QString Solucao = SolucaoDoNivel1();
        if (Solucao.isEmpty()) {
            QSKIP("Level 1 has no stored solution in the compiled collection yet");
        }
        const int Empurroes = EmpurroesDe(1, Solucao);
        {
            // The block ends the life of this object before the window opens, so the two never
            // work on the records side by side.
            TRecordes Recordes(Coleccao().Quantidade());
            Recordes.Registar(1, Empurroes + EmpurroesAMais, TempoGravado);
        }
        TJogo Jogo;
        Jogo.Jogar(Solucao);
        QVERIFY(!Jogo.Registo->Mensagens.isEmpty());
        const QString Texto = Jogo.Registo->Mensagens.first().Texto;
        // The time varies from run to run, so only its shape is matched. The closing $ makes the
        // ending exact: a row with an empty Fim fails if any record line follows the time, and
        // "pushes only" fails if a time record is added. Fim is escaped so that its characters are
        // taken literally.
        QVERIFY2(Texto.contains(QRegularExpression(QStringLiteral("Tempo: \\d\\d:\\d\\d:\\d\\d") +
                                                   QRegularExpression::escape(Fim) +
                                                   QStringLiteral("$"))),
                 qPrintable(Texto));
        // Holds in all rows: a higher stored value is lowered to the solution's pushes, an equal
        // one stays.
        QCOMPARE(RecordesGravados().MinEmpurroes(1), Empurroes);
    }

    // Follows one window through the replay's whole life: started, stopped, started again and run
    // to its end, then a solve with its help and one without. The order matters, as later steps
    // use the position stored before the first start and the messages gathered on the way.
    void Solucao() {
        const QString Letras = SolucaoDoNivel1();
        if (Letras.isEmpty()) {
            QSKIP("Level 1 has no stored solution in the compiled collection yet");
        }
        TJogo Jogo;
        Jogo.Lista("ComboBoxVelocidade")->setFocus();
        Jogo.Tecla(Qt::Key_Home);
        QCOMPARE(Jogo.Timer("TimerSolver")->interval(), 20);
        QCOMPARE(ProgressoGravado().Demora(), 20);

        Jogo.Tecla(Qt::Key_Up);
        // Stores a position with 1 move. It is used only near the end, to show that neither the
        // replay nor the solves disturb it.
        Jogo.Clicar("BitBtnGravar");
        Jogo.Clicar("BitBtnSolver");
        QCOMPARE(Jogo.LegendaSolver(), QStringLiteral("Parar"));
        QCOMPARE(Jogo.Movimentos(), 0);
        for (const char* Botao : {"BitBtnUndo", "BitBtnRedo", "BitBtnGravar", "BitBtnRepor"}) {
            QVERIFY2(!Jogo.Ligado(Botao), Botao);
        }
        QVERIFY(Jogo.Ligado("BitBtnSolver"));
        QVERIFY(!Jogo.Timer("TimerTempo")->isActive());
        QVERIFY(Jogo.Timer("TimerSolver")->isActive());
        // The player cannot move while the replay runs.
        Jogo.Tecla(Qt::Key_Up);
        QCOMPARE(Jogo.Movimentos(), 0);

        Jogo.Clicar("BitBtnSolver");
        QCOMPARE(Jogo.LegendaSolver(), QStringLiteral("Solução"));
        QVERIFY(!Jogo.Timer("TimerSolver")->isActive());
        QVERIFY(Jogo.Timer("TimerTempo")->isActive());
        QVERIFY(Jogo.Ligado("BitBtnRepor"));

        Jogo.Clicar("BitBtnSolver");
        QCOMPARE(Jogo.LegendaSolver(), QStringLiteral("Parar"));
        QCOMPARE(Jogo.Movimentos(), 0);
        Jogo.AcelerarSolucao();
        // The button's caption turns back to "Solução" when the replay ends, which makes it the
        // sign to wait for. Stopping it by hand gives the same caption, so the move count below
        // has to show that the replay ran through.
        QVERIFY(
            EsperarAte([&] { return Jogo.LegendaSolver() == QStringLiteral("Solução"); }, 30000));

        // Run to its end, the replay leaves the level solved without counting it.
        QCOMPARE(Jogo.Movimentos(), Letras.size());
        QVERIFY(Jogo.Ligado("BitBtnUndo"));
        QVERIFY(!Jogo.Ligado("BitBtnRedo"));
        QVERIFY(!Jogo.Timer("TimerTempo")->isActive());
        QCOMPARE(Jogo.Campo("EditNiveisSolTotal"),
                 QStringLiteral("0/%1").arg(Coleccao().Quantidade()));
        QVERIFY(Jogo.Registo->Mensagens.isEmpty());

        // Solved again by hand on this visit: only the box that it does not count.
        Jogo.Tecla(Qt::Key_Backspace);
        // Taking back the last step leaves the solved position, so the clock starts again. Ctrl+Y
        // then plays that step once more and completes the level by the player's own key.
        QVERIFY(Jogo.Timer("TimerTempo")->isActive());
        Jogo.Tecla(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Jogo.Registo->Mensagens.size(), 1);
        const TMensagem& Ajudado = Jogo.Registo->Mensagens.first();
        QCOMPARE(Ajudado.Texto,
                 QStringLiteral("Nível concluído com ajuda da solução: não conta como resolvido."));
        QCOMPARE(Ajudado.Legenda, QStringLiteral("Kaxo"));
        QCOMPARE(Ajudado.Icone, QMessageBox::Information);
        QCOMPARE(Ajudado.Botoes, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!ProgressoGravado().Resolvido(1));

        // The position stored before the replay is still there.
        Jogo.Clicar("BitBtnRepor");
        QCOMPARE(Jogo.Movimentos(), 1);

        // "Reiniciar" clears the help: a solve by hand now counts.
        Jogo.Clicar("BitBtnReiniciar");
        QCOMPARE(Jogo.Movimentos(), 0);
        Jogo.Jogar(Letras);
        // The list still holds the box about the help at index 0, so the congratulation is at
        // index 1. A collection of one level adds a third box, hence at least 2 and not exactly 2.
        QCOMPARE(Jogo.Registo->Mensagens.size() >= 2, true);
        QCOMPARE(Jogo.Registo->Mensagens.at(1).Legenda, QStringLiteral("Parabéns"));
        QVERIFY(ProgressoGravado().Resolvido(1));
    }

    // Started in the middle of a game, the replay takes the level back to its start and empties
    // its history, but the time counted so far stays, and runs on from there after "Parar".
    void SolucaoGuardaOTempo() {
        if (SolucaoDoNivel1().isEmpty()) {
            QSKIP("Level 1 has no stored solution in the compiled collection yet");
        }
        TJogo Jogo;
        // Up, Down and one undo leave 1 move made and 1 to redo, so that both parts of the history
        // have something to lose when the replay starts.
        Jogo.Tecla(Qt::Key_Up);
        Jogo.Tecla(Qt::Key_Down);
        Jogo.Tecla(Qt::Key_Backspace);
        QCOMPARE(Jogo.Movimentos(), 1);
        QVERIFY(Jogo.Ligado("BitBtnRedo"));
        // Waits for the clock's first tick; with the time still at zero, keeping it and resetting
        // it would look the same.
        QTRY_VERIFY_WITH_TIMEOUT(Jogo.Campo("EditTempo") != QStringLiteral("00:00:00"), 3000);
        const QString Tempo = Jogo.Campo("EditTempo");
        Jogo.Clicar("BitBtnSolver");
        QCOMPARE(Jogo.Campo("EditTempo"), Tempo);
        QCOMPARE(Jogo.Movimentos(), 0);
        QVERIFY(!Jogo.Ligado("BitBtnRedo"));
        Jogo.Clicar("BitBtnSolver");
        QCOMPARE(Jogo.Campo("EditTempo"), Tempo);
        QVERIFY(!Jogo.Ligado("BitBtnRedo"));
        QTRY_VERIFY_WITH_TIMEOUT(Jogo.Campo("EditTempo") != Tempo, 3000);
        // The next value shown must be one second more than before: "00:00:01" is 1000 ms, which
        // gives 1, plus 1 is 2, shown as "00:00:02". A clock restarted from zero would fail here
        // whenever the old time was not zero.
        QCOMPARE(
            Jogo.Campo("EditTempo"),
            TFormMain::FormatarTempo(QTime::fromString(Tempo).msecsSinceStartOfDay() / 1000 + 1));
    }

    // Choosing another level during a replay must end the replay and start the new level as a
    // normal game, with its clock running and no moves made.
    void OutroNivelDuranteASolucao() {
        if (SolucaoDoNivel1().isEmpty() || Coleccao().Quantidade() < 2) {
            QSKIP("Needs level 1's stored solution and a second level");
        }
        TJogo Jogo;
        Jogo.Clicar("BitBtnSolver");
        QCOMPARE(Jogo.LegendaSolver(), QStringLiteral("Parar"));
        Jogo.Lista("ComboBoxNivel")->setFocus();
        Jogo.Tecla(Qt::Key_Down);
        QCOMPARE(Jogo.Lista("ComboBoxNivel")->currentIndex(), 1);
        QCOMPARE(Jogo.LegendaSolver(), QStringLiteral("Solução"));
        QVERIFY(!Jogo.Timer("TimerSolver")->isActive());
        QVERIFY(Jogo.Timer("TimerTempo")->isActive());
        QCOMPARE(Jogo.Movimentos(), 0);

        // The new visit is not marked as helped: its solve counts.
        const QString Solucao2 = Coleccao().Solucao(2);
        if (Solucao2.isEmpty()) {
            QSKIP("Level 2 has no stored solution in the compiled collection yet");
        }
        Jogo.Jogar(Solucao2);
        QVERIFY(!Jogo.Registo->Mensagens.isEmpty());
        QCOMPARE(Jogo.Registo->Mensagens.first().Legenda, QStringLiteral("Parabéns"));
        QVERIFY(ProgressoGravado().Resolvido(2));
    }

    void NovoCancelado() {
        PrepararLojas({1}, 150);
        {
            TRecordes Recordes(Coleccao().Quantidade());
            Recordes.Registar(1, 10, 20);
        }
        TJogo Jogo;
        // Queues the answer that the recorded question will get, so it has to be set before "Novo"
        // is clicked.
        Jogo.Registo->Respostas = {QMessageBox::Cancel};
        // The level that opens may have no stored solution. The replay is then not started, and
        // the rest of the test still applies.
        const bool ComSolucao = Jogo.Ligado("BitBtnSolver");
        if (ComSolucao) {
            Jogo.Clicar("BitBtnSolver");
            QCOMPARE(Jogo.LegendaSolver(), QStringLiteral("Parar"));
        }
        Jogo.Clicar("BitBtnNovo");

        QCOMPARE(Jogo.Registo->Mensagens.size(), 1);
        const TMensagem& Pergunta = Jogo.Registo->Mensagens.first();
        QCOMPARE(Pergunta.Texto,
                 QStringLiteral("Esta opção vai reiniciar todos os níveis. Tens a certeza?"));
        QCOMPARE(Pergunta.Legenda, QStringLiteral("Recomeçar Jogo"));
        QCOMPARE(Pergunta.Icone, QMessageBox::Question);
        QCOMPARE(Pergunta.Botoes, QMessageBox::Ok | QMessageBox::Cancel);

        // The replay is stopped even though the question was cancelled, while the solved level and
        // the record of 10 pushes stay as they were.
        QCOMPARE(Jogo.LegendaSolver(), QStringLiteral("Solução"));
        QVERIFY(!Jogo.Timer("TimerSolver")->isActive());
        QVERIFY(ProgressoGravado().Resolvido(1));
        QCOMPARE(RecordesGravados().MinEmpurroes(1), 10);
        QCOMPARE(Jogo.Campo("EditNiveisSolTotal"),
                 QStringLiteral("1/%1").arg(Coleccao().Quantidade()));
    }

    // All levels start as solved, so every red square at the end must come from the reset. No
    // answer is queued, so the test relies on the default answer of Registo confirming the
    // question.
    void NovoConfirmado() {
        QList<std::int32_t> Todos;
        for (std::int32_t I = 1; I <= Coleccao().Quantidade(); ++I) {
            Todos.append(I);
        }
        PrepararLojas(Todos, 150);
        {
            TRecordes Recordes(Coleccao().Quantidade());
            Recordes.Registar(1, 10, 20);
        }
        TJogo Jogo;
        Jogo.Tecla(Qt::Key_Up);
        Jogo.Clicar("BitBtnNovo");

        const TProgresso Progresso = ProgressoGravado();
        for (std::int32_t I = 1; I <= Coleccao().Quantidade(); ++I) {
            QVERIFY(!Progresso.Resolvido(I));
        }
        // The speed is a setting and not progress, so it outlives the reset.
        QCOMPARE(Progresso.Demora(), 150);
        // QFileInfo gives size 0 for a missing file as well as for an empty one; either way no
        // record is left.
        QCOMPARE(QFileInfo(FicheiroRecordes()).size(), 0);
        QCOMPARE(Jogo.Lista("ComboBoxNivel")->currentIndex(), 0);
        QCOMPARE(Jogo.Movimentos(), 0);
        QCOMPARE(Jogo.Campo("EditNiveisSolTotal"),
                 QStringLiteral("0/%1").arg(Coleccao().Quantidade()));
        QCOMPARE(Jogo.Campo("EditMinEmpurroes"), QStringLiteral("-"));
        QComboBox* Niveis = Jogo.Lista("ComboBoxNivel");
        for (int Indice = 0; Indice < Niveis->count(); ++Indice) {
            if (QuadradoDaCor(ItemDaLista(Niveis, Indice, false), Vermelho) !=
                QRect(3, 3, 10, 10)) {
                QFAIL(qPrintable(QStringLiteral("Level %1 is not red").arg(Indice + 1)));
            }
        }
        // This paints the closed list itself and not one of its items, so only the presence of red
        // is asked for and not its place.
        QVERIFY(!QuadradoDaCor(Jogo.Lista("ComboBoxNivel")->grab().toImage(), Vermelho).isNull());
    }

    void GravarReporReiniciar() {
        TJogo Jogo;
        // With no position stored yet there is nothing to restore, so the button starts disabled;
        // the first "Gravar" enables it.
        QVERIFY(!Jogo.Ligado("BitBtnRepor"));
        Jogo.Tecla(Qt::Key_Up);
        Jogo.Clicar("BitBtnGravar");
        QVERIFY(Jogo.Ligado("BitBtnRepor"));
        Jogo.Tecla(Qt::Key_Down);
        QCOMPARE(Jogo.Movimentos(), 2);
        Jogo.Clicar("BitBtnRepor");
        QCOMPARE(Jogo.Movimentos(), 1);
        // Each handler gives the keyboard back to the game.
        QVERIFY(QApplication::focusWidget() == nullptr ||
                QApplication::focusWidget() == Jogo.Janela.get());

        Jogo.Clicar("BitBtnReiniciar");
        QCOMPARE(Jogo.Movimentos(), 0);
        QCOMPARE(Jogo.Campo("EditTempo"), QStringLiteral("00:00:00"));
        QVERIFY(!Jogo.Ligado("BitBtnUndo"));
        // Starting the level again clears moves, undo and time, but not the stored position, which
        // can still be restored.
        QVERIFY(Jogo.Ligado("BitBtnRepor"));
        Jogo.Clicar("BitBtnRepor");
        QCOMPARE(Jogo.Movimentos(), 1);

        // A restored position brings its history along: its 1 move can be undone and redone as if
        // just played.
        Jogo.Clicar("BitBtnUndo");
        QCOMPARE(Jogo.Movimentos(), 0);
        Jogo.Clicar("BitBtnRedo");
        QCOMPARE(Jogo.Movimentos(), 1);
    }

    // The real boxes are modal: while one is open the game keys go nowhere, and under the
    // "Novo" question the clock runs on.
    void TeclasComCaixaAberta() {
        // Uses the window directly instead of TJogo, whose boxes are recorded and answered by
        // Registo, because this test needs a real message box on the screen.
        TFormMain Janela;
        Janela.show();
        Janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Janela));
        QTest::keyClick(Janela.windowHandle(), Qt::Key_Up);
        QCOMPARE(Texto(&Janela, "EditMovimentos"), QStringLiteral("1"));

        bool CaixaAberta = false;
        QString MovimentosNaCaixa;
        bool RelogioNaCaixa = false;
        // The click on "Novo" below does not return until the box is closed, so whatever happens
        // under the box must be scheduled before it. A zero timer fires once events are processed
        // again, which is inside the box's own loop. The findings are copied to locals and checked
        // after the click.
        QTimer::singleShot(0, [&] {
            auto* Caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (Caixa == nullptr) {
                return;
            }
            CaixaAberta = true;
            // Keys go in through the window handle and not to a chosen widget, so Qt itself
            // decides whether the modal box blocks them. One move had been made: Down would raise
            // the count, and Backspace or Ctrl+Z would lower it.
            QTest::keyClick(Janela.windowHandle(), Qt::Key_Down);
            QTest::keyClick(Janela.windowHandle(), Qt::Key_Backspace);
            QTest::keyClick(Janela.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
            MovimentosNaCaixa = Texto(&Janela, "EditMovimentos");
            RelogioNaCaixa = Controlo<QTimer>(&Janela, "TimerTempo")->isActive();
            // The question offers Cancel, and Escape answers a message box with it.
            QTest::keyClick(Caixa, Qt::Key_Escape);
        });
        // Should the box not be found, it is closed here rather than left to hang the test.
        QTimer Guarda;
        Guarda.setSingleShot(true);
        connect(&Guarda, &QTimer::timeout, [] {
            for (QWidget* Janela : QApplication::topLevelWidgets()) {
                if (qobject_cast<QMessageBox*>(Janela) != nullptr && Janela->isVisible()) {
                    Janela->close();
                }
            }
        });
        // Ten seconds is far more than the zero timer needs, so the guard acts only if the box is
        // still open by then. As a local it goes away with the test and cannot fire into a later
        // one.
        Guarda.start(10000);
        QTest::mouseClick(Controlo<QPushButton>(&Janela, "BitBtnNovo"), Qt::LeftButton);

        QVERIFY(CaixaAberta);
        QCOMPARE(MovimentosNaCaixa, QStringLiteral("1"));
        QVERIFY(RelogioNaCaixa);
        // Cancelled: the game is as it was, and the keys reach it again.
        QCOMPARE(Texto(&Janela, "EditMovimentos"), QStringLiteral("1"));
        QTest::keyClick(Janela.windowHandle(), Qt::Key_Backspace);
        QCOMPARE(Texto(&Janela, "EditMovimentos"), QStringLiteral("0"));
    }

    // Every button hands the keyboard back to the window, so that no button keeps it to be
    // pressed again by Space or Enter.
    void BotoesDevolvemOFoco() {
        TJogo Jogo;
        Jogo.Tecla(Qt::Key_Up);
        // The order keeps each button enabled when its turn comes: the Up before it allows undo,
        // "Gravar" allows "Repor" and undo allows redo. The first click on the solver starts the
        // replay and the second stops it. "Novo" is tried with both answers; for the other buttons
        // the answer plays no part.
        const struct {
            const char* Botao;
            QMessageBox::StandardButton Resposta;
        } Cliques[] = {
            {"BitBtnGravar", QMessageBox::Ok},    {"BitBtnUndo", QMessageBox::Ok},
            {"BitBtnRedo", QMessageBox::Ok},      {"BitBtnRepor", QMessageBox::Ok},
            {"BitBtnReiniciar", QMessageBox::Ok}, {"BitBtnSolver", QMessageBox::Ok},
            {"BitBtnSolver", QMessageBox::Ok},    {"BitBtnNovo", QMessageBox::Cancel},
            {"BitBtnNovo", QMessageBox::Ok},      {"BitBtnAjuda", QMessageBox::Ok},
        };
        for (const auto& Clique : Cliques) {
            auto* Botao = Controlo<QPushButton>(Jogo.Janela.get(), Clique.Botao);
            // Only the solver may be disabled, when its level has no stored solution. Any other
            // disabled button would be left untested without notice, so it fails the test.
            if (!Botao->isEnabled()) {
                QVERIFY2(QLatin1String(Clique.Botao) == QLatin1String("BitBtnSolver"),
                         Clique.Botao);
                continue;
            }
            Jogo.Registo->Respostas = {Clique.Resposta};
            if (QLatin1String(Clique.Botao) == QLatin1String("BitBtnAjuda")) {
                // The help window is a real modal one that Registo does not answer. Its closing is
                // scheduled before the click, which returns only once the window is closed.
                QTimer::singleShot(0, [] {
                    if (QWidget* Modal = QApplication::activeModalWidget()) {
                        QTest::keyClick(Modal, Qt::Key_Escape);
                    }
                });
            }
            // Gives the button the focus first, so the check below shows that the handler handed
            // it back and not merely that it never arrived.
            Botao->setFocus(Qt::MouseFocusReason);
            QTest::mouseClick(Botao, Qt::LeftButton);
            // The window's own record of its focused control: the offscreen platform does not
            // give the window back its activation when the help window closes.
            QVERIFY2(Jogo.Janela->focusWidget() == Jogo.Janela.get(), Clique.Botao);
        }
    }

    void RelogioConta() {
        TJogo Jogo;
        QVERIFY(Jogo.Timer("TimerTempo")->isActive());
        QCOMPARE(Jogo.Timer("TimerTempo")->interval(), 1000);
        // The first tick is due after one second; the limit of three leaves room for a slow
        // machine.
        QTRY_COMPARE_WITH_TIMEOUT(Jogo.Campo("EditTempo"), QStringLiteral("00:00:01"), 3000);
    }

    // The window's name is copied while it is open, since the click returns only after Escape has
    // closed it. The Up afterwards shows that the keyboard is back with the game.
    void Ajuda() {
        TJogo Jogo;
        QString Aberta;
        QTimer::singleShot(0, [&] {
            QWidget* Modal = QApplication::activeModalWidget();
            if (Modal != nullptr) {
                Aberta = Modal->objectName();
                QTest::keyClick(Modal, Qt::Key_Escape);
            }
        });
        Jogo.Clicar("BitBtnAjuda");
        QCOMPARE(Aberta, QStringLiteral("FormAjuda"));
        Jogo.Tecla(Qt::Key_Up);
        QCOMPARE(Jogo.Movimentos(), 1);
    }

    void Sair() {
        TJogo Jogo;
        Jogo.Clicar("BitBtnSair");
        // Closing hides the window, but TJogo still holds the object, so it can be asked for its
        // state.
        QVERIFY(!Jogo.Janela->isVisible());
    }
};

int main(int argc, char** argv) {
    return Executar<TTesteJogar>(argc, argv);
}

#include "tst_Jogar.moc"
