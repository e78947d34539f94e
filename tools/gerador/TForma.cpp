/*
 * Reduces a level's rows to one text that can be compared for equality. The rows are cut to their
 * open box, then turned and mirrored through eight positions, and the smallest joined text is
 * kept.
 */
#include "TForma.h"

#include <algorithm>

namespace {

std::vector<std::string> Recortar(const std::vector<std::string>& ALinhas) {
    // With no open square these bounds stay crossed, the loops below do not run and the result is
    // empty.
    int X0 = 1 << 20, Y0 = 1 << 20, X1 = -1, Y1 = -1;
    for (int Y = 0; Y < static_cast<int>(ALinhas.size()); ++Y)
        for (int X = 0; X < static_cast<int>(ALinhas[static_cast<std::size_t>(Y)].size()); ++X)
            if (ALinhas[static_cast<std::size_t>(Y)][static_cast<std::size_t>(X)] != '#') {
                X0 = std::min(X0, X);
                Y0 = std::min(Y0, Y);
                X1 = std::max(X1, X);
                Y1 = std::max(Y1, Y);
            }
    std::vector<std::string> Resultado;
    for (int Y = Y0; Y <= Y1; ++Y) {
        std::string Linha;
        for (int X = X0; X <= X1; ++X) {
            const auto& Origem = ALinhas[static_cast<std::size_t>(Y)];
            // Short rows are filled with wall, giving the equal lengths that Rodar relies on.
            Linha.push_back(
                X < static_cast<int>(Origem.size()) ? Origem[static_cast<std::size_t>(X)] : '#');
        }
        Resultado.push_back(Linha);
    }
    return Resultado;
}

std::vector<std::string> Rodar(const std::vector<std::string>& ALinhas) {
    if (ALinhas.empty())
        return ALinhas;
    const std::size_t Altura = ALinhas.size();
    const std::size_t Largura = ALinhas[0].size();
    // A clockwise quarter turn, so width and height swap: rows "ab", "cd" become "ca", "db".
    std::vector<std::string> Resultado(Largura, std::string(Altura, '#'));
    for (std::size_t Y = 0; Y < Altura; ++Y)
        for (std::size_t X = 0; X < Largura; ++X)
            Resultado[X][Altura - 1 - Y] = ALinhas[Y][X];
    return Resultado;
}

std::string Juntar(const std::vector<std::string>& ALinhas) {
    std::string Texto;
    // The bar keeps the row breaks: "ab", "cd" gives "ab|cd|", not the "abcd|" of a single row.
    for (const auto& Linha : ALinhas)
        Texto += Linha + "|";
    return Texto;
}

} // namespace

std::string TForma::Canonica(const std::vector<std::string>& ALinhas) {
    std::vector<std::string> Atual = Recortar(ALinhas);
    std::string Menor = Juntar(Atual);
    // Four turns bring the rows back to where they began, so the mirroring starts the second pass
    // from the plain mirror image.
    for (int Espelho = 0; Espelho < 2; ++Espelho) {
        for (int Volta = 0; Volta < 4; ++Volta) {
            Menor = std::min(Menor, Juntar(Atual));
            Atual = Rodar(Atual);
        }
        for (auto& Linha : Atual)
            std::reverse(Linha.begin(), Linha.end());
    }
    return Menor;
}
