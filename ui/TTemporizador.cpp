#include "TTemporizador.h"

TTemporizador::TTemporizador(QObject* ADono, const QString& ANome, int AIntervalo) : QTimer(ADono) {
    setObjectName(ANome);
    setInterval(AIntervalo);
}

void TTemporizador::DefinirLigado(bool ALigado) {
    if (!ALigado) {
        stop();
    } else if (!isActive()) {
        start();
    }
}

void TTemporizador::DefinirIntervalo(int AIntervalo) {
    if (AIntervalo == interval()) {
        return;
    }
    // On a running timer this also restarts the period, which is what a new speed should do.
    setInterval(AIntervalo);
}
