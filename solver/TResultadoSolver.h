// Outcome of one search: what was found, what it cost, and why it stopped.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

enum class TEstadoSolver : std::uint8_t {
    esResolvido,     // FSolucao holds a solution
    esSemSolucao,    // the whole reachable space was searched: the level cannot be solved
    esLimiteTempo,   // the time ran out first
    esLimiteMemoria, // the search tables reached their bound
    esLimiteNos,     // the node budget ran out
    esCancelado,     // the caller raised the cancellation flag
    // The fast mode's two searches both stopped, one at the memory bound and the
    // other at the time limit: neither reason alone tells what happened.
    esLimiteMemoriaTempo,
    esSemArrumador,      // invalid level: no keeper
    esVariosArrumadores, // invalid level: more than one keeper
    esCaixotesAMais,     // invalid level: more crates than targets
    esGrandeDemais,      // the board has more squares or targets than the search can name
    esSolucaoRecusada,   // a solution was found but fails the replay: a fault of the solver
};

struct TResultadoSolver {
    TEstadoSolver Estado = TEstadoSolver::esSemSolucao;
    // Letter code, upper case a push, lower case a walk: the solution when solved,
    // the refused answer with esSolucaoRecusada, empty otherwise.
    std::string Solucao;
    int Empurroes = 0;
    int Movimentos = 0;
    std::uint64_t Nos = 0; // positions generated and stored
    double Segundos = 0.0;
    std::size_t BytesPico = 0; // most memory held by the search tables at one time
    // The optimal mode's proofs: no solution has fewer pushes; none with as many
    // pushes has fewer moves.
    bool EmpurroesOtimos = false;
    bool MovimentosOtimos = false;
    // Pushes that the start needs at least with every crate alone on the board: the
    // cheapest assignment of crates to distinct targets by their own push distances.
    // Filled in every mode; -1 when there is no such assignment or no search.
    int LimiteInicial = -1;
    // Learned patterns shared between searches (TOpcoesSolver::PadroesPartilhados):
    // those published in the log; and by search, those taken in from the others
    // and the children they pruned. The fast mode's searches in their order: the
    // first feature-space search, the best-first one, the second feature-space
    // search; a search alone fills the first.
    std::uint64_t PadroesPublicados = 0;
    std::array<std::uint64_t, 3> PadroesImportados{};
    std::array<std::uint64_t, 3> PodadosImportados{};
};

// Short Portuguese name of a state, for reports.
const char* NomeEstado(TEstadoSolver AEstado);

// The states that say the level itself cannot be searched as given.
inline bool NivelInvalido(TEstadoSolver AEstado) {
    return AEstado == TEstadoSolver::esSemArrumador ||
           AEstado == TEstadoSolver::esVariosArrumadores ||
           AEstado == TEstadoSolver::esCaixotesAMais;
}
