/*
 * Turns a search outcome into a short Portuguese text, one fixed string literal per state, so the
 * caller gets a pointer that it must not free and that stays valid for the whole run.
 */
#include "TResultadoSolver.h"

const char* NomeEstado(TEstadoSolver AEstado) {
    switch (AEstado) {
    case TEstadoSolver::esResolvido:
        return "resolvido";
    case TEstadoSolver::esSemSolucao:
        return "sem solução";
    case TEstadoSolver::esLimiteTempo:
        return "limite de tempo";
    case TEstadoSolver::esLimiteMemoria:
        return "limite de memória";
    case TEstadoSolver::esLimiteNos:
        return "limite de nós";
    case TEstadoSolver::esCancelado:
        return "cancelado";
    case TEstadoSolver::esLimiteMemoriaTempo:
        return "limites de memória e de tempo";
    case TEstadoSolver::esSemArrumador:
        return "nível inválido: sem arrumador";
    case TEstadoSolver::esVariosArrumadores:
        return "nível inválido: mais de um arrumador";
    case TEstadoSolver::esCaixotesAMais:
        return "nível inválido: mais caixotes que destinos";
    case TEstadoSolver::esGrandeDemais:
        return "tabuleiro grande demais";
    case TEstadoSolver::esSolucaoRecusada:
        return "solução recusada";
    }
    // Reached only by a value outside the enumeration, since every enumerator has its own case
    // above.
    return "?";
}
