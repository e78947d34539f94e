/*
 * Replays a solution letter by letter on a board of its own and judges whether it solves the
 * level. The constructor places crates and keeper from the text lines, each step then moves them
 * or is refused, and the final test compares crates with targets. Verificar runs that chain on a
 * fresh simulator and stops at the first letter that fails.
 */
#include "TSimuladorSolver.h"

#include <cctype>

namespace {
// The numbers index Deslocamento, so their order must stay the board's own.
int DirecaoDe(char ALetra) {
    switch (std::toupper(static_cast<unsigned char>(ALetra))) {
    case 'U':
        return 0;
    case 'D':
        return 1;
    case 'L':
        return 2;
    case 'R':
        return 3;
    default:
        return -1;
    }
}
} // namespace

TSimuladorSolver::TSimuladorSolver(const std::vector<std::string>& ALinhas) {
    FTabuleiro.Ler(ALinhas); // walls and targets are all a replay needs
    FCaixote.assign(FTabuleiro.NumCasas(), 0);
    for (const TCasa Casa : FTabuleiro.CaixotesIniciais())
        FCaixote[Casa] = 1;
    FJogador = FTabuleiro.JogadorInicial();
}

bool TSimuladorSolver::Aplicar(char ALetra) {
    const int Direcao = DirecaoDe(ALetra);
    if (Direcao < 0)
        return false;
    const TCasa Passo = FTabuleiro.Deslocamento(Direcao);
    const TCasa Para = FJogador + Passo;
    if (FTabuleiro.Parede(Para))
        return false;
    if (FCaixote[Para]) {
        const TCasa Alem = Para + Passo;
        // Each refusal comes before the first write, so a blocked push leaves crates, keeper and
        // counters as they were.
        if (FTabuleiro.Parede(Alem) || FCaixote[Alem])
            return false;
        FCaixote[Para] = 0;
        FCaixote[Alem] = 1;
        ++FEmpurroes;
    }
    FJogador = Para;
    ++FMovimentos;
    return true;
}

bool TSimuladorSolver::Resolvido() const {
    const auto& Caixotes = FTabuleiro.CaixotesIniciais();
    if (Caixotes.empty())
        return false;
    for (TCasa Casa = 0; Casa < FTabuleiro.NumCasas(); ++Casa) {
        if (FCaixote[Casa] && !FTabuleiro.Destino(Casa))
            return false;
    }
    return true;
}

bool TSimuladorSolver::Verificar(const std::vector<std::string>& ALinhas,
                                 const std::string& ASolucao) {
    TSimuladorSolver Simulador(ALinhas);
    for (const char Letra : ASolucao) {
        const int Antes = Simulador.Empurroes();
        if (!Simulador.Aplicar(Letra))
            return false;
        // Only the counter tells a push from a walk: an 'r' that moves a crate fails here, and so
        // does an 'R' onto a free square.
        const bool Empurrou = Simulador.Empurroes() != Antes;
        if (Empurrou != (std::isupper(static_cast<unsigned char>(Letra)) != 0))
            return false;
    }
    return Simulador.Resolvido();
}
