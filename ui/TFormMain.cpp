// The main window: its layout, its start-up, and the glyphs of the undo and redo buttons.

#include "TFormMain.h"

#include "GlifoSeta.h"
#include "IconeKaxo.h"
#include "TAvisoPerda.h"
#include "TColeccaoNiveis.h"
#include "TComboBoxNivel.h"
#include "TDesenhoKaxo.h"
#include "TNivelJogo.h"
#include "TPaintBox.h"
#include "TProgresso.h"
#include "TRecordes.h"
#include "TTemporizador.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <exception>

namespace {

// Sizes of the window at 96 dots per inch; Qt scales them on denser screens.
constexpr int LarguraCliente = 1048;
// The game panel gets what the right panel and the status bar leave: 1048 - 120 = 928 wide and 680
// - 33 = 647 high. Every position in this window is fixed in these units, so changing one of these
// sizes does not move the controls inside the panels.
constexpr int AlturaCliente = 680;
constexpr int LarguraDireita = 120;
constexpr int AlturaStatusBar = 33;

const QString FonteJanela = QStringLiteral("Segoe UI");
constexpr int PixelsJanela = 12;
constexpr int PixelsBotoes = 13;
// A drop-down list shows this many items before it scrolls.
constexpr int ItensVisiveisLista = 8;

const QString LegendaKaxo = QStringLiteral("Kaxo");

// The size is set in pixels, not points, so that text keeps its proportion to the fixed rectangles
// of the controls whatever the font resolution of the desktop.
QFont Fonte(int APixels) {
    QFont Resultado(FonteJanela);
    Resultado.setPixelSize(APixels);
    return Resultado;
}

// Works on a copy of the control's palette, so its other colours stay as they were. Setting a role
// without naming a group changes it for the active, inactive and disabled states alike. Base is
// also what TComboBoxNivel hands its owner's drawing as the brush while it has no focus.
void PintarFundoBranco(QWidget* AControlo) {
    QPalette Paleta = AControlo->palette();
    Paleta.setColor(QPalette::Base, Qt::white);
    Paleta.setColor(QPalette::Button, Qt::white);
    AControlo->setPalette(Paleta);
}

} // namespace

// The steps in the body depend on their order: the presenter must be ready before FormCreate,
// which may have to report a failed load, and the controls must exist before FormCreate fills
// them. The future is only stored here; FormCreate waits for its result.
TFormMain::TFormMain(QWidget* AOwner, std::unique_ptr<TApresentadorMensagens> AApresentador,
                     std::future<std::unique_ptr<TColeccaoNiveis>> AColeccao,
                     const std::function<void()>& AAntesDosControlos)
    : QWidget(AOwner, Qt::Window), FColeccaoPedida(std::move(AColeccao)),
      FApresentador(std::move(AApresentador)) {
    // With no presenter given, the one that shows real boxes is used, so FApresentador is never
    // null afterwards and Mensagem calls it without a test.
    if (!FApresentador) {
        FApresentador = std::make_unique<TApresentadorMensagens>();
    }
    FApresentador->DefinirDono(this);
    CriarJanela();
    if (AAntesDosControlos) {
        // Made on the display now rather than when first shown: the icon's eight sizes are
        // converted and sent, and the display takes them in, while the look is made ready.
        winId();
        // Runs while the window has no child controls, so a style, palette or font it sets for the
        // application is already in place when they are made.
        AAntesDosControlos();
    }
    CriarControlos();
    FormCreate();
    // A filter on the application sees the events of every object in the window's thread. It goes
    // in last, so it is not called while the controls and stores are still being made.
    qApp->installEventFilter(this);
}

TFormMain::~TFormMain() {
    // Removed first, so that no event reaches the filter while the members below are being taken
    // down.
    qApp->removeEventFilter(this);
    // A hint still searching is stopped and waited for (at most 100 ms) while all it may
    // look at is still here.
    FDica.reset();
    // The stores go first and the level in play last, the reverse of how they were made.
    FRecordes.reset();
    FProgresso.reset();
    FColeccao.reset();
    // PrepararAntes gave the drawing a plain pointer to the level, so the drawing has to go before
    // FNivel does.
    FDesenho.reset();
    FNivel.reset();
}

