/*
 * Builds a fixed-size help dialog and fills its text view with formatted Portuguese text. The
 * constructor first creates the widgets, then sets their behaviour and writes the whole text
 * through small helpers, each of which appends at the end of the document. The helpers differ only
 * in weight and in where they end the paragraph. Each time the window is shown the text goes back
 * to its first line, while centring happens on the first showing only.
 */
#include "TFormAjuda.h"

#include <QFont>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace {

constexpr int AlturaLetra = 12;

// The size is given in pixels, not points, because the widgets sit in fixed pixel rectangles: text
// sized in points would grow with the screen's font scale and no longer fit them.
QFont LetraSegoeUi() {
    QFont Letra("Segoe UI");
    Letra.setPixelSize(AlturaLetra);
    return Letra;
}

// The rich text view takes a lone carriage return as the end of a paragraph.
const QString FimDeLinha = QStringLiteral("\r");

} // namespace

// CustomizeWindowHint turns off the default title bar hints, so the window gets only the title,
// system menu and close button listed here. The fixed-size hint gives it a thin, non-resizable
// border on Windows.
TFormAjuda::TFormAjuda(QWidget* AOwner)
    : QDialog(AOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    // The widgets must exist before FormCreate, which uses both pointers without a check.
    CriarControlos();
    FormCreate();
}

void TFormAjuda::CriarControlos() {
    setObjectName("FormAjuda");
    setWindowTitle("Kaxo | Ajuda");
    setFont(LetraSegoeUi());
    // The view leaves 8 pixels on either side (8 + 568 + 8 = 584) and the OK button is centred
    // (242 + 100 + 242 = 584). There is no layout object, so a change of size here means working
    // out the rectangles below again.
    setFixedSize(584, 461);

    RichEditAjuda = new QTextEdit(this);
    RichEditAjuda->setObjectName("RichEditAjuda");
    RichEditAjuda->setGeometry(8, 8, 568, 400);
    RichEditAjuda->setFont(LetraSegoeUi());

    BitBtnOK = new QPushButton("OK", this);
    BitBtnOK->setObjectName("BitBtnOK");
    BitBtnOK->setGeometry(242, 419, 100, 32);
}

void TFormAjuda::FormCreate() {
    // setReadOnly replaces the interaction flags with its own set, so it has to come before the
    // call below; in the other order, selecting with the keys would be lost.
    RichEditAjuda->setReadOnly(true);
    // Read-only still lets the player select and copy, with the mouse and with the keys.
    RichEditAjuda->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
    // With the vertical bar always present the wrapping width stays the same however long the text
    // is. Lines wrap at the view's width, so the horizontal bar is not needed.
    RichEditAjuda->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEditAjuda->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEditAjuda->setLineWrapMode(QTextEdit::WidgetWidth);

    // OK is both the default (Enter) and the cancel button: Esc and the close box end the
    // window through QDialog's own reject, and the caller ignores the result either way.
    BitBtnOK->setDefault(true);
    connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);

    PreencherTexto();
}

