// Small boards for the pull search's tests, and the replay of what it finds.
#pragma once

#include "NiveisTeste.h"
#include "TSimuladorSolver.h"
#include "TSolucaoEmpurroes.h"
#include "TTabuleiroSolver.h"

#include <QTest>
#include <string>
#include <vector>

// Three crates in a room, their targets at the room's edges: small enough for
// either search alone, and large enough that short slices of both meet halfway.
inline std::vector<std::string> Sala() {
    return Nivel({"#######", "#.  $ #", "# $$@ #", "#.  . #", "#######"});
}
inline std::vector<std::string> Recanto() {
    return Nivel({"########", "#. $   #", "#  #$  #", "#. $ @.#", "########"});
}
// Four crates over two pockets two squares deep, each filled from above.
inline std::vector<std::string> Bolsos() {
    return Nivel({"#########", "#@      #", "# $ $ $ #", "#  $    #", "#       #", "##.# #.##",
                  " #.# #.#", " ### ###"});
}

// The letter code of a search's pushes replays to solved by the rules, with as
// many pushes as the search made.
inline void ConfirmarEmpurroes(const std::vector<std::string>& ALinhas,
                               const TTabuleiroSolver& ATabuleiro,
                               const std::vector<TEmpurrao>& AEmpurroes) {
    const std::string Solucao = EscreverEmpurroes(ATabuleiro, AEmpurroes);
    QVERIFY(TSimuladorSolver::Verificar(ALinhas, Solucao));
    TSimuladorSolver Simulador(ALinhas);
    for (const char Letra : Solucao)
        QVERIFY(Simulador.Aplicar(Letra));
    QCOMPARE(Simulador.Empurroes(), static_cast<int>(AEmpurroes.size()));
}
