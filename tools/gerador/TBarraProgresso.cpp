#include "TBarraProgresso.h"

#include <cstdio>
#include <string>

TBarraProgresso::TBarraProgresso(int ATotal)
    : FTotal(ATotal), FInicio(std::chrono::steady_clock::now()) {}

void TBarraProgresso::Mostrar(int AFeitos) {
    constexpr int Largura = 40;
    const int Cheios = FTotal > 0 ? AFeitos * Largura / FTotal : Largura;
    const std::string Barra = std::string(static_cast<std::size_t>(Cheios), '#') +
                              std::string(static_cast<std::size_t>(Largura - Cheios), '.');
    const auto Segundos =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - FInicio)
            .count();
    std::fprintf(stderr, "\r[%s] %d/%d niveis  %lldm%02llds", Barra.c_str(), AFeitos, FTotal,
                 static_cast<long long>(Segundos / 60), static_cast<long long>(Segundos % 60));
    std::fflush(stderr);
}

void TBarraProgresso::Terminar() {
    Mostrar(FTotal);
    std::fprintf(stderr, "\n");
}
