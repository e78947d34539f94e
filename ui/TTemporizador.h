#pragma once

// A QTimer that behaves like a switch: switching it on while it runs keeps the period under
// way (QTimer::start would begin a new one), while a new interval on a running timer begins a
// new period at once. The clock relies on the first: opening a level resets the seconds
// without delaying the next tick.

#include <QTimer>

class TTemporizador : public QTimer {
public:
    TTemporizador(QObject* ADono, const QString& ANome, int AIntervalo);

    void DefinirLigado(bool ALigado);
    void DefinirIntervalo(int AIntervalo);
};
