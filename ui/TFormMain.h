#pragma once

// The main window: the board, the buttons and lists on the right, the status bar below. It owns
// the level in play, the renderer, the collection and both stores, and is the one place where
// they meet: every key, click, list change and timer tick of the game is handled here.

#include "TApresentadorMensagens.h"
#include "TDestaquesTabuleiro.h"
#include "TProcuraDica.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>

class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QMouseEvent;
class QPainter;
class QPushButton;
class TAvisoPerda;
class TColeccaoNiveis;
class TComboBoxNivel;
class TDesenhoKaxo;
class TNivelJogo;
class TPaintBox;
class TProgresso;
class TRecordes;
class TTemporizador;
enum TDirecao : std::uint8_t;

class TFormMain : public QWidget {
public:
    // Without a presenter the message boxes are shown to the player; tests hand in their own.
    // The collection may come already being read (see CarregarColeccao); without it the
    // window reads it itself. AAntesDosControlos, when given, runs once the window itself has
    // been made on the display (title, icon, flags, size and place set) and before any of its
    // controls is made: the program makes the look ready there, so that the display has the
    // window meanwhile.
    explicit TFormMain(QWidget* AOwner = nullptr,
                       std::unique_ptr<TApresentadorMensagens> AApresentador = nullptr,
                       std::future<std::unique_ptr<TColeccaoNiveis>> AColeccao = {},
                       const std::function<void()>& AAntesDosControlos = {});
    ~TFormMain() override;

    // The game's collection, from the program's resources; throws when they cannot be read.
    // It needs neither the application nor the display, so it may run on any thread.
    static std::unique_ptr<TColeccaoNiveis> CarregarColeccao();

    // False only when the levels could not be loaded: the program must not go on.
    bool Pronto() const { return FPronto; }

    static QString FormatarTempo(std::int32_t ASegundos);

protected:
    bool eventFilter(QObject* AObjecto, QEvent* AEvento) override;

private:
    // Layout
    void CriarJanela();
    void CriarControlos();
    void CriarPainelDireita();
    void CriarPainelStatusBar();
    void DefinirOrdemTabulacao();
    QPushButton* CriarBotao(const QString& ANome, const QString& ALegenda, int ALeft, int ATop,
                            int AWidth, int AHeight);
    QLabel* CriarEtiqueta(QWidget* APai, const QString& ANome, const QString& ATexto, int ALeft,
                          int ATop, int AWidth, int AHeight);
    QLineEdit* CriarCampo(QWidget* APai, const QString& ANome, int ALeft, int ATop, int AWidth,
                          int AHeight);

    // Start-up
    void FormCreate();
    std::int32_t DemoraEscolhida() const;

    // Play
    bool FormKeyDown(const QKeyEvent& AEvento);
    void ProcessarSeta(int ATecla);
    void MoverArrumador(TDirecao ADirecao);
    void AnularMovimento();
    void RefazerMovimento();
    void ConcluirNivel();
    void RetirarFoco();
    void BitBtnNovoClick();
    void BitBtnReiniciarClick();
    void BitBtnUndoClick();
    void BitBtnRedoClick();
    void BitBtnGravarClick();
    void BitBtnReporClick();
    void BitBtnAjudaClick();
    void BitBtnSairClick();
    void ComboBoxNivelChange(int AIndice);
    void TimerTempoTimer();

    // Solution replay
    void BitBtnSolverClick();
    void TimerSolverTimer();
    void ComboBoxVelocidadeChange();
    void IniciarSolucao();
    void PararSolucao();

    // Level display and status panel
    void PaintBoxJogoPaint(QPainter& ACanvas);
    void ComboBoxNivelDrawItem(QPainter& ACanvas, int AIndice, const QRect& ARect);
    void AbrirNivel(std::int32_t ANumero);
    void ContarSolucionados();
    void MostrarSolucionados();
    void MostrarContadores();
    void ActualizarEstado();
    void PintarJogo();

    // Undo and redo buttons
    void PrepararBotoesAnularRefazer();

