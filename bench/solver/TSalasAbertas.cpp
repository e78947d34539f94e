#include "TSalasAbertas.h"

#include <algorithm>
#include <cstdio>

namespace {
// A room of ALargura by AAltura floor squares inside a ring of walls: the crates
// spread evenly over its lower part, the targets packed in rows at its top, the
// keeper in the middle.
TSalaAberta Sala(int ALargura, int AAltura, int ACaixotes, int ADestinos) {
    const auto Largura = static_cast<std::size_t>(ALargura) + 2;
    TLinhasNivel Linhas(static_cast<std::size_t>(AAltura) + 2, std::string(Largura, ' '));
    for (std::string& Linha : Linhas)
        Linha.front() = Linha.back() = '#';
    Linhas.front() = Linhas.back() = std::string(Largura, '#');
    const auto Por = [&](int AX, int AY, char AC) {
        Linhas[static_cast<std::size_t>(AY) + 1][static_cast<std::size_t>(AX) + 1] = AC;
    };
    // Targets on every other square of the top rows, from the left.
    for (int I = 0; I < ADestinos; ++I) {
        const int PorFila = ALargura / 2 - 1;
        Por(2 + 2 * (I % PorFila), 1 + 2 * (I / PorFila), '.');
    }
    // Crates on a grid over the lower half, every other square at least.
    int Colunas = 1;
    while (Colunas * Colunas < ACaixotes)
        ++Colunas;
    const int Passo = std::max(2, (ALargura - 4) / Colunas);
    const int PassoY = std::max(2, (AAltura / 2 - 4) / Colunas);
    for (int I = 0; I < ACaixotes; ++I)
        Por(2 + Passo * (I % Colunas), AAltura / 2 + 2 + PassoY * (I / Colunas), '$');
    Por(ALargura / 2 + 1, AAltura / 2, '@');
    char Nome[96];
    std::snprintf(Nome, sizeof Nome, "sala %dx%d, %d caixotes, %d destinos", ALargura, AAltura,
                  ACaixotes, ADestinos);
    return {Nome, Linhas};
}
} // namespace

std::vector<TSalaAberta> SalasAbertas() {
    return {
        Sala(200, 200, 100, 100),  // more crates than the assignment takes: sums of nearest
        Sala(60, 70, 40, 40),      // the assignment, incremental, on every macro
        Sala(60, 70, 30, 300),     // more targets than crates: a whole assignment per child
        Sala(250, 250, 1000, 1000) // a thousand targets: the set-up alone is long
    };
}
