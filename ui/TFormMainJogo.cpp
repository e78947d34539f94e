// The play controller of the main window: keys, buttons, the level list, the clock, and what
// happens when a level is solved.

#include "TColeccaoNiveis.h"
#include "TComboBoxNivel.h"
#include "TFormAjuda.h"
#include "TFormMain.h"
#include "TNivelJogo.h"
#include "TProgresso.h"
#include "TRecordes.h"
#include "TTemporizador.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

const QString LegendaKaxo = QStringLiteral("Kaxo");

} // namespace

bool TFormMain::eventFilter(QObject* AObjecto, QEvent* AEvento) {
    // Every key pressed in this window passes here before the control it is meant for, the way
    // a form's key preview works, so the game can take it whatever has the focus. A key or a
    // click first ends a walk of the mouse's that is still being shown.
    const bool Tecla = AEvento->type() == QEvent::KeyPress;
    if ((Tecla || AEvento->type() == QEvent::MouseButtonPress) && AObjecto->isWidgetType() &&
        static_cast<QWidget*>(AObjecto)->window() == this) {
        TerminarPassos();
        if (Tecla && FormKeyDown(*static_cast<QKeyEvent*>(AEvento))) {
            return true;
        }
    }
    return QWidget::eventFilter(AObjecto, AEvento);
}

bool TFormMain::FormKeyDown(const QKeyEvent& AEvento) {
    // A drop-down list keeps its keys: Down on the level list opens the next level.
    if (!FPronto || qobject_cast<QComboBox*>(QApplication::focusWidget()) != nullptr) {
        return false;
    }
    const bool Ctrl = AEvento.modifiers().testFlag(Qt::ControlModifier);
    const bool Shift = AEvento.modifiers().testFlag(Qt::ShiftModifier);
    switch (AEvento.key()) {
    case Qt::Key_Backspace:
        AnularMovimento();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        ProcessarSeta(AEvento.key());
        return true;
    case Qt::Key_Y:
        if (Ctrl) {
            RefazerMovimento();
            return true;
        }
        return false;
    case Qt::Key_Z:
        if (Ctrl) {
            if (Shift) {
                RefazerMovimento();
            } else {
                AnularMovimento();
            }
            return true;
        }
        return false;
    default:
        return TeclaExtra(AEvento);
    }
}

void TFormMain::ProcessarSeta(int ATecla) {
    switch (ATecla) {
    case Qt::Key_Left:
        MoverArrumador(dirEsquerda);
        break;
    case Qt::Key_Up:
        MoverArrumador(dirCima);
        break;
    case Qt::Key_Right:
        MoverArrumador(dirDireita);
        break;
    case Qt::Key_Down:
        MoverArrumador(dirBaixo);
        break;
    default:
        break;
    }
}

void TFormMain::MoverArrumador(TDirecao ADirecao) {
    if (!FPronto || FSolverAtivo || FNivel->Resolvido()) {
        return;
    }
    if (!FNivel->Mover(ADirecao)) {
        return;
    }
    ActualizarEstado();
    if (FNivel->Resolvido()) {
        ConcluirNivel();
    }
}

void TFormMain::AnularMovimento() {
    if (FPronto && !FSolverAtivo && FNivel->Voltar()) {
        ActualizarEstado();
    }
}

void TFormMain::RefazerMovimento() {
    if (!FPronto || FSolverAtivo || !FNivel->Refazer()) {
        return;
    }
    ActualizarEstado();
    if (FNivel->Resolvido()) {
        ConcluirNivel();
    }
}

