// Replays a solver answer through the game's own rules engine.
#pragma once

#include "TNivelJogo.h"

#include <string>
#include <vector>

// True when the game makes every step, records pushes and walks in the case they
// are written, and ends with the level solved.
inline bool JogoAceita(const std::vector<std::string>& ALinhas, const std::string& ASolucao) {
    QStringList Linhas;
    for (const std::string& Linha : ALinhas)
        Linhas << QString::fromStdString(Linha);
    TNivelJogo Nivel;
    Nivel.Carregar(Linhas);
    for (const char Letra : ASolucao) {
        if (!Nivel.AplicarLetra(QChar::fromLatin1(Letra)))
            return false;
    }
    return Nivel.Resolvido() && Nivel.Historico() == QString::fromStdString(ASolucao);
}
