// A plain replay of the letter code by the game's rules, on the solver's side,
// to check a solution without the game's own classes.
#pragma once

#include "TTabuleiroSolver.h"

#include <string>
#include <vector>

class TSimuladorSolver {
public:
    explicit TSimuladorSolver(const std::vector<std::string>& ALinhas);

    // Applies one step; false, with nothing changed, when the step cannot be made
    // (a wall, or a crate that cannot move). The letter's case is ignored.
    bool Aplicar(char ALetra);
    bool Resolvido() const;
    int Movimentos() const { return FMovimentos; }
    int Empurroes() const { return FEmpurroes; }

    // True when every letter can be made, each push is written in upper case and
    // each walk in lower case, and the level ends solved.
    static bool Verificar(const std::vector<std::string>& ALinhas, const std::string& ASolucao);

private:
    TTabuleiroSolver FTabuleiro;
    std::vector<std::uint8_t> FCaixote;
    TCasa FJogador;
    int FMovimentos = 0;
    int FEmpurroes = 0;
};
