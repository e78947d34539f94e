#pragma once

// The main window: the board, the buttons and lists on the right, the status bar below. It owns
// the level in play, the renderer, the collection and both stores, and is the one place where
// they meet: every key, click, list change and timer tick of the game is handled here.

#include "TApresentadorMensagens.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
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
    explicit TFormMain(QWidget* AOwner = nullptr,
                       std::unique_ptr<TApresentadorMensagens> AApresentador = nullptr);
    ~TFormMain() override;

    // False only when the levels could not be loaded: the program must not go on.
    bool Pronto() const { return FPronto; }

    static QString FormatarTempo(std::int32_t ASegundos);

protected:
    bool eventFilter(QObject* AObjecto, QEvent* AEvento) override;

private:
    // Layout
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

    bool FPronto = false;
    std::unique_ptr<TColeccaoNiveis> FColeccao;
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
};
