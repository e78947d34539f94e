// Plans for the mouse: the keeper's shortest walk to a square, and the pushes that
// carry one crate to a square while every other crate stands still, in the letter
// code (lower case a walk, upper case a push), ready to be played step by step.
#pragma once

#include "TPontoNivel.h"
#include "TTabuleiroSolver.h"

#include <cstdint>
#include <string>
#include <vector>

class TPlaneador {
public:
    // The position to plan from, as level lines.
    explicit TPlaneador(const std::vector<std::string>& ALinhas);

    // The shortest walk to APara around walls and crates; false when the keeper
    // cannot get there. Standing there already is an empty walk.
    bool Caminhar(TPontoNivel APara, std::string& ALetras) const;

    // The fewest pushes, and among those the fewest steps, that take the crate on
    // ADe to APara; false when there is no crate on ADe, when it stands on APara
    // already, or when it cannot get there without moving another crate.
    bool Empurrar(TPontoNivel ADe, TPontoNivel APara, std::string& ALetras) const;

private:
    bool Casa(TPontoNivel APonto, TCasa& ACasa) const;
    bool Livre(TCasa ACasa) const { return !FTabuleiro.Parede(ACasa) && !FOcupada[ACasa]; }
    // Steps from ADe to every square the keeper can reach; -1 where it cannot.
    void Distancias(TCasa ADe, std::vector<int>& ADistancia) const;
    std::string Caminho(const std::vector<int>& ADistancia, TCasa ADe, TCasa APara) const;

    TTabuleiroSolver FTabuleiro;
    // Marks every crate; Empurrar lifts the crate it moves for the time of its plan.
    mutable std::vector<std::uint8_t> FOcupada;
    TCasa FJogador = 0;
};
