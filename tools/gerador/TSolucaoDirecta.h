#pragma once

// Turns a list of pushes into the letters of a solution: before each push the keeper takes
// a shortest walk to the square behind the crate. It also notes every square the keeper
// could have stood on at some moment, so that floor he can never reach can become wall.

#include "TEmpurrao.h"
#include "TGrelha.h"
#include "TInundacao.h"

#include <cstdint>
#include <string>
#include <vector>

class TSolucaoDirecta {
public:
    // False when a push cannot be made where it stands in the list.
    bool Construir(const TGrelha& AGrelha, const std::vector<int>& ACaixotes, int AJogador,
                   const std::vector<TEmpurrao>& AEmpurroes);

    const std::string& Letras() const { return FLetras; }
    // One byte per square: non-zero where the keeper could stand at some moment.
    const std::vector<std::uint8_t>& Alcancaveis() const { return FAlcancaveis; }

private:
    void Marcar(const TInundacao& AInundacao);

    std::string FLetras;
    std::vector<std::uint8_t> FAlcancaveis;
    TInundacao FInundacao;
};