// ---------------------------------------------------------------------------------------------
// Layout

// The window itself: what the display is told about it.
void TFormMain::CriarJanela() {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("KAXO"));
    // Takes the images begun by AnteciparIconeKaxo, waiting for them if they are not finished, or
    // draws them here if none were begun.
    setWindowIcon(CriarIconeKaxo());
    // CustomizeWindowHint turns off the default decorations, so the title bar carries just what is
    // listed: there is no maximise button, in keeping with the fixed size. The flags are set
    // before the native window exists; setting them later would hide the window and could make Qt
    // create it again.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(LarguraCliente, AlturaCliente);
    if (const QScreen* Ecra = screen()) {
        const QRect Area = Ecra->availableGeometry();
        // The available area leaves out task bars. With one of 1920 x 1040 at the origin, the
        // centre is (959, 519) and the window goes to (959 - 524, 519 - 340) = (435, 179).
        move(Area.center() - QPoint(LarguraCliente / 2, AlturaCliente / 2));
    }
}

void TFormMain::CriarControlos() {
    // Set on the window before any child is made, so that labels and fields inherit it; the
    // buttons and the level list then choose their own larger size.
    setFont(Fonte(PixelsJanela));
    setFocusPolicy(Qt::NoFocus);

    // The right panel and the status bar keep their sizes; the game panel takes the rest.
    PanelDireita = new QFrame(this);
    PanelDireita->setObjectName(QStringLiteral("PanelDireita"));
    PanelDireita->setFrameShape(QFrame::NoFrame);
    PanelDireita->setGeometry(LarguraCliente - LarguraDireita, 0, LarguraDireita,
                              AlturaCliente - AlturaStatusBar);

    PanelStatusBar = new QFrame(this);
    PanelStatusBar->setObjectName(QStringLiteral("PanelStatusBar"));
    PanelStatusBar->setFrameShape(QFrame::Panel);
    PanelStatusBar->setFrameShadow(QFrame::Sunken);
    PanelStatusBar->setGeometry(0, AlturaCliente - AlturaStatusBar, LarguraCliente,
                                AlturaStatusBar);

    PanelJogo = new QFrame(this);
    PanelJogo->setObjectName(QStringLiteral("PanelJogo"));
    PanelJogo->setFrameShape(QFrame::NoFrame);
    PanelJogo->setGeometry(0, 0, LarguraCliente - LarguraDireita, AlturaCliente - AlturaStatusBar);
    PaintBoxJogo = new TPaintBox(PanelJogo);
    PaintBoxJogo->setObjectName(QStringLiteral("PaintBoxJogo"));
    // The panel's rectangle is read once and no layout follows it, so the panel must have its
    // geometry before this line.
    PaintBoxJogo->setGeometry(PanelJogo->rect());
    PaintBoxJogo->DefinirAoPintar([this](QPainter& ACanvas) { PaintBoxJogoPaint(ACanvas); });

    CriarPainelDireita();
    CriarPainelStatusBar();
    // Needs the controls of both panels, so it comes after the two calls that make them.
    DefinirOrdemTabulacao();

    TimerTempo = new TTemporizador(this, QStringLiteral("TimerTempo"), 1000);
    connect(TimerTempo, &QTimer::timeout, this, [this] { TimerTempoTimer(); });
    // This delay is provisional: FormCreate replaces it once the saved progress has been read.
    TimerSolver = new TTemporizador(this, QStringLiteral("TimerSolver"), TProgresso::DemoraPadrao);
    connect(TimerSolver, &QTimer::timeout, this, [this] { TimerSolverTimer(); });
    CriarExtras();
}

