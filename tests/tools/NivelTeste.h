// A level written inline, as the generator holds it.
#pragma once

#include "TNivelGerado.h"

#include <QStringList>
#include <string>
#include <vector>

inline std::vector<std::string> Linhas(const QStringList& ALinhas) {
    std::vector<std::string> Resultado;
    for (const QString& Linha : ALinhas)
        Resultado.push_back(Linha.toStdString());
    return Resultado;
}

inline TNivelGerado Nivel(const QStringList& ALinhas) {
    return TNivelGerado::DeLinhas(Linhas(ALinhas));
}
