// The help window: its controls, the runs of its text, the keys that close it, and that it
// always opens on the first line.

#include "EstiloCeu.h"
#include "TFormAjuda.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// Items are told apart from headings and paragraphs by this prefix alone, so it must equal the
// start of an item in the help text character for character, spaces included.
const QString Marca = QStringLiteral("  \u2022 ");

// A result no closing path gives: the window was still open when the guard gave up on it.
constexpr int ResultadoPresa = 99;

// A stretch of a block in one character format; any weight from Bold upwards counts as Negrito.
struct TRun {
    QString Texto;
    bool Negrito;
};

// A text fragment holds one character format, so a change from bold to plain inside a block starts
// a new run. An empty block has no fragments and gives an empty list.
QList<TRun> RunsDoBloco(const QTextBlock& ABloco) {
    QList<TRun> Runs;
    for (auto It = ABloco.begin(); !It.atEnd(); ++It) {
        const QTextFragment Fragmento = It.fragment();
        Runs.append({Fragmento.text(), Fragmento.charFormat().fontWeight() >= QFont::Bold});
    }
    return Runs;
}

// Looks the control up by object name and gives null when there is none; Janela() is the test that
// checks for that.
QTextEdit* Texto(TFormAjuda& AJanela) {
    return AJanela.findChild<QTextEdit*>("RichEditAjuda");
}

QPushButton* BotaoOK(TFormAjuda& AJanela) {
    return AJanela.findChild<QPushButton*>("BitBtnOK");
}

// Runs the window modally; AAccao runs once the modal loop is up and the window active. A guard
// ends a window that nothing closed, so that a fault shows as a failure instead of a hung test.
int ExecutarCom(TFormAjuda& AJanela, const std::function<void()>& AAccao) {
    // Queued before exec(), so it fires once the modal loop handles events. The references it
    // captures stay valid because exec() does not return before the window closes. If the window
    // never becomes active, AAccao is skipped and the guard ends the run.
    QTimer::singleShot(0, &AJanela, [&] {
        if (QTest::qWaitForWindowActive(&AJanela)) {
            AAccao();
        }
    });
    // Local on purpose: it dies with this call, so a late timeout cannot close the same window
    // when a test runs it a second time, as AbreNoInicio does.
    QTimer Guarda;
    Guarda.setSingleShot(true);
    // done() makes exec() return 99, which cannot be mistaken for the 0 of a rejected dialog or
    // the 1 of an accepted one.
    QObject::connect(&Guarda, &QTimer::timeout, &AJanela, [&] { AJanela.done(ResultadoPresa); });
    Guarda.start(5000);
    return AJanela.exec();
}

} // namespace

// Each test that needs a window builds its own, so no scroll position, focus or selection passes
// from one test to the next.
class TTesteAjuda : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void Janela();
    void EstruturaDoTexto();
    void LinhasDoTexto_data();
    void LinhasDoTexto();
    void NegritoNosItens();
    void SoLeitura();
    void QuebraDeLinha();
    void Fechar_data();
    void Fechar();
    void AbreNoInicio();
};

// QTest calls this before the other slots, so the windows are all built with the style already on
// the application.
void TTesteAjuda::initTestCase() {
    AplicarEstiloCeu(*qApp);
}

