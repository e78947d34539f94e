// Makes a solution shorter: fewer pushes, then fewer moves, never more. It looks
// only at the positions near the solution's own (TVizinhanca), where it finds the
// fewest pushes and the fewest moves among those (TCaminhosOtimos), and starts
// again around each better solution it finds. Nearness widens step by step: more
// crates allowed elsewhere, further away, while the limits allow.
//
// A long solution is taken a stretch at a time: the position before the stretch
// becomes the start of a level of its own, whose targets are the crates after
// it; its shorter solution takes the stretch's place when the whole then still
// plays and is better.
//
// Deterministic under a node budget: the same level, solution and budget give the
// same answer on every machine.
#pragma once

#include "TDistanciasLados.h"
#include "TImpasseCurral.h"
#include "TLimitesBusca.h"
#include "TOpcoesSolver.h"
#include "TOrcamentoMemoria.h"
#include "TResultadoSolver.h"
#include "TSolucaoEmpurroes.h"
#include "TTabuleiroSolver.h"

#include <cstdint>
#include <string>
#include <vector>

class TOtimizador {
public:
    // ASolucao: a solution of the level, its letters in any case. Estado is
    // esResolvido with a solution never longer than the one given, written with
    // the shortest walks, even when a limit came first; esSemSolucao when the text
    // given does not solve the level. EmpurroesOtimos when the pushes reach a lower
    // bound of the start (LimiteInicial, or the one that knows the keeper's side);
    // MovimentosOtimos is never claimed.
    static TResultadoSolver Otimizar(const std::vector<std::string>& ALinhas,
                                     const std::string& ASolucao, const TOpcoesSolver& AOpcoes);

    // The same on a board already read, inside another search's bound and limits:
    // AEmpurroes is made shorter in place. ANos grows by the positions it made.
    TOtimizador(const TTabuleiroSolver& ATabuleiro, TOrcamentoMemoria& AOrcamento,
                TLimitesBusca& ALimites, TImpasseCurral* AImpasse, const TDistanciasLados* ALados);
    void Melhorar(std::vector<TEmpurrao>& AEmpurroes, std::uint64_t& ANos);

private:
    bool Ronda(std::vector<TEmpurrao>& AEmpurroes, int ACaixotes, int ARaio, std::uint64_t& ANos);
    bool Trechos(std::vector<TEmpurrao>& AEmpurroes, int ACaixotes, int ARaio, std::uint64_t& ANos);
    bool Trecho(std::vector<TEmpurrao>& AEmpurroes, std::size_t AInicio, std::size_t AFim,
                int ACaixotes, int ARaio, std::uint64_t& ANos);
    std::vector<std::string> NivelDoTrecho(const std::vector<TEmpurrao>& AEmpurroes,
                                           std::size_t AInicio, std::size_t AFim) const;

    const TTabuleiroSolver& FTabuleiro;
    TOrcamentoMemoria& FOrcamento;
    TLimitesBusca& FLimites;
    TImpasseCurral* FImpasse;
    const TDistanciasLados* FLados;
    bool FParado = false; // a limit ended a search: nothing more is tried
};
