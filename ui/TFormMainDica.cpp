// The hint: the solver looks for a solution from the position in play on a thread of its own
// while the window goes on (clock, undo, repaints), with a busy cursor; its answer is the
// next push, made as a mouse push is, or a message. Using it marks the visit like watching
// the solution: a solve on it does not count.

#include "TFormMain.h"
#include "TNivelJogo.h"

namespace {

const QString LegendaKaxo = QStringLiteral("Kaxo");

} // namespace

void TFormMain::PedirDica() {
    if (!PodeJogar() || FNivel->NumCaixotes() == 0 || FDica->Procurando()) {
        return;
    }
    LimparSeleccao();
    FDica->Procurar(*FNivel);
    setCursor(Qt::BusyCursor);
}

void TFormMain::CancelarDica() {
    if (FDica->Procurando()) {
        FDica->Cancelar();
        unsetCursor();
    }
}

// Every move cancels the search, so an answer that arrives is about the position in play.
void TFormMain::DicaRespondida(TProcuraDica::TResposta AResposta, const QString& ALetras) {
    unsetCursor();
    switch (AResposta) {
    case TProcuraDica::rdEmpurrao:
        if (PodeJogar() && !ALetras.isEmpty()) {
            FUsouSolver = true;
            IniciarPassos(ALetras);
        }
        break;
    case TProcuraDica::rdPerdida:
        Mensagem(QStringLiteral("Esta posição já não tem solução. Desfaça alguns movimentos."),
                 LegendaKaxo, QMessageBox::Information, QMessageBox::Ok);
        break;
    case TProcuraDica::rdLimite:
        Mensagem(QStringLiteral("Não encontrei uma solução a tempo."), LegendaKaxo,
                 QMessageBox::Information, QMessageBox::Ok);
        break;
    }
}
