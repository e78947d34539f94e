// The mouse on the board: a click walks the keeper to a square, a crate is selected by a click
// and pushed to the square of the next click, or dragged there. Walks and pushes are played as
// the arrow keys would play them, one step at each tick of TimerPassos, and a key or a click
// in the meantime plays what is left at once.

#include "PlanosJogo.h"
#include "TDesenhoKaxo.h"
#include "TFormMain.h"
#include "TNivelJogo.h"
#include "TPaintBox.h"
#include "TTemporizador.h"

#include <QMouseEvent>

namespace {

const QPoint Nenhuma(-1, -1);

} // namespace

bool TFormMain::PodeJogar() const {
    return FPronto && !FSolverAtivo && !FNivel->Resolvido();
}

QPoint TFormMain::CasaDoRato(const QMouseEvent& AEvento) const {
    return TDesenhoKaxo::CasaEm(PaintBoxJogo->width(), PaintBoxJogo->height(), FNivel.get(),
                                AEvento.position().toPoint());
}

// A press on a crate selects it at once, so that it can be dragged; what the click means is
// settled when the button comes up.
void TFormMain::PaintBoxJogoMouse(const QMouseEvent& AEvento) {
    if (!FPronto) {
        return;
    }
    if (AEvento.type() == QEvent::MouseButtonPress) {
        if (AEvento.button() == Qt::RightButton) {
            LimparSeleccao();
            MostrarMenuTabuleiro(AEvento.globalPosition().toPoint());
        } else if (AEvento.button() == Qt::LeftButton) {
            FCasaPremida = CasaDoRato(AEvento);
            FPremidoSeleccionado = FDestaques.Seleccionado == FCasaPremida;
            if (PodeJogar() && FNivel->TemCaixote(FCasaPremida.x(), FCasaPremida.y())) {
                Seleccionar(FCasaPremida);
            }
        }
        return;
    }
    if (AEvento.type() != QEvent::MouseButtonRelease || AEvento.button() != Qt::LeftButton ||
        FCasaPremida == Nenhuma) {
        return;
    }
    const QPoint Premida = FCasaPremida;
    FCasaPremida = Nenhuma;
    const QPoint Casa = CasaDoRato(AEvento);
    if (Casa == Premida) {
        CliqueNaCasa(Casa, FPremidoSeleccionado);
    } else if (FDestaques.Seleccionado == Premida) {
        EmpurrarPara(Casa);
    }
}

void TFormMain::CliqueNaCasa(QPoint ACasa, bool AJaSeleccionado) {
    if (!PodeJogar()) {
        LimparSeleccao();
    } else if (FNivel->TemCaixote(ACasa.x(), ACasa.y())) {
        // A second click on the selected crate lets it go; a click on another one selected it.
        if (AJaSeleccionado) {
            LimparSeleccao();
        }
    } else if (FDestaques.Seleccionado != Nenhuma) {
        EmpurrarPara(ACasa);
    } else {
        Caminhar(ACasa);
    }
}

void TFormMain::Seleccionar(QPoint ACaixote) {
    FDestaques.Seleccionado = ACaixote;
    PintarJogo();
}

void TFormMain::LimparSeleccao() {
    if (FDestaques.Seleccionado != Nenhuma) {
        FDestaques.Seleccionado = Nenhuma;
        PintarJogo();
    }
}

void TFormMain::Caminhar(QPoint ACasa) {
    QString Letras;
    if (PlanearCaminho(*FNivel, ACasa, Letras)) {
        IniciarPassos(Letras);
    }
}

// A square the crate cannot reach with the others standing still only lets the crate go.
void TFormMain::EmpurrarPara(QPoint ACasa) {
    const QPoint Caixote = FDestaques.Seleccionado;
    LimparSeleccao();
    QString Letras;
    if (PodeJogar() && PlanearEmpurroes(*FNivel, Caixote, ACasa, Letras)) {
        IniciarPassos(Letras);
    }
}

void TFormMain::IniciarPassos(const QString& ALetras) {
    FPassos = ALetras;
    TimerPassos->DefinirLigado(!FPassos.isEmpty());
}

// One step as an arrow key makes it, with its refresh and its solve; false when it was not
// made, or when the level it was meant for is no longer in play.
bool TFormMain::DarPasso(QChar ALetra) {
    TDirecao Direcao;
    if (!DirecaoDaLetra(ALetra, Direcao)) {
        return false;
    }
    const QString Antes = FNivel->Historico();
    const std::int32_t Indice = FIndice;
    const std::int32_t Avulso = FAvulso;
    MoverArrumador(Direcao);
    return FNivel->Historico() != Antes && FIndice == Indice && FAvulso == Avulso;
}

// The timer is off while the step is made: a solve shows its message boxes, whose own event
// loops would otherwise go on ticking.
void TFormMain::TimerPassosTimer() {
    TimerPassos->DefinirLigado(false);
    if (FPassos.isEmpty()) {
        return;
    }
    const QChar Letra = FPassos.front();
    FPassos.remove(0, 1);
    if (!DarPasso(Letra)) {
        FPassos.clear();
    }
    TimerPassos->DefinirLigado(!FPassos.isEmpty());
}

void TFormMain::TerminarPassos() {
    TimerPassos->DefinirLigado(false);
    while (!FPassos.isEmpty()) {
        const QChar Letra = FPassos.front();
        FPassos.remove(0, 1);
        if (!DarPasso(Letra)) {
            FPassos.clear();
        }
    }
}
