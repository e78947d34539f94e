// The level display of the main window: opening a level, the status fields, the enabling of
// the buttons and the clock, the board painted at once, and the items of the level list.

#include "TColeccaoNiveis.h"
#include "TComboBoxNivel.h"
#include "TDesenhoKaxo.h"
#include "TFormMain.h"
#include "TNivelJogo.h"
#include "TPaintBox.h"
#include "TProgresso.h"
#include "TRecordes.h"
#include "TTemporizador.h"

#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

// Painting before FPronto is set leaves the board untouched, so FDesenho and FNivel are not used
// until then. The selection and the lost crates come from FDestaques, which ActualizarExtras
// brings up to date ahead of the repaint.
void TFormMain::PaintBoxJogoPaint(QPainter& ACanvas) {
    if (FPronto) {
        FDesenho->Pintar(ACanvas, PaintBoxJogo->width(), PaintBoxJogo->height(), FNivel.get(),
                         &FDestaques);
    }
}

// The background takes whatever brush the canvas arrives with, and is filled even for a negative
// index, which has no level to show.
void TFormMain::ComboBoxNivelDrawItem(QPainter& ACanvas, int AIndice, const QRect& ARect) {
    ACanvas.fillRect(ARect, ACanvas.brush());
    if (AIndice < 0 || !FPronto) {
        return;
    }
    // Rows count from 0 and levels from 1, so row 0 asks about level 1.
    const bool Resolvido = FProgresso->Resolvido(AIndice + 1);
    const QBrush Lembrado = ACanvas.brush();
    // Centres the 10-pixel square in the row: a height of 16 puts it 3 pixels below the top.
    const int Topo = ARect.top() + (ARect.height() - 10) / 2;
    ACanvas.fillRect(QRect(ARect.left() + 3, Topo, 10, 10),
                     Resolvido ? QColor(0, 255, 0) : QColor(255, 0, 0));
    ACanvas.setBrush(Lembrado);
    const QRect Texto(ARect.left() + 18, ARect.top(), ARect.width() - 18, ARect.height());
    ACanvas.drawText(Texto, Qt::AlignLeft | Qt::AlignTop, ComboBoxNivel->itemText(AIndice));
}

// A number outside 1 to Quantidade() changes nothing, and the level in play goes on. Otherwise the
// replay is stopped before its level is replaced, and ActualizarEstado comes last because it reads
// the fields reset here.
void TFormMain::AbrirNivel(std::int32_t ANumero) {
    if (!FPronto || ANumero < 1 || ANumero > FColeccao->Quantidade()) {
        return;
    }
    PararSolucao();
    FIndice = ANumero;
    FNivel->Carregar(FColeccao->Linhas(ANumero));
    FSegundos = 0;
    FPosGravada.clear();
    FTemGravada = false;
    FUsouSolver = false;
    ComboBoxNivel->setCurrentIndex(FIndice - 1);
    ActualizarEstado();
}

void TFormMain::ContarSolucionados() {
    FNiveisSolucionados = 0;
    for (std::int32_t I = 1; I <= FColeccao->Quantidade(); ++I) {
        if (FProgresso->Resolvido(I)) {
            ++FNiveisSolucionados;
        }
    }
}

// Shows the stored count without recounting, so FNiveisSolucionados must be current before the
// call.
void TFormMain::MostrarSolucionados() {
    EditNiveisSolTotal->setText(
        QStringLiteral("%1/%2").arg(FNiveisSolucionados).arg(FColeccao->Quantidade()));
}

// 3725 seconds give 01:02:05. Two digits are a minimum, so the hours do not wrap: 360000 gives
// 100:00:00.
QString TFormMain::FormatarTempo(std::int32_t ASegundos) {
    return QStringLiteral("%1:%2:%3")
        .arg(ASegundos / 3600, 2, 10, QLatin1Char('0'))
        .arg((ASegundos / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(ASegundos % 60, 2, 10, QLatin1Char('0'));
}

void TFormMain::MostrarContadores() {
    EditMovimentos->setText(QString::number(FNivel->Movimentos()));
    EditEmpurroes->setText(QString::number(FNivel->Empurroes()));
}

void TFormMain::ActualizarEstado() {
    MostrarContadores();
    EditTempo->setText(FormatarTempo(FSegundos));
    const std::int32_t MinEmpurroes = FRecordes->MinEmpurroes(FIndice);
    const std::int32_t MelhorTempo = FRecordes->MelhorTempo(FIndice);
    // A record of zero or less is shown as a dash.
    EditMinEmpurroes->setText(MinEmpurroes > 0 ? QString::number(MinEmpurroes)
                                               : QStringLiteral("-"));
    EditMelhorTempo->setText(MelhorTempo > 0 ? FormatarTempo(MelhorTempo) : QStringLiteral("-"));

    BitBtnUndo->setEnabled(FNivel->Movimentos() > 0 && !FSolverAtivo);
    BitBtnRedo->setEnabled(FNivel->PodeRefazer() && !FSolverAtivo);
    BitBtnGravar->setEnabled(!FSolverAtivo);
    BitBtnRepor->setEnabled(FTemGravada && !FSolverAtivo);
    // A pasted solution may run on a level with none stored; the button must still stop it.
    BitBtnSolver->setEnabled(FColeccao->TemSolucao(FIndice) || FSolverAtivo);

    // The clock stands still during a replay and once the level is solved.
    TimerTempo->DefinirLigado(!FSolverAtivo && !FNivel->Resolvido());
    PintarJogo();
}

// The extras are updated first, even with the panel hidden, so that the highlights match the
// position drawn. repaint() draws before returning, where update() could merge several steps into
// one.
void TFormMain::PintarJogo() {
    ActualizarExtras();
    if (FPronto && PanelJogo->isVisible()) {
        PaintBoxJogo->repaint();
    }
}