void TFormMain::CriarPainelDireita() {
    BitBtnNovo = CriarBotao(QStringLiteral("BitBtnNovo"), QStringLiteral("Novo"), 10, 14, 100, 30);
    BitBtnReiniciar =
        CriarBotao(QStringLiteral("BitBtnReiniciar"), QStringLiteral("Reiniciar"), 12, 50, 100, 30);
    // Undo and redo are made without a caption; PrepararBotoesAnularRefazer gives them their
    // pictures and hints.
    BitBtnUndo = CriarBotao(QStringLiteral("BitBtnUndo"), QString(), 12, 87, 30, 30);
    BitBtnRedo = CriarBotao(QStringLiteral("BitBtnRedo"), QString(), 82, 88, 30, 30);
    BitBtnGravar =
        CriarBotao(QStringLiteral("BitBtnGravar"), QStringLiteral("Gravar"), 12, 124, 100, 30);
    BitBtnRepor =
        CriarBotao(QStringLiteral("BitBtnRepor"), QStringLiteral("Repor"), 12, 161, 100, 30);
    BitBtnSolver =
        CriarBotao(QStringLiteral("BitBtnSolver"), QStringLiteral("Solução"), 12, 198, 100, 30);
    BitBtnAjuda =
        CriarBotao(QStringLiteral("BitBtnAjuda"), QStringLiteral("Ajuda"), 12, 235, 100, 30);
    BitBtnSair = CriarBotao(QStringLiteral("BitBtnSair"), QStringLiteral("Sair"), 12, 272, 100, 30);

    connect(BitBtnNovo, &QPushButton::clicked, this, [this] { BitBtnNovoClick(); });
    connect(BitBtnReiniciar, &QPushButton::clicked, this, [this] { BitBtnReiniciarClick(); });
    // Redo is left out of this group because PrepararBotoesAnularRefazer connects it. A second
    // connection here would redo two moves for one click.
    connect(BitBtnUndo, &QPushButton::clicked, this, [this] { BitBtnUndoClick(); });
    connect(BitBtnGravar, &QPushButton::clicked, this, [this] { BitBtnGravarClick(); });
    connect(BitBtnRepor, &QPushButton::clicked, this, [this] { BitBtnReporClick(); });
    connect(BitBtnSolver, &QPushButton::clicked, this, [this] { BitBtnSolverClick(); });
    connect(BitBtnAjuda, &QPushButton::clicked, this, [this] { BitBtnAjudaClick(); });
    connect(BitBtnSair, &QPushButton::clicked, this, [this] { BitBtnSairClick(); });

    LabelNivel = CriarEtiqueta(PanelDireita, QStringLiteral("LabelNivel"), QStringLiteral("Nível:"),
                               42, 329, 30, 15);
    // The same callback draws the closed box and the items of the drop-down. The closed box passes
    // currentIndex() as it is, so AIndice is -1 when no item is current. The list is empty until
    // FormCreate sets its count.
    ComboBoxNivel = new TComboBoxNivel(PanelDireita,
                                       [this](QPainter& ACanvas, int AIndice, const QRect& ARect) {
                                           ComboBoxNivelDrawItem(ACanvas, AIndice, ARect);
                                       });
    ComboBoxNivel->setObjectName(QStringLiteral("ComboBoxNivel"));
    ComboBoxNivel->setGeometry(15, 350, 90, 22);
    // The drop-down's list does not exist yet, so TComboBoxNivel only notes the new font and hands
    // it over in PrepararLista.
    ComboBoxNivel->setFont(Fonte(PixelsBotoes));
    ComboBoxNivel->setFrame(false);
    ComboBoxNivel->setMaxVisibleItems(ItensVisiveisLista);
    PintarFundoBranco(ComboBoxNivel);
    // The activated signal is sent for a choice made by the user, even of the item already
    // current, and not when code changes the index. Selecting an item from code therefore does not
    // come back through ComboBoxNivelChange.
    connect(ComboBoxNivel, &QComboBox::activated, this,
            [this](int AIndice) { ComboBoxNivelChange(AIndice); });

    LabelTempo = CriarEtiqueta(PanelDireita, QStringLiteral("LabelTempo"), QStringLiteral("Tempo:"),
                               41, 403, 40, 15);
    EditTempo = CriarCampo(PanelDireita, QStringLiteral("EditTempo"), 20, 424, 85, 18);
    LabelMovimentos = CriarEtiqueta(PanelDireita, QStringLiteral("LabelMovimentos"),
                                    QStringLiteral("Movimentos:"), 25, 448, 70, 15);
    EditMovimentos = CriarCampo(PanelDireita, QStringLiteral("EditMovimentos"), 37, 469, 45, 18);
    LabelNiveisSolTotais = CriarEtiqueta(PanelDireita, QStringLiteral("LabelNiveisSolTotais"),
                                         QStringLiteral("Solucionados:"), 23, 506, 74, 15);
    EditNiveisSolTotal =
        CriarCampo(PanelDireita, QStringLiteral("EditNiveisSolTotal"), 17, 527, 85, 18);
    for (QLineEdit* Campo : {EditTempo, EditMovimentos, EditNiveisSolTotal}) {
        Campo->setAlignment(Qt::AlignCenter);
        PintarFundoBranco(Campo);
    }

    LabelVelocidade = CriarEtiqueta(PanelDireita, QStringLiteral("LabelVelocidade"),
                                    QStringLiteral("Velocidade:"), 30, 576, 60, 15);
    ComboBoxVelocidade = new QComboBox(PanelDireita);
    ComboBoxVelocidade->setObjectName(QStringLiteral("ComboBoxVelocidade"));
    ComboBoxVelocidade->setGeometry(33, 599, 57, 23);
    // The captions are the values themselves: DemoraEscolhida turns the current text into the
    // solver timer's interval, and FormCreate compares each text with the saved delay. An entry
    // must therefore stay a plain whole number, and a larger one means a longer wait between
    // steps.
    ComboBoxVelocidade->addItems({QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("50"),
                                  QStringLiteral("75"), QStringLiteral("100"),
                                  QStringLiteral("150")});
    // Index 2 is "50", which stays chosen when the saved delay matches none of the entries.
    ComboBoxVelocidade->setCurrentIndex(2);
    ComboBoxVelocidade->setMaxVisibleItems(ItensVisiveisLista);
    PintarFundoBranco(ComboBoxVelocidade);
    connect(ComboBoxVelocidade, &QComboBox::activated, this,
            [this] { ComboBoxVelocidadeChange(); });
}

