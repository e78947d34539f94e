/*
 * Both public methods prepare a grid, a crate list and a keeper square, and leave the rest to
 * Recortar. That one finds the box round the floor, checks the size, and copies everything into a
 * new grid with shifted indices. The level handed back is rebuilt from empty, so its solution and
 * fixed rows are blank afterwards.
 */
#include "TMontagem.h"

#include "TInundacao.h"
#include "TLimites.h"

#include <algorithm>

bool TMontagem::Montar(const TGrelha& AGrelha, const TInicio& AInicio, TAleatorio& AAleatorio,
                       TNivelGerado& ANivel) {
    std::vector<std::uint8_t> Ocupado(static_cast<std::size_t>(AGrelha.Tamanho()), 0);
    for (const int C : AInicio.FCaixotes)
        Ocupado[static_cast<std::size_t>(C)] = 1;
    TInundacao Regiao;
    // The crates bound the fill, so the square drawn below is one the keeper can walk to from
    // AInicio without a push.
    Regiao.Preencher(AGrelha, Ocupado, AInicio.FJogador);
    const auto& Celulas = Regiao.Celulas();
    const int Jogador = Celulas[static_cast<std::size_t>(
        AAleatorio.Inteiro(0, static_cast<int>(Celulas.size()) - 1))];
    return Recortar(AGrelha, AInicio.FCaixotes, Jogador, ANivel);
}

// Works on copies of the grid and crates, so AResultado may be the same object as ANivel. The
// keeper's square is passed on unchecked and must not be marked.
bool TMontagem::Murar(const TNivelGerado& ANivel, const std::vector<std::uint8_t>& AMurar,
                      TNivelGerado& AResultado) {
    TGrelha Grelha = ANivel.FGrelha;
    std::vector<int> Caixotes;
    for (const int C : ANivel.FCaixotes)
        if (!AMurar[static_cast<std::size_t>(C)])
            Caixotes.push_back(C);
    for (int I = 0; I < Grelha.Tamanho(); ++I)
        if (AMurar[static_cast<std::size_t>(I)])
            Grelha.DefinirPiso(I, pParede);
    return Recortar(Grelha, Caixotes, ANivel.FJogador, AResultado);
}

bool TMontagem::Recortar(const TGrelha& AGrelha, const std::vector<int>& ACaixotes, int AJogador,
                         TNivelGerado& ANivel) {
    // The box starts inside out, so the first free square sets all four sides.
    int X0 = AGrelha.Largura(), Y0 = AGrelha.Altura(), X1 = -1, Y1 = -1;
    for (int I = 0; I < AGrelha.Tamanho(); ++I)
        if (AGrelha.Livre(I)) {
            X0 = std::min(X0, AGrelha.Coluna(I));
            Y0 = std::min(Y0, AGrelha.Linha(I));
            X1 = std::max(X1, AGrelha.Coluna(I));
            Y1 = std::max(Y1, AGrelha.Linha(I));
        }
    // One wall all round, then more wall on both sides of a board narrower or lower than
    // the smallest level.
    int Largura = X1 - X0 + 3;
    int Altura = Y1 - Y0 + 3;
    // Floor in columns 3 to 5 gives width 5, so ExtraX is 1 and the width becomes 6. DX is then 3
    // - 1 - 0 = 2, and the floor lands in columns 1 to 3; the odd extra column goes to the right.
    const int ExtraX = std::max(0, TLimites::LarguraMinima - Largura);
    const int ExtraY = std::max(0, TLimites::AlturaMinima - Altura);
    Largura += ExtraX;
    Altura += ExtraY;
    // Refused before ANivel is touched, so the caller's level survives a false.
    if (Largura > TLimites::LarguraMaxima || Altura > TLimites::AlturaMaxima)
        return false;
    const int DX = X0 - 1 - ExtraX / 2;
    const int DY = Y0 - 1 - ExtraY / 2;
    // AGrelha and ACaixotes must not belong to ANivel, which is emptied here before they are read.
    ANivel = TNivelGerado{};
    ANivel.FGrelha = TGrelha(Largura, Altura);
    const auto Mapear = [&](int AIndice) {
        return ANivel.FGrelha.Indice(AGrelha.Coluna(AIndice) - DX, AGrelha.Linha(AIndice) - DY);
    };
    for (int I = 0; I < AGrelha.Tamanho(); ++I)
        if (AGrelha.Livre(I))
            ANivel.FGrelha.DefinirPiso(Mapear(I), AGrelha.Piso(I));
    for (const int C : ACaixotes)
        ANivel.FCaixotes.push_back(Mapear(C));
    std::sort(ANivel.FCaixotes.begin(), ANivel.FCaixotes.end());
    ANivel.FJogador = Mapear(AJogador);
    return true;
}
