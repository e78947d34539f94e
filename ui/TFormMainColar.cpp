// The clipboard: Ctrl+C copies the position in play and its history; Ctrl+V plays a pasted
// level as a loose level, apart from the collection, its progress and its records, or replays
// pasted solution letters on the level in play as the solution button does.

#include "TColagem.h"
#include "TFormMain.h"
#include "TNivelJogo.h"
#include "TTemporizador.h"
#include "TextoPosicao.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

const QString LegendaKaxo = QStringLiteral("Kaxo");

} // namespace

void TFormMain::CopiarPosicao() {
    if (FPronto && FNivel->Largura() > 0) {
        QGuiApplication::clipboard()->setText(TextoParaCopiar(*FNivel));
    }
}

void TFormMain::Colar() {
    if (!FPronto) {
        return;
    }
    const TColagem Colagem = LerColagem(QGuiApplication::clipboard()->text());
    switch (Colagem.Tipo) {
    case tcNivel:
        AbrirNivelAvulso(Colagem.Linhas);
        break;
    case tcSolucao:
        PararSolucao();
        ReproduzirSolucao(Colagem.Letras);
        break;
    case tcNenhum:
        Mensagem(Colagem.Erro, LegendaKaxo, QMessageBox::Warning, QMessageBox::Ok);
        break;
    }
    RetirarFoco();
}

// Opened like a level of the list, but with no number: nothing of it is stored, the list keeps
// its selection, and choosing any level there leaves it.
void TFormMain::AbrirNivelAvulso(const QStringList& ALinhas) {
    PararSolucao();
    FIndice = 0;
    ++FAvulso;
    FNivel->Carregar(ALinhas);
    FSegundos = 0;
    FPosGravada.clear();
    FTemGravada = false;
    FUsouSolver = false;
    ActualizarEstado();
}

void TFormMain::ConcluirNivelAvulso() {
    Mensagem(QStringLiteral("Nível colado resolvido!\n\nMovimentos: %1\nEmpurrões: %2\nTempo: %3")
                 .arg(FNivel->Movimentos())
                 .arg(FNivel->Empurroes())
                 .arg(FormatarTempo(FSegundos)),
             QStringLiteral("Parabéns"), QMessageBox::Information, QMessageBox::Ok);
}
