// The extras of the main window around the game: their keys and the board's menu, and what
// every change of the position means for them (the hint asked for another position is
// dropped, the selection is cleared, the warning is looked at again).

#include "TAvisoPerda.h"
#include "TFormMain.h"
#include "TNivelJogo.h"
#include "TPaintBox.h"
#include "TPreferencias.h"
#include "TTemporizador.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

namespace {

// Brisk enough to follow, quick enough not to wait for.
constexpr int DemoraPasso = 20;

} // namespace

void TFormMain::CriarExtras() {
    TimerPassos = new TTemporizador(this, QStringLiteral("TimerPassos"), DemoraPasso);
    connect(TimerPassos, &QTimer::timeout, this, [this] { TimerPassosTimer(); });

    FAviso = std::make_unique<TAvisoPerda>();
    FAvisar = TPreferencias::AvisarPerdidas();
    FDica = std::make_unique<TProcuraDica>();
    connect(FDica.get(), &TProcuraDica::Respondida, this,
            [this](TProcuraDica::TResposta AResposta, const QString& ALetras) {
                DicaRespondida(AResposta, ALetras);
            });

    // Right clicks reach the board's own handler, which opens this menu; no other one is shown.
    PaintBoxJogo->setContextMenuPolicy(Qt::PreventContextMenu);
    PaintBoxJogo->DefinirAoRato([this](const QMouseEvent& AEvento) { PaintBoxJogoMouse(AEvento); });

    MenuTabuleiro = new QMenu(this);
    MenuTabuleiro->setObjectName(QStringLiteral("MenuTabuleiro"));
    connect(MenuTabuleiro->addAction(QStringLiteral("Dica (H)")), &QAction::triggered, this,
            [this] { PedirDica(); });
    connect(MenuTabuleiro->addAction(QStringLiteral("Copiar posição (Ctrl+C)")),
            &QAction::triggered, this, [this] { CopiarPosicao(); });
    connect(MenuTabuleiro->addAction(QStringLiteral("Colar nível ou solução (Ctrl+V)")),
            &QAction::triggered, this, [this] { Colar(); });
    MenuTabuleiro->addSeparator();
    AccaoAvisar = MenuTabuleiro->addAction(QStringLiteral("Avisar posições perdidas"));
    AccaoAvisar->setCheckable(true);
    connect(AccaoAvisar, &QAction::triggered, this,
            [this](bool AAvisar) { DefinirAvisar(AAvisar); });
    connect(MenuTabuleiro, &QMenu::aboutToHide, this, [this] { RetirarFoco(); });
}

void TFormMain::ActualizarExtras() {
    if (!FPronto) {
        return;
    }
    const bool OutroNivel = FIndice != FIndiceVisto || FAvulso != FAvulsoVisto;
    if (!OutroNivel && FNivel->Historico() == FHistoricoVisto) {
        return;
    }
    FIndiceVisto = FIndice;
    FAvulsoVisto = FAvulso;
    FHistoricoVisto = FNivel->Historico();
    if (OutroNivel) {
        FAviso->Preparar(*FNivel);
        FPassos.clear();
        TimerPassos->DefinirLigado(false);
    }
    CancelarDica();
    FDestaques.Seleccionado = QPoint(-1, -1);
    ExaminarPerda();
}

// The keys of the extras, after the game's own: H, Ctrl+C, Ctrl+V, the menu key, and Esc while
// there is a selection or a hint to drop. Alt is ignored, as for the game's keys.
bool TFormMain::TeclaExtra(const QKeyEvent& AEvento) {
    const bool Ctrl = AEvento.modifiers().testFlag(Qt::ControlModifier);
    switch (AEvento.key()) {
    case Qt::Key_H:
        if (Ctrl) {
            return false;
        }
        PedirDica();
        return true;
    case Qt::Key_C:
        if (!Ctrl) {
            return false;
        }
        CopiarPosicao();
        return true;
    case Qt::Key_V:
        if (!Ctrl) {
            return false;
        }
        Colar();
        return true;
    case Qt::Key_Menu:
        MostrarMenuTabuleiro(PaintBoxJogo->mapToGlobal(PaintBoxJogo->rect().center()));
        return true;
    case Qt::Key_Escape:
        if (FDestaques.Seleccionado == QPoint(-1, -1) && !FDica->Procurando()) {
            return false;
        }
        LimparSeleccao();
        CancelarDica();
        return true;
    default:
        return false;
    }
}

void TFormMain::MostrarMenuTabuleiro(QPoint APosicao) {
    AccaoAvisar->setChecked(FAvisar);
    MenuTabuleiro->popup(APosicao);
}

void TFormMain::ExaminarPerda() {
    FDestaques.Perdidos = FAvisar ? FAviso->Examinar(*FNivel) : QList<QPoint>();
}

void TFormMain::DefinirAvisar(bool AAvisar) {
    FAvisar = AAvisar;
    TPreferencias::DefinirAvisarPerdidas(AAvisar);
    if (FPronto) {
        ExaminarPerda();
        PintarJogo();
    }
}
