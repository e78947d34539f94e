#pragma once

// A progress bar on the terminal's error stream, redrawn in place, with the time spent and an
// estimate of the time left from the share of the work done (the later places cost more).

#include <chrono>

class TBarraProgresso {
public:
    explicit TBarraProgresso(int ATotal);
    // AFraccao: the share of the work done, 0 to 1.
    void Mostrar(int AFeitos, double AFraccao);
    void Terminar();

private:
    int FTotal;
    std::chrono::steady_clock::time_point FInicio;
    std::chrono::steady_clock::time_point FUltima;
};