    // Extras: the mouse on the board, the hint, the lost-position warning, the clipboard and
    // the board's menu
    void CriarExtras();
    void ActualizarExtras();
    bool TeclaExtra(const QKeyEvent& AEvento);
    bool PodeJogar() const;
    void PaintBoxJogoMouse(const QMouseEvent& AEvento);
    QPoint CasaDoRato(const QMouseEvent& AEvento) const;
    void CliqueNaCasa(QPoint ACasa, bool AJaSeleccionado);
    void Seleccionar(QPoint ACaixote);
    void LimparSeleccao();
    void Caminhar(QPoint ACasa);
    void EmpurrarPara(QPoint ACasa);
    void IniciarPassos(const QString& ALetras);
    bool DarPasso(QChar ALetra);
    void TimerPassosTimer();
    void TerminarPassos();
    void PedirDica();
    void CancelarDica();
    void DicaRespondida(TProcuraDica::TResposta AResposta, const QString& ALetras);
    void ExaminarPerda();
    void DefinirAvisar(bool AAvisar);
    void CopiarPosicao();
    void Colar();
    void AbrirNivelAvulso(const QStringList& ALinhas);
    void ConcluirNivelAvulso();
    void ReproduzirSolucao(const QString& ALetras);
    void MostrarMenuTabuleiro(QPoint APosicao);

    QMessageBox::StandardButton Mensagem(const QString& ATexto, const QString& ALegenda,
                                         QMessageBox::Icon AIcone,
                                         QMessageBox::StandardButtons ABotoes);

    QFrame* PanelStatusBar = nullptr;
    QFrame* PanelDireita = nullptr;
    QFrame* PanelJogo = nullptr;
    TPaintBox* PaintBoxJogo = nullptr;
    QPushButton* BitBtnNovo = nullptr;
    QPushButton* BitBtnReiniciar = nullptr;
    QPushButton* BitBtnUndo = nullptr;
    QPushButton* BitBtnRedo = nullptr;
    QPushButton* BitBtnGravar = nullptr;
    QPushButton* BitBtnRepor = nullptr;
    QPushButton* BitBtnSolver = nullptr;
    QPushButton* BitBtnAjuda = nullptr;
    QPushButton* BitBtnSair = nullptr;
    QLabel* LabelNivel = nullptr;
    TComboBoxNivel* ComboBoxNivel = nullptr;
    QLabel* LabelTempo = nullptr;
    QLineEdit* EditTempo = nullptr;
    QLabel* LabelMovimentos = nullptr;
    QLineEdit* EditMovimentos = nullptr;
    QLabel* LabelNiveisSolTotais = nullptr;
    QLineEdit* EditNiveisSolTotal = nullptr;
    QLabel* LabelVelocidade = nullptr;
    QComboBox* ComboBoxVelocidade = nullptr;
    QLabel* LabelCopyright = nullptr;
    QLabel* LabelEmpurroes = nullptr;
    QLineEdit* EditEmpurroes = nullptr;
    QLabel* LabelMinEmpurroes = nullptr;
    QLineEdit* EditMinEmpurroes = nullptr;
    QLabel* LabelMelhorTempo = nullptr;
    QLineEdit* EditMelhorTempo = nullptr;
    TTemporizador* TimerTempo = nullptr;
    TTemporizador* TimerSolver = nullptr;
    TTemporizador* TimerPassos = nullptr;
    QMenu* MenuTabuleiro = nullptr;
    QAction* AccaoAvisar = nullptr;

    bool FPronto = false;
    std::unique_ptr<TColeccaoNiveis> FColeccao;
    std::future<std::unique_ptr<TColeccaoNiveis>> FColeccaoPedida;
    std::unique_ptr<TProgresso> FProgresso;
    std::unique_ptr<TNivelJogo> FNivel;
    std::unique_ptr<TDesenhoKaxo> FDesenho;
    std::int32_t FIndice = 0;
    std::int32_t FSegundos = 0;
    QString FPosGravada;
    bool FTemGravada = false;
    bool FSolverAtivo = false;
    bool FUsouSolver = false;
    QString FSolucao;
    std::int32_t FPasso = 0;
    QString FLegendaSolver;
    std::int32_t FNiveisSolucionados = 0;
    std::unique_ptr<TRecordes> FRecordes;

    std::unique_ptr<TApresentadorMensagens> FApresentador;

    // Extras. A loose level (pasted, not from the collection) has FIndice 0; each one pasted
    // gets a number of its own, so that a level and its position are known apart.
    std::int32_t FAvulso = 0;
    std::int32_t FIndiceVisto = -1;
    std::int32_t FAvulsoVisto = -1;
    QString FHistoricoVisto;
    TDestaquesTabuleiro FDestaques;
    bool FAvisar = true;
    std::unique_ptr<TAvisoPerda> FAviso;
    std::unique_ptr<TProcuraDica> FDica;
    QString FPassos;                   // steps of a walk or push still to be shown
    QPoint FCasaPremida{-1, -1};       // where the left button went down on the board
    bool FPremidoSeleccionado = false; // the crate there was selected already
};
