// The solution replay of the main window: the stored solution played back one step per tick
// of TimerSolver, at the delay chosen in the speed list.

#include "TColeccaoNiveis.h"
#include "TFormMain.h"
#include "TNivelJogo.h"
#include "TProgresso.h"
#include "TTemporizador.h"

#include <QComboBox>
#include <QPushButton>

void TFormMain::BitBtnSolverClick() {
    if (FSolverAtivo) {
        PararSolucao();
    } else {
        IniciarSolucao();
    }
    RetirarFoco();
}

void TFormMain::IniciarSolucao() {
    ReproduzirSolucao(FColeccao->Solucao(FIndice));
}

// The stored solution, or letters pasted by the player, played from the level's start.
void TFormMain::ReproduzirSolucao(const QString& ALetras) {
    FSolucao = ALetras;
    if (FSolucao.isEmpty()) {
        return;
    }
    FNivel->Reiniciar();
    FUsouSolver = true;
    FSolverAtivo = true;
    FPasso = 1;
    BitBtnSolver->setText(QStringLiteral("Parar"));
    TimerSolver->DefinirIntervalo(DemoraEscolhida());
    TimerSolver->DefinirLigado(true);
    ActualizarEstado();
}

void TFormMain::TimerSolverTimer() {
    if (!FSolverAtivo || FPasso > FSolucao.size()) {
        PararSolucao();
        return;
    }
    FNivel->AplicarLetra(FSolucao.at(FPasso - 1));
    ++FPasso;
    if (FNivel->Resolvido() || FPasso > FSolucao.size()) {
        PararSolucao();
        return;
    }
    MostrarContadores();
    PintarJogo();
}

void TFormMain::PararSolucao() {
    TimerSolver->DefinirLigado(false);
    if (!FSolverAtivo) {
        return;
    }
    FSolverAtivo = false;
    BitBtnSolver->setText(FLegendaSolver);
    if (FPronto) {
        ActualizarEstado();
    }
}

void TFormMain::ComboBoxVelocidadeChange() {
    TimerSolver->DefinirIntervalo(DemoraEscolhida());
    if (FPronto) {
        FProgresso->DefinirDemora(DemoraEscolhida());
        FProgresso->Gravar();
    }
    RetirarFoco();
}