void TFormMain::CriarPainelStatusBar() {
    LabelCopyright = CriarEtiqueta(PanelStatusBar, QStringLiteral("LabelCopyright"),
                                   QStringLiteral("KAXO · por Quelvarino"), 1, 6, 217, 15);
    LabelCopyright->setAlignment(Qt::AlignCenter);
    LabelCopyright->setFont(Fonte(PixelsJanela));

    LabelEmpurroes = CriarEtiqueta(PanelStatusBar, QStringLiteral("LabelEmpurroes"),
                                   QStringLiteral("Empurrões:"), 365, 6, 60, 15);
    EditEmpurroes = CriarCampo(PanelStatusBar, QStringLiteral("EditEmpurroes"), 431, 8, 60, 20);
    LabelMinEmpurroes = CriarEtiqueta(PanelStatusBar, QStringLiteral("LabelMinEmpurroes"),
                                      QStringLiteral("Mín. empurrões:"), 540, 6, 87, 15);
    EditMinEmpurroes =
        CriarCampo(PanelStatusBar, QStringLiteral("EditMinEmpurroes"), 633, 8, 60, 20);
    LabelMelhorTempo = CriarEtiqueta(PanelStatusBar, QStringLiteral("LabelMelhorTempo"),
                                     QStringLiteral("Melhor tempo:"), 729, 6, 79, 15);
    EditMelhorTempo = CriarCampo(PanelStatusBar, QStringLiteral("EditMelhorTempo"), 814, 8, 85, 20);
    for (QLineEdit* Campo : {EditEmpurroes, EditMinEmpurroes, EditMelhorTempo}) {
        Campo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void TFormMain::DefinirOrdemTabulacao() {
    // The order does not follow the layout: redo comes after three of the read-only fields, well
    // away from undo. A new control needs its place in this list to have a defined turn.
    const QWidget* Ordem[] = {
        BitBtnNovo,         BitBtnReiniciar, BitBtnUndo,     BitBtnGravar,       BitBtnRepor,
        BitBtnSolver,       BitBtnAjuda,     BitBtnSair,     ComboBoxVelocidade, ComboBoxNivel,
        EditNiveisSolTotal, EditTempo,       EditMovimentos, BitBtnRedo,         EditEmpurroes,
        EditMinEmpurroes,   EditMelhorTempo};
    // Each call puts one control right after the one before it, so the pairs must be set from
    // first to last: the 17 controls give 16 calls.
    for (std::size_t I = 1; I < std::size(Ordem); ++I) {
        setTabOrder(const_cast<QWidget*>(Ordem[I - 1]), const_cast<QWidget*>(Ordem[I]));
    }
}

// The button belongs to PanelDireita, which must exist by now and deletes it; the positions count
// from that panel's corner, not the window's.
QPushButton* TFormMain::CriarBotao(const QString& ANome, const QString& ALegenda, int ALeft,
                                   int ATop, int AWidth, int AHeight) {
    auto* Botao = new QPushButton(ALegenda, PanelDireita);
    Botao->setObjectName(ANome);
    Botao->setGeometry(ALeft, ATop, AWidth, AHeight);
    Botao->setFont(Fonte(PixelsBotoes));
    Botao->setAutoDefault(false);
    return Botao;
}

QLabel* TFormMain::CriarEtiqueta(QWidget* APai, const QString& ANome, const QString& ATexto,
                                 int ALeft, int ATop, int AWidth, int AHeight) {
    auto* Etiqueta = new QLabel(ATexto, APai);
    Etiqueta->setObjectName(ANome);
    Etiqueta->setGeometry(ALeft, ATop, AWidth, AHeight);
    return Etiqueta;
}

QLineEdit* TFormMain::CriarCampo(QWidget* APai, const QString& ANome, int ALeft, int ATop,
                                 int AWidth, int AHeight) {
    auto* Campo = new QLineEdit(APai);
    Campo->setObjectName(ANome);
    Campo->setGeometry(ALeft, ATop, AWidth, AHeight);
    // Read-only stops typing, not setText from code, and the field can still take the focus and
    // have its text selected.
    Campo->setReadOnly(true);
    Campo->setFrame(false);
    return Campo;
}

// ---------------------------------------------------------------------------------------------
// Start-up

std::unique_ptr<TColeccaoNiveis> TFormMain::CarregarColeccao() {
    // Loads on the calling thread and hands the collection to the caller. An exception from the
    // loading is not caught here; FormCreate turns it into a message.
    auto Coleccao = std::make_unique<TColeccaoNiveis>();
    Coleccao->CarregarDeRecursos(QStringLiteral("NIVEIS"), QStringLiteral("SOLUCOES"));
    return Coleccao;
}

// FPronto stays false until the levels, the progress, the records and the lists are all in place.
// It is the sign of a successful start, so an early return must leave it false.
void TFormMain::FormCreate() {
    FPronto = false;
    FLegendaSolver = BitBtnSolver->text();

    FNivel = std::make_unique<TNivelJogo>();
    FDesenho = std::make_unique<TDesenhoKaxo>();
    try {
        // A default-made future is not valid, and the levels are then loaded here. Otherwise get()
        // waits for the other thread and throws again whatever stopped it, so both ways end in the
        // same handler. It can be called once: the future is no longer valid afterwards.
        FColeccao = FColeccaoPedida.valid() ? FColeccaoPedida.get() : CarregarColeccao();
    } catch (const std::exception& AErro) {
        // An empty collection takes the place of the failed one, so FColeccao is not null after
        // this function. FProgresso and FRecordes do stay null on this path, and no level is
        // opened.
        FColeccao = std::make_unique<TColeccaoNiveis>();
        Mensagem(QStringLiteral("Não foi possível carregar os níveis (recursos NIVEIS e "
                                "SOLUCOES).\n") +
                     QString::fromUtf8(AErro.what()),
                 LegendaKaxo, QMessageBox::Critical, QMessageBox::Ok);
        // The window stays not ready; the program entry sees it and ends.
        return;
    }

    // Both stores are made for the number of levels, so the collection has to be loaded before
    // them.
    FProgresso = std::make_unique<TProgresso>(FColeccao->Quantidade());
    FProgresso->Carregar();
    FRecordes = std::make_unique<TRecordes>(FColeccao->Quantidade());
    FRecordes->Carregar();

    PrepararBotoesAnularRefazer();
    ContarSolucionados();
    MostrarSolucionados();

    // The count goes in before a level is opened: until then the list has no item that could be
    // made current.
    ComboBoxNivel->DefinirQuantidade(FColeccao->Quantidade());

    // A saved delay of 75 selects index 3. One of 60 matches nothing, so the box keeps "50".
    for (int I = 0; I < ComboBoxVelocidade->count(); ++I) {
        if (ComboBoxVelocidade->itemText(I).toInt() == FProgresso->Demora()) {
            ComboBoxVelocidade->setCurrentIndex(I);
        }
    }
    // The interval is read back from the box, not from the saved progress, so the timer runs at
    // the speed shown: 50 in the case of an unmatched 60.
    TimerSolver->DefinirIntervalo(DemoraEscolhida());

    FPronto = true;

    // Levels are numbered from 1, which leaves 0 free to say that none is unsolved; the last level
    // is then opened.
    std::int32_t Primeiro = FProgresso->PrimeiroNaoResolvido();
    if (Primeiro == 0) {
        Primeiro = FColeccao->Quantidade();
    }
    AbrirNivel(Primeiro);
    // The board's tiles are built on a thread of their own while the window is shown; the first
    // paint of the board takes them.
    FDesenho->PrepararAntes(PaintBoxJogo->width(), PaintBoxJogo->height(), FNivel.get(),
                            PaintBoxJogo->devicePixelRatioF());
}

std::int32_t TFormMain::DemoraEscolhida() const {
    if (ComboBoxVelocidade->currentIndex() < 0) {
        return TProgresso::DemoraPadrao;
    }
    // A failed conversion gives 0, which would be a timer with no wait at all, so the flag decides
    // and the default delay takes its place.
    bool Numero = false;
    const int Demora = ComboBoxVelocidade->currentText().toInt(&Numero);
    return Numero ? Demora : TProgresso::DemoraPadrao;
}

QMessageBox::StandardButton TFormMain::Mensagem(const QString& ATexto, const QString& ALegenda,
                                                QMessageBox::Icon AIcone,
                                                QMessageBox::StandardButtons ABotoes) {
    // Returns only when the presenter does. With a real box that is when the player closes it, and
    // Qt goes on delivering events meanwhile, timers included.
    return FApresentador->Mostrar(ATexto, ALegenda, AIcone, ABotoes);
}

// ---------------------------------------------------------------------------------------------
// Undo and redo buttons

void TFormMain::PrepararBotoesAnularRefazer() {
    // The same side as each half of the glyph, so that its pixels are shown one for one; it has to
    // follow LadoImagem if the pattern changes size.
    const QSize TamanhoGlifo(20, 20);

    BitBtnUndo->setText(QString());
    BitBtnUndo->setToolTip(QStringLiteral("Anular (Ctrl+Z)"));
    BitBtnUndo->setIcon(IconeDoGlifo(CriarGlifoSeta(false)));
    BitBtnUndo->setIconSize(TamanhoGlifo);

    BitBtnRedo->setText(QString());
    BitBtnRedo->setToolTip(QStringLiteral("Refazer (Ctrl+Y)"));
    // Each call of this function would add another connection and so another redo per click: it is
    // to be called once, as FormCreate does, after the levels have loaded.
    connect(BitBtnRedo, &QPushButton::clicked, this, [this] { BitBtnRedoClick(); });
    // Mirroring sends pattern column X to 19 - X, so the widest row of the arrow's head, columns 2
    // to 8, lands on columns 17 to 11 and points redo the other way.
    BitBtnRedo->setIcon(IconeDoGlifo(CriarGlifoSeta(true)));
    BitBtnRedo->setIconSize(TamanhoGlifo);
}