// The single place where the help text is put together, top to bottom in reading order. Emptying
// the view first means that a second call would rebuild the text, not double it.
void TFormAjuda::PreencherTexto() {
    RichEditAjuda->setUpdatesEnabled(false);
    // The guard turns painting on again on every way out, an exception included. It runs after
    // IrParaOInicio, so the view is painted once, complete and already at the top, and not after
    // each insertion.
    const auto RetomarPintura = qScopeGuard([this] { RichEditAjuda->setUpdatesEnabled(true); });
    RichEditAjuda->clear();

    AdicionarParagrafo(QStringLiteral(
        "O Kaxo é um jogo de raciocínio passado num armazém. Guias um único arrumador, que tem de "
        "empurrar todos os caixotes até aos destinos, as marcas pintadas no chão do armazém. "
        "Parece fácil, mas cada nível pede planeamento: um empurrão dado sem pensar pode deixar um "
        "caixote para sempre fora do seu lugar."));
    // An empty paragraph is the blank line between two sections.
    AdicionarParagrafo(QString());
    AdicionarTitulo(QStringLiteral("Regras principais"));
    AdicionarParagrafo(
        QStringLiteral("As regras são simples, mas dão origem a quebra-cabeças muito complexos:"));
    // Gives "  • Só empurrar: " in bold, followed by the explanation in normal weight on the same
    // line.
    AdicionarItem(QStringLiteral("Só empurrar:"),
                  QStringLiteral("o arrumador só pode empurrar os caixotes; nunca os pode puxar."));
    AdicionarItem(QStringLiteral("Um caixote de cada vez:"),
                  QStringLiteral("se dois caixotes estiverem colados na mesma linha, o arrumador "
                                 "não tem força para empurrar ambos."));
    AdicionarItem(QStringLiteral("Obstáculos:"),
                  QStringLiteral("nem o arrumador nem os caixotes passam através das paredes."));
    AdicionarItem(
        QStringLiteral("Vitória:"),
        QStringLiteral(
            "o nível está concluído quando todos os caixotes estiverem em cima dos destinos."));
    AdicionarParagrafo(QString());
    AdicionarTitulo(QStringLiteral("O perigo do bloqueio (deadlock)"));
    AdicionarParagrafo(QStringLiteral("Como os caixotes não se puxam, um erro pode tornar o nível "
                                      "impossível de resolver. Atenção a:"));
    AdicionarItem(QStringLiteral("Cantos:"),
                  QStringLiteral("um caixote empurrado para um canto formado por paredes fica "
                                 "preso para sempre (a menos que o canto seja um destino)."));
    AdicionarItem(QStringLiteral("Paredes:"),
                  QStringLiteral("um caixote encostado a uma parede só se pode mover ao longo "
                                 "dela. Se nessa linha não houver nenhum destino nem uma abertura "
                                 "na parede que o deixe sair, o caixote fica inútil."));
    AdicionarItem(QStringLiteral("Blocos 2x2:"),
                  QStringLiteral("quatro caixotes (ou caixotes e paredes) formando um quadrado 2x2 "
                                 "bloqueiam-se uns aos outros."));
    AdicionarItem(QStringLiteral("Estacionar:"),
                  QStringLiteral("algumas soluções obrigam a pôr temporariamente caixotes em "
                                 "destinos que não são os finais, para abrir passagem."));
    AdicionarParagrafo(QString());
    AdicionarTitulo(QStringLiteral("Comandos"));
    AdicionarItem(QStringLiteral("Setas:"),
                  QStringLiteral("movem o arrumador (e empurram o caixote que estiver à frente)."));
    // The undo and redo keys are also named in the tooltips set by
    // TFormMain::PrepararBotoesAnularRefazer; a change to one text has to be made in the other.
    AdicionarItem(QStringLiteral("Backspace ou Ctrl+Z:"),
                  QStringLiteral("anulam o último movimento (quantos quiseres, um de cada vez)."));
    AdicionarItem(QStringLiteral("Ctrl+Y ou Ctrl+Shift+Z:"),
                  QStringLiteral("refazem o movimento anulado. Só se pode refazer enquanto não "
                                 "fizeres um movimento novo."));
    AdicionarParagrafo(QString());
    AdicionarTitulo(QStringLiteral("Botões"));
    // The labels of this section repeat the captions that TFormMain::CriarPainelDireita gives its
    // buttons, so that the player can match them; a renamed button needs its label changed here
    // too.
    AdicionarItem(QStringLiteral("Novo:"),
                  QStringLiteral("recomeça o jogo, com todos os níveis por resolver e sem "
                                 "recordes, e abre o Nível 1. Usar com cuidado."));
    AdicionarItem(QStringLiteral("Reiniciar:"), QStringLiteral("recomeça o nível actual."));
    AdicionarItem(QStringLiteral("Seta para trás (Anular):"),
                  QStringLiteral("desfaz o último movimento; carregando repetidamente desfaz "
                                 "vários, até ao início do nível. Não há limite."));
    AdicionarItem(QStringLiteral("Seta para a frente (Refazer):"),
                  QStringLiteral("volta a fazer o movimento anulado. Fica desactivado enquanto não "
                                 "houver nada para refazer."));
    AdicionarItem(
        QStringLiteral("Gravar:"),
        QStringLiteral("guarda em memória a posição actual do tabuleiro. Pode ser reposta em "
                       "qualquer altura com Repor, enquanto estiveres no nível."));
    AdicionarItem(QStringLiteral("Repor:"), QStringLiteral("repõe a posição guardada com Gravar."));
    AdicionarItem(
        QStringLiteral("Solução:"),
        QStringLiteral("mostra a resolução do nível actual; a velocidade escolhe-se na lista "
                       "Velocidade. A solução apresentada é uma solução possível, não "
                       "necessariamente a mais curta, e o nível resolvido desta forma não conta "
                       "como resolvido. Carregue-se em Parar para interromper."));
    AdicionarItem(QStringLiteral("Ajuda:"), QStringLiteral("mostra esta janela."));
    AdicionarItem(QStringLiteral("Sair:"),
                  QStringLiteral("fecha o jogo. O progresso fica guardado."));
    AdicionarParagrafo(QString());
    AdicionarTitulo(QStringLiteral("Informação no ecrã"));
    // These labels likewise follow the captions beside the fields of the main window, in the right
    // panel and in the status bar.
    AdicionarItem(QStringLiteral("Nível:"),
                  QStringLiteral(
                      "lista dos níveis; o quadrado verde indica os que já resolveste e o vermelho "
                      "os que faltam. A dificuldade não segue qualquer ordem: podem surgir vários "
                      "níveis muito fáceis seguidos, ou vários muito difíceis. Se um nível te "
                      "resistir, podes passar a outro pela lista e voltar a ele mais tarde."));
    AdicionarItem(QStringLiteral("Tempo e Movimentos:"),
                  QStringLiteral("o tempo gasto e o número de movimentos do nível actual."));
    AdicionarItem(QStringLiteral("Empurrões:"),
                  QStringLiteral("quantos caixotes empurraste até agora (na barra inferior)."));
    AdicionarItem(
        QStringLiteral("Mín. empurrões e Melhor tempo:"),
        QStringLiteral(
            "o teu melhor resultado neste nível, guardado quando o resolves por ti. Aparece «-» "
            "enquanto o nível não estiver resolvido. Quando bates um recorde, o jogo avisa."));
    AdicionarItem(QStringLiteral("Solucionados:"),
                  QStringLiteral("níveis resolvidos por ti, em relação ao total."));
    AdicionarItem(QStringLiteral("Velocidade:"),
                  QStringLiteral("rapidez com que a Solução é mostrada."));

    IrParaOInicio();
}

