#pragma once

// Collections side by side: every level analysed (TAnaliseNivel) on a few threads, then one
// Markdown table with a column per set, the rank correlation of level number with effort,
// and the effort of every level as a tab-separated list for the difficulty curve.

#include "TAnaliseNivel.h"

#include <string>
#include <vector>

struct TConjuntoAnalisado {
    std::string FNome;
    std::vector<TAnaliseNivel> FNiveis; // level N is entry N - 1
    int FSemSolucao = 0;                // levels without a stored solution
    bool FProvas = false;               // the optimal mode was asked for proofs
};

class TRelatorioColeccao {
public:
    // False when a file cannot be read. AAmostra: the levels to analyse (numbers from 1),
    // all when empty; the figures then speak of those levels alone.
    static bool Analisar(const std::string& ANome, const std::string& ACaminhoNiveis,
                         const std::string& ACaminhoSolucoes, const TOrcamentosAnalise& AOrc,
                         int ALinhas, TConjuntoAnalisado& AConjunto,
                         const std::vector<int>& AAmostra = {});
    // The level number (from 1) of pick AK of AAmostra spread evenly over ANiveis levels.
    static int Espalhado(int AK, int AAmostra, int ANiveis);
    static std::string Tabela(const std::vector<TConjuntoAnalisado>& AConjuntos,
                              const TOrcamentosAnalise& AOrc);
    // Spearman's rank correlation of the level number with the effort, over AAmostra levels
    // spread evenly from the first to the last (those analysed); a level not solved counts as
    // the budget.
    static double Correlacao(const TConjuntoAnalisado& AConjunto, int AAmostra);
    // "level crates effort solved" per line.
    static std::string Curva(const TConjuntoAnalisado& AConjunto);
};
