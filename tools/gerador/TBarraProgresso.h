#pragma once

// A progress bar on the terminal's error stream, redrawn in place.

#include <chrono>

class TBarraProgresso {
public:
    explicit TBarraProgresso(int ATotal);
    void Mostrar(int AFeitos);
    void Terminar();

private:
    int FTotal;
    std::chrono::steady_clock::time_point FInicio;
};
