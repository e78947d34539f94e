/*
 * Finds the lowest total cost of pairing N rows with N columns, adding one row at a time and
 * moving earlier rows to other columns when that is cheaper. U and V hold row and column
 * potentials, which keep the reduced costs of the open columns from going negative.
 */
#include "TAtribuicao.h"

#include <algorithm>
#include <limits>

int TAtribuicao::Minima(const std::vector<int>& ACustos, int AN) {
    // Rows and columns are numbered from 1; column 0 holds the row being placed.
    const int Infinito = std::numeric_limits<int>::max() / 4;
    const auto N = static_cast<std::size_t>(AN);
    std::vector<int> U(N + 1, 0), V(N + 1, 0), Minimo(N + 1), Linha(N + 1, 0), Vinda(N + 1, 0);
    std::vector<char> Usada(N + 1);
    for (std::size_t I = 1; I <= N; ++I) {
        Linha[0] = static_cast<int>(I);
        std::size_t Coluna = 0;
        std::fill(Minimo.begin(), Minimo.end(), Infinito);
        std::fill(Usada.begin(), Usada.end(), 0);
        do {
            Usada[Coluna] = 1;
            const auto I0 = static_cast<std::size_t>(Linha[Coluna]);
            int Delta = Infinito;
            std::size_t Proxima = 0;
            for (std::size_t J = 1; J <= N; ++J) {
                if (Usada[J])
                    continue;
                // With rows {1, 2} and {1, 5}, row 2 wants column 1, which row 1 holds. Moving row
                // 1 to column 2 costs 1 more, against 4 more for row 2 going there, so the total
                // is 2 + 1 = 3.
                const int Custo = ACustos[(I0 - 1) * N + (J - 1)] - U[I0] - V[J];
                if (Custo < Minimo[J]) {
                    Minimo[J] = Custo;
                    Vinda[J] = static_cast<int>(Coluna);
                }
                if (Minimo[J] < Delta) {
                    Delta = Minimo[J];
                    Proxima = J;
                }
            }
            // Shifting both potentials by Delta keeps the pairs already made at reduced cost zero
            // and brings the next column down to zero.
            for (std::size_t J = 0; J <= N; ++J) {
                if (Usada[J]) {
                    U[static_cast<std::size_t>(Linha[J])] += Delta;
                    V[J] -= Delta;
                } else {
                    Minimo[J] -= Delta;
                }
            }
            Coluna = Proxima;
        } while (Linha[Coluna] != 0);
        // A free column was reached: walking back through Vinda, each column takes over the row of
        // the one before it, until column 0 hands over the new row.
        do {
            const auto Anterior = static_cast<std::size_t>(Vinda[Coluna]);
            Linha[Coluna] = Linha[Anterior];
            Coluna = Anterior;
        } while (Coluna != 0);
    }
    int Total = 0;
    for (std::size_t J = 1; J <= N; ++J)
        Total += ACustos[(static_cast<std::size_t>(Linha[J]) - 1) * N + (J - 1)];
    // One impossible pair already brings the sum to Impossivel or above, so the cap gives callers
    // a single value to test. With N of 0 the result is 0.
    return std::min(Total, Impossivel);
}
