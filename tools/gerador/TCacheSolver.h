#pragma once

// What the solver answered for each level it was asked about while one place of the
// collection was made, kept on disk as it comes: a run that stops loses nothing, and the
// next run asks the same questions again (the generator is deterministic) and reads the
// answers back instead of searching. One file per place, one line per answer.

#include "TOpcoesSolver.h"
#include "TResultadoSolver.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TCacheSolver {
public:
    // An empty APasta keeps answers in memory only.
    TCacheSolver(const std::string& APasta, int ALugar);

    // The answer for these level rows, mode and budget: from the file when it was asked
    // before, else from the solver, under the budget alone and never a clock.
    TResultadoSolver Resolver(const std::vector<std::string>& ALinhas, TModoSolver AModo,
                              std::uint64_t ANos, std::size_t ABytes);

    // The optimizer's shorter solution of ASolucao, under the same rules.
    TResultadoSolver Otimizar(const std::vector<std::string>& ALinhas, const std::string& ASolucao,
                              std::uint64_t ANos, std::size_t ABytes);

    int Perguntas() const { return FPerguntas; }
    int Lidas() const { return FLidas; }
    // Seconds spent searching, by mode (and the optimizer last), in this run.
    double Segundos(TModoSolver AModo) const { return FSegundos[static_cast<int>(AModo)]; }
    double SegundosOtimizador() const { return FSegundos[4]; }

private:
    static std::uint64_t Chave(const std::vector<std::string>& ALinhas, int APergunta,
                               std::uint64_t ANos, const std::string& ASolucao);
    void Ler();
    void Guardar(std::uint64_t AChave, const TResultadoSolver& AResultado);

    std::string FCaminho;
    std::map<std::uint64_t, TResultadoSolver> FRespostas;
    int FPerguntas = 0;
    int FLidas = 0;
    double FSegundos[5] = {};
};
