// kaxo-resolver --optimizar: the solutions of a file made shorter, level by level,
// each checked by the game's rules, with a line per level and a summary of what
// was gained.
#pragma once

#include "TOpcoesSolver.h"

#include <QString>
#include <QStringList>

struct TPedidoOtimizacao {
    TOpcoesSolver Opcoes;
    QString Solucoes;      // "N:LETTERS" lines, N counting the levels of all files in order
    QStringList Ficheiros; // the levels
    int Primeiro = 1;
    int Ultimo = 0; // 0: to the end
    QString Saida;  // where the solutions go, improved or not
    bool Progresso = true;
};

class TOtimizacaoSolucoes {
public:
    // The exit status: 0 when every file was read and every answer kept the rules;
    // 1 when a file could not be read or written, or a solution was refused.
    static int Executar(const TPedidoOtimizacao& APedido);
};
