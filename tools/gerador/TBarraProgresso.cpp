/*
 * Draws a one-line progress bar on stderr with the elapsed time and an estimate of the rest;
 * Mostrar redraws it and Terminar closes the line.
 */
#include "TBarraProgresso.h"

#include <cstdio>
#include <string>

namespace {

std::string Duracao(long long ASegundos) {
    char Texto[32];
    // 3725 seconds come out as 1h02m05s.
    std::snprintf(Texto, sizeof Texto, "%lldh%02lldm%02llds", ASegundos / 3600, ASegundos / 60 % 60,
                  ASegundos % 60);
    return Texto;
}

} // namespace

TBarraProgresso::TBarraProgresso(int ATotal)
    : FTotal(ATotal), FInicio(std::chrono::steady_clock::now()) {}

void TBarraProgresso::Mostrar(int AFeitos, double AFraccao) {
    // Redrawn at most once a second, so that a log of the run stays short.
    const auto Agora = std::chrono::steady_clock::now();
    // The last state is exempt from the limit, so the finished bar is drawn even right after
    // another update.
    if (AFeitos < FTotal && Agora - FUltima < std::chrono::seconds(1))
        return;
    FUltima = Agora;
    constexpr int Largura = 30;
    // 45 of 120 gives 11 marks and 19 dots. AFeitos must stay within 0..FTotal, or one of the two
    // lengths turns negative; a total of 0 shows a full bar.
    const int Cheios = FTotal > 0 ? AFeitos * Largura / FTotal : Largura;
    const std::string Barra = std::string(static_cast<std::size_t>(Cheios), '#') +
                              std::string(static_cast<std::size_t>(Largura - Cheios), '.');
    const auto Segundos =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - FInicio)
            .count();
    // Assumes the rest goes at the same pace: 60 seconds for a share of 0.25 leaves 180. At 0
    // there is nothing to divide by, hence the question mark.
    const std::string Falta =
        AFraccao > 0 ? Duracao(static_cast<long long>(Segundos * (1 - AFraccao) / AFraccao)) : "?";
    // The carriage return overwrites the previous bar, and the trailing spaces cover what a
    // slightly longer text left behind.
    std::fprintf(stderr, "\r[%s] %d/%d lugares  %s  faltam ~%s   ", Barra.c_str(), AFeitos, FTotal,
                 Duracao(Segundos).c_str(), Falta.c_str());
    std::fflush(stderr);
}

void TBarraProgresso::Terminar() {
    Mostrar(FTotal, 1.0);
    std::fprintf(stderr, "\n");
}