// Appends one run of text in a single weight. It works through a cursor of its own on the
// document, so it does not depend on where the view's cursor or selection is.
void TFormAjuda::AdicionarTexto(const QString& ATexto, bool ANegrito) {
    QTextCursor Cursor(RichEditAjuda->document());
    // A new cursor stands at the start of the document; without this move each piece would be
    // inserted before the earlier ones and the text would come out in reverse order.
    Cursor.movePosition(QTextCursor::End);
    // Only the weight is set: face, size and colour stay those of the view.
    QTextCharFormat Formato;
    Formato.setFontWeight(ANegrito ? QFont::Bold : QFont::Normal);
    // The format is passed explicitly, so the bold of a label does not carry over into the text
    // that follows it.
    Cursor.insertText(ATexto, Formato);
}

// A heading is just a bold paragraph; no block format or style sheet is involved.
void TFormAjuda::AdicionarTitulo(const QString& ATexto) {
    AdicionarTexto(ATexto + FimDeLinha, true);
}

// The line end is added here, so callers pass the text without one. An empty string still ends a
// paragraph and thus gives a blank line.
void TFormAjuda::AdicionarParagrafo(const QString& ATexto) {
    AdicionarTexto(ATexto + FimDeLinha, false);
}

// Takes two insertions because the weight changes in the middle of the line. Only the second one
// ends the paragraph; a line end after the label would push the explanation onto a line of its
// own.
void TFormAjuda::AdicionarItem(const QString& ARotulo, const QString& ATexto) {
    AdicionarTexto(QStringLiteral("  \u2022 ") + ARotulo + QStringLiteral(" "), true);
    AdicionarTexto(ATexto + FimDeLinha, false);
}

void TFormAjuda::IrParaOInicio() {
    // textCursor returns a copy, so the move has no effect on the view until the copy is set back.
    // Moving it also drops any selection the player had left in the text.
    QTextCursor Cursor = RichEditAjuda->textCursor();
    Cursor.movePosition(QTextCursor::Start);
    RichEditAjuda->setTextCursor(Cursor);
    // Setting the cursor only scrolls as far as is needed to make it visible; this puts the view
    // at the very top, margin included.
    RichEditAjuda->verticalScrollBar()->setValue(0);
}

void TFormAjuda::CentrarNoEcra() {
    const QScreen* Ecra = screen();
    // With no screen to measure, the position is left to the window system.
    if (Ecra == nullptr) {
        return;
    }
    // The frame, not the client area, is centred, because move places the top left corner of the
    // frame. For a frame of 584 x 461 on an available area of 1920 x 1040 at the origin, the
    // corner lands at (668, 289).
    QRect Moldura = frameGeometry();
    Moldura.moveCenter(Ecra->availableGeometry().center());
    move(Moldura.topLeft());
}

// Whoever shows the window, and however often, it opens centred on the screen the first time and
// on the first line of the text every time.
void TFormAjuda::showEvent(QShowEvent* AEvento) {
    // Later showings skip the centring, so a window the player has dragged elsewhere stays there.
    if (!FJaCentrada) {
        CentrarNoEcra();
        FJaCentrada = true;
    }
    IrParaOInicio();
    QDialog::showEvent(AEvento);
}
