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
    }
    return "?";
}