void TFormMain::ConcluirNivel() {
    TimerTempo->DefinirLigado(false);
    if (FUsouSolver) {
        ActualizarEstado();
        Mensagem(QStringLiteral("Nível concluído com ajuda da solução: não conta como resolvido."),
                 LegendaKaxo, QMessageBox::Information, QMessageBox::Ok);
        return;
    }
    if (FIndice == 0) {
        ConcluirNivelAvulso();
        return;
    }

    if (!FProgresso->Resolvido(FIndice)) {
        ++FNiveisSolucionados;
    }
    FProgresso->Marcar(FIndice);
    FProgresso->Gravar();
    const TNovosRecordes Novos = FRecordes->Registar(FIndice, FNivel->Empurroes(), FSegundos);
    ComboBoxNivel->update();
    MostrarSolucionados();
    ActualizarEstado();

    QString Texto =
        QStringLiteral("Nível %1 resolvido!\n\nMovimentos: %2\nEmpurrões: %3\nTempo: %4")
            .arg(FIndice)
            .arg(FNivel->Movimentos())
            .arg(FNivel->Empurroes())
            .arg(FormatarTempo(FSegundos));
    if (Novos.Contem(nrEmpurroes)) {
        Texto += QStringLiteral("\n\nNovo recorde de empurrões!");
    }
    if (Novos.Contem(nrTempo)) {
        Texto += QStringLiteral("\n\nNovo recorde de tempo!");
    }
    Mensagem(Texto, QStringLiteral("Parabéns"), QMessageBox::Information, QMessageBox::Ok);

    const std::int32_t Proximo = FProgresso->ProximoNaoResolvido(FIndice);
    if (Proximo > 0) {
        AbrirNivel(Proximo);
    } else {
        Mensagem(QStringLiteral("Resolveste todos os níveis. Parabéns!"), LegendaKaxo,
                 QMessageBox::Information, QMessageBox::Ok);
    }
}

void TFormMain::RetirarFoco() {
    // The window itself takes the keyboard, so no control keeps the arrow keys from the game.
    if (QWidget* Foco = focusWidget()) {
        Foco->clearFocus();
    }
    setFocus(Qt::OtherFocusReason);
}

// Without the levels loaded there are no stores to clear and no level to restart or store, and
// these buttons stay idle like the keys.
void TFormMain::BitBtnNovoClick() {
    if (!FPronto) {
        return;
    }
    PararSolucao();
    const QMessageBox::StandardButton Resposta =
        Mensagem(QStringLiteral("Esta opção vai reiniciar todos os níveis. Tens a certeza?"),
                 QStringLiteral("Recomeçar Jogo"), QMessageBox::Question,
                 QMessageBox::Ok | QMessageBox::Cancel);
    if (Resposta == QMessageBox::Ok) {
        FProgresso->Limpar();
        FProgresso->Gravar();
        FRecordes->Limpar();
        FRecordes->Gravar();
        FNiveisSolucionados = 0;
        MostrarSolucionados();
        ComboBoxNivel->update();
        AbrirNivel(1);
    }
    RetirarFoco();
}

void TFormMain::BitBtnReiniciarClick() {
    if (!FPronto) {
        return;
    }
    PararSolucao();
    FNivel->Reiniciar();
    FSegundos = 0;
    FUsouSolver = false;
    ActualizarEstado();
    RetirarFoco();
}

void TFormMain::BitBtnUndoClick() {
    AnularMovimento();
    RetirarFoco();
}

void TFormMain::BitBtnRedoClick() {
    RefazerMovimento();
    RetirarFoco();
}

void TFormMain::BitBtnGravarClick() {
    if (!FPronto || FSolverAtivo) {
        return;
    }
    FPosGravada = FNivel->Historico();
    FTemGravada = true;
    ActualizarEstado();
    RetirarFoco();
}

void TFormMain::BitBtnReporClick() {
    if (FSolverAtivo || !FTemGravada) {
        return;
    }
    FNivel->Repor(FPosGravada);
    ActualizarEstado();
    RetirarFoco();
}

void TFormMain::BitBtnAjudaClick() {
    PararSolucao();
    {
        TFormAjuda Ajuda(this);
        Ajuda.exec();
    }
    RetirarFoco();
}

void TFormMain::BitBtnSairClick() {
    close();
}

void TFormMain::ComboBoxNivelChange(int AIndice) {
    if (AIndice >= 0) {
        AbrirNivel(AIndice + 1);
    }
    RetirarFoco();
}

void TFormMain::TimerTempoTimer() {
    if (FSolverAtivo) {
        return;
    }
    ++FSegundos;
    EditTempo->setText(FormatarTempo(FSegundos));
}