void TTesteAjuda::Janela() {
    TFormAjuda Janela;
    QCOMPARE(Janela.objectName(), QString("FormAjuda"));
    QCOMPARE(Janela.windowTitle(), QString("Kaxo | Ajuda"));
    // Size, minimum and maximum are all equal, which is what keeps the player from resizing the
    // window.
    QCOMPARE(Janela.size(), QSize(584, 461));
    QCOMPARE(Janela.minimumSize(), QSize(584, 461));
    QCOMPARE(Janela.maximumSize(), QSize(584, 461));
    const Qt::WindowFlags Bandeiras = Janela.windowFlags();
    QVERIFY(Bandeiras.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!Bandeiras.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!Bandeiras.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!Bandeiras.testFlag(Qt::WindowContextHelpButtonHint));
    // family() gives the name that was asked for, not the face found for it, so this holds even
    // where Segoe UI is not installed.
    QCOMPARE(Janela.font().family(), QString("Segoe UI"));
    QCOMPARE(Janela.font().pixelSize(), 12);

    QTextEdit* Edit = Texto(Janela);
    QVERIFY(Edit != nullptr);
    // 8 + 568 = 576 leaves the same 8 pixels free on the right of the 584 wide window as on the
    // left.
    QCOMPARE(Edit->geometry(), QRect(8, 8, 568, 400));
    QCOMPARE(Edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(Edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(Edit->lineWrapMode(), QTextEdit::WidgetWidth);

    QPushButton* OK = BotaoOK(Janela);
    QVERIFY(OK != nullptr);
    QCOMPARE(OK->text(), QString("OK"));
    // Centred: (584 - 100) / 2 = 242. The text ends at 8 + 400 = 408, so 11 pixels separate it
    // from the button.
    QCOMPARE(OK->geometry(), QRect(242, 419, 100, 32));
    QVERIFY(OK->isDefault());
}

// 39 lines and the empty paragraph after the last line end; headings, paragraphs and items in
// the order and number the help is made of.
void TTesteAjuda::EstruturaDoTexto() {
    TFormAjuda Janela;
    const QTextDocument* Documento = Texto(Janela)->document();
    QCOMPARE(Documento->blockCount(), 40);
    QString Tipos;
    // Writes one letter per block, so that a single string comparison covers the kind, number and
    // order of all the blocks: '_' empty, 'i' item, 't' heading, 'p' paragraph.
    for (QTextBlock Bloco = Documento->begin(); Bloco.isValid(); Bloco = Bloco.next()) {
        const QList<TRun> Runs = RunsDoBloco(Bloco);
        // Tested first because an empty block has no runs, and items come before headings because
        // their first run is bold too.
        if (Bloco.text().isEmpty()) {
            Tipos += '_';
        } else if (Bloco.text().startsWith(Marca)) {
            Tipos += 'i';
        } else if (Runs.size() == 1 && Runs[0].Negrito) {
            Tipos += 't';
        } else {
            // Whatever is left must be one plain run; a block that mixes bold and plain text
            // without the item prefix fails here.
            QCOMPARE(Runs.size(), 1);
            Tipos += 'p';
        }
    }
    // The position of a letter is its block number: 2 is the first heading, 33 the first item
    // under the last heading, and 39 the empty block at the end.
    QCOMPARE(Tipos, QString("p_tpiiii_tpiiii_tiii_tiiiiiiiii_tiiiiii_"));
    // Headings and labels keep the size and face of the body: no run sets its own.
    for (QTextBlock Bloco = Documento->begin(); Bloco.isValid(); Bloco = Bloco.next()) {
        for (auto It = Bloco.begin(); !It.atEnd(); ++It) {
            const QTextCharFormat Formato = It.fragment().charFormat();
            // hasProperty() is true only for a property set on the run itself; without it the run
            // takes the font of the document.
            QVERIFY(!Formato.hasProperty(QTextFormat::FontFamilies));
            QVERIFY(!Formato.hasProperty(QTextFormat::FontPointSize));
            QVERIFY(!Formato.hasProperty(QTextFormat::FontPixelSize));
        }
    }
}

// Linha counts blocks from 0, as the letters in EstruturaDoTexto do, so a line added to the help
// shifts the later rows.
void TTesteAjuda::LinhasDoTexto_data() {
    QTest::addColumn<int>("Linha");
    QTest::addColumn<QString>("Esperado");
    QTest::newRow("titulo") << 2 << "Regras principais";
    QTest::newRow("paragrafo")
        << 3 << "As regras são simples, mas dão origem a quebra-cabeças muito complexos:";
    QTest::newRow("primeiro item")
        << 4
        << Marca + "Só empurrar: o arrumador só pode empurrar os caixotes; nunca os pode puxar.";
    QTest::newRow("titulo com parenteses") << 9 << "O perigo do bloqueio (deadlock)";
    QTest::newRow("atalhos") << 19
                             << Marca +
                                    "Ctrl+Y ou Ctrl+Shift+Z: refazem o movimento anulado. Só se "
                                    "pode refazer enquanto não fizeres um movimento novo.";
    QTest::newRow("aspas angulares")
        << 36
        << Marca + "Mín. empurrões e Melhor tempo: o teu melhor resultado neste nível, guardado "
                   "quando o resolves por ti. Aparece «-» enquanto o nível não estiver resolvido. "
                   "Quando bates um recorde, o jogo avisa.";
    QTest::newRow("ultimo item") << 38
                                 << Marca + "Velocidade: rapidez com que a Solução é mostrada.";
    QTest::newRow("fim") << 39 << "";
}

void TTesteAjuda::LinhasDoTexto() {
    QFETCH(int, Linha);
    QFETCH(QString, Esperado);
    TFormAjuda Janela;
    // A number past the end gives an invalid block with empty text, so the row "fim" relies on
    // EstruturaDoTexto to hold the count at 40.
    QCOMPARE(Texto(Janela)->document()->findBlockByNumber(Linha).text(), Esperado);
}

void TTesteAjuda::NegritoNosItens() {
    TFormAjuda Janela;
    const QTextDocument* Documento = Texto(Janela)->document();
    int Itens = 0;
    for (QTextBlock Bloco = Documento->begin(); Bloco.isValid(); Bloco = Bloco.next()) {
        if (!Bloco.text().startsWith(Marca)) {
            continue;
        }
        ++Itens;
        const QList<TRun> Runs = RunsDoBloco(Bloco);
        // The bold run is the prefix, the label and ": ", the plain run is the sentence. The last
        // item splits into "  • Velocidade: " and "rapidez com que a Solução é mostrada.", so the
        // space between them belongs to the bold run.
        QCOMPARE(Runs.size(), 2);
        QVERIFY2(Runs[0].Negrito, qPrintable(Bloco.text()));
        QVERIFY2(Runs[0].Texto.startsWith(Marca), qPrintable(Runs[0].Texto));
        QVERIFY2(Runs[0].Texto.endsWith(": "), qPrintable(Runs[0].Texto));
        QVERIFY2(!Runs[1].Negrito, qPrintable(Bloco.text()));
        QVERIFY(!Runs[1].Texto.startsWith(' '));
        QVERIFY(Runs[1].Texto.endsWith('.'));
    }
    // 4 + 4 + 3 + 9 + 6 items under the five headings. The count also keeps the loop from passing
    // without having matched a single item.
    QCOMPARE(Itens, 26);
}

void TTesteAjuda::SoLeitura() {
    TFormAjuda Janela;
    QTextEdit* Edit = Texto(Janela);
    QVERIFY(Edit->isReadOnly());
    Janela.show();
    const QString Antes = Edit->toPlainText();
    Edit->setFocus();
    // The keys go straight to the text control, so typing, both ways of deleting and pasting are
    // each tried on the text itself.
    QTest::keyClicks(Edit, "abc");
    QTest::keyClick(Edit, Qt::Key_Delete);
    QTest::keyClick(Edit, Qt::Key_Backspace);
    QTest::keyClick(Edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Edit->toPlainText(), Antes);
    // Selecting still works, with the keys as with the mouse.
    QTest::keyClick(Edit, Qt::Key_Down, Qt::ShiftModifier);
    // setReadOnly() alone leaves a QTextEdit selectable by mouse only, so this needs keyboard
    // selection to be switched on as well.
    QVERIFY(Edit->textCursor().hasSelection());
}

void TTesteAjuda::QuebraDeLinha() {
    TFormAjuda Janela;
    // Shown first, because the visibility of the scroll bars and the viewport width checked below
    // depend on it.
    Janela.show();
    QTextEdit* Edit = Texto(Janela);
    QVERIFY(Edit->verticalScrollBar()->isVisible());
    QVERIFY(!Edit->horizontalScrollBar()->isVisible());
    // A hidden scroll bar can still have a range; a maximum of 0 shows that nothing lies beyond
    // the right edge.
    QCOMPARE(Edit->horizontalScrollBar()->maximum(), 0);
    // The longest entry, on the level list, runs over several lines within the view's width.
    const QTextBlock Nivel = Edit->document()->findBlockByNumber(33);
    // Makes sure that block 33 is still the level entry before its lines are counted.
    QVERIFY(Nivel.text().startsWith(Marca + "Nível:"));
    // The layout counts lines as wrapped on screen, whereas the block is one paragraph whatever
    // its length.
    QVERIFY(Nivel.layout()->lineCount() > 1);
    QVERIFY(Edit->document()->size().width() <= Edit->viewport()->width());
}

void TTesteAjuda::Fechar_data() {
    QTest::addColumn<int>("Modo");
    QTest::newRow("Enter") << 0;
    QTest::newRow("Enter do teclado numerico") << 1;
    QTest::newRow("Esc") << 2;
    QTest::newRow("botao OK") << 3;
    QTest::newRow("caixa de fecho") << 4;
}

void TTesteAjuda::Fechar() {
    QFETCH(int, Modo);
    TFormAjuda Janela;
    // Recorded inside the action and checked after exec(), since a failed QVERIFY in the lambda
    // would only leave the lambda, with the window still open. It stays false if the action never
    // runs.
    bool AbertaNoTexto = false;
    const int Resultado = ExecutarCom(Janela, [&] {
        // The keys go where the player's would: to the control that has the focus on opening.
        QWidget* Foco = Janela.focusWidget();
        AbertaNoTexto = Foco == Texto(Janela);
        // The numbers are those of the rows in Fechar_data; the two must change together.
        switch (Modo) {
        case 0:
            QTest::keyClick(Foco, Qt::Key_Return);
            break;
        case 1:
            QTest::keyClick(Foco, Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case 2:
            QTest::keyClick(Foco, Qt::Key_Escape);
            break;
        case 3:
            QTest::mouseClick(BotaoOK(Janela), Qt::LeftButton);
            break;
        default:
            Janela.close();
            break;
        }
    });
    // Any result but the guard's will do: the test asks that the window closes, not whether it was
    // accepted or rejected.
    QVERIFY(Resultado != ResultadoPresa);
    QVERIFY(AbertaNoTexto);
    QVERIFY(!Janela.isVisible());
}

void TTesteAjuda::AbreNoInicio() {
    TFormAjuda Janela;
    QTextEdit* Edit = Texto(Janela);
    // Leaves the window scrolled to the end with the cursor there, then opens the same object
    // again: a window that kept its state would show the last lines.
    int MaximoNoFim = 0;
    ExecutarCom(Janela, [&] {
        Edit->moveCursor(QTextCursor::End);
        Edit->verticalScrollBar()->setValue(Edit->verticalScrollBar()->maximum());
        MaximoNoFim = Edit->verticalScrollBar()->value();
        Janela.accept();
    });
    // Shows that the text overflows the view and really was scrolled; otherwise finding position 0
    // later would prove nothing.
    QVERIFY(MaximoNoFim > 0);

    // -1 is no valid position, so the comparisons fail if the second action does not run.
    int PosicaoAoAbrir = -1;
    int CursorAoAbrir = -1;
    ExecutarCom(Janela, [&] {
        PosicaoAoAbrir = Edit->verticalScrollBar()->value();
        CursorAoAbrir = Edit->textCursor().position();
        Janela.accept();
    });
    QCOMPARE(PosicaoAoAbrir, 0);
    QCOMPARE(CursorAoAbrir, 0);

    // A window that was never scrolled must start at the top as well.
    TFormAjuda Nova;
    ExecutarCom(Nova, [&] {
        PosicaoAoAbrir = Texto(Nova)->verticalScrollBar()->value();
        Nova.accept();
    });
    QCOMPARE(PosicaoAoAbrir, 0);
}

QTEST_MAIN(TTesteAjuda)
#include "tst_ajuda.moc"
