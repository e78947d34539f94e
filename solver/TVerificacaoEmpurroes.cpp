/*
 * Rebuilds the start as level text from the padded board, then has the simulator judge the
 * written-out pushes against that text.
 */
#include "TVerificacaoEmpurroes.h"

#include "TSimuladorSolver.h"

std::vector<std::string> LinhasInicio(const TTabuleiroSolver& ATabuleiro) {
    std::vector<std::string> Linhas(
        static_cast<std::size_t>(ATabuleiro.Altura() - 2),
        std::string(static_cast<std::size_t>(ATabuleiro.Largura() - 2), ' '));
    for (TCasa Casa = 0; Casa < ATabuleiro.NumCasas(); ++Casa) {
        const int X = ATabuleiro.Coluna(Casa);
        const int Y = ATabuleiro.Linha(Casa);
        // Drops the wall ring: a board 8 wide gives columns -1 to 6, while the text holds 0 to 5.
        if (X < 0 || Y < 0 || X >= ATabuleiro.Largura() - 2 || Y >= ATabuleiro.Altura() - 2)
            continue;
        // Floor that Preparar walled off comes out as '#'.
        Linhas[Y][X] = ATabuleiro.Parede(Casa) ? '#' : ATabuleiro.Destino(Casa) ? '.' : ' ';
    }
    for (const TCasa Casa : ATabuleiro.CaixotesIniciais()) {
        char& C = Linhas[ATabuleiro.Linha(Casa)][ATabuleiro.Coluna(Casa)];
        // Targets must be drawn by now, since a '.' underneath decides the character.
        C = C == '.' ? '*' : '$';
    }
    const TCasa Jogador = ATabuleiro.JogadorInicial();
    char& C = Linhas[ATabuleiro.Linha(Jogador)][ATabuleiro.Coluna(Jogador)];
    C = C == '.' ? '+' : '@';
    return Linhas;
}

bool EmpurroesResolvem(const TTabuleiroSolver& ATabuleiro,
                       const std::vector<TEmpurrao>& AEmpurroes) {
    // Only a negative count ends here; zero still goes to the replay.
    if (MovimentosEmpurroes(ATabuleiro, AEmpurroes) < 0)
        return false;
    return TSimuladorSolver::Verificar(LinhasInicio(ATabuleiro),
                                       EscreverEmpurroes(ATabuleiro, AEmpurroes));
}
