/*
 * Joins the opening and the solver's steps into one answer for a level. Resolver plays the opening
 * in the game, hands the position it leaves to the solver function, puts the recorded opening in
 * front of the steps found and replays the whole from the original lines. Nome and Falha then read
 * the outcome; in the name, a refused opening outranks the solver's state.
 */
#include "TResolucaoNivel.h"

#include "TSolucaoEmpurroes.h"
#include "TSolver.h"
#include "TVerificadorJogo.h"

const char* TRespostaNivel::Nome() const {
    return AberturaRecusada ? "abertura recusada" : NomeEstado(Resultado.Estado);
}

bool TRespostaNivel::Falha() const {
    return AberturaRecusada || Resultado.Estado == TEstadoSolver::esSolucaoRecusada;
}

TRespostaNivel TResolucaoNivel::Resolver(const std::vector<std::string>& ALinhas,
                                         const std::string& AInicio, const TOpcoesSolver& AOpcoes,
                                         const TFuncaoSolver& ASolver) {
    TRespostaNivel Resposta;
    std::vector<std::string> Posicao = ALinhas;
    std::string Inicio;
    if (!AInicio.empty()) {
        // The position after the opening is written with one keeper, wherever the
        // game put it: a level invalid as given must be named before that.
        if (TSolver::Recusado(ALinhas, Resposta.Resultado.Estado))
            return Resposta;
        if (!TVerificadorJogo::PosicaoApos(ALinhas, AInicio, Posicao, Inicio)) {
            Resposta.AberturaRecusada = true;
            return Resposta;
        }
    }
    Resposta.Resultado = ASolver(Posicao, AOpcoes);
    TResultadoSolver& R = Resposta.Resultado;
    if (R.Estado != TEstadoSolver::esResolvido)
        return Resposta;
    // The solver started after the opening, so its steps and counts lack it; both counts are taken
    // again from the joined letters.
    R.Solucao = Inicio + R.Solucao;
    R.Movimentos = static_cast<int>(R.Solucao.size());
    R.Empurroes = ContarEmpurroes(R.Solucao);
    if (!TVerificadorJogo::Aceita(ALinhas, R.Solucao))
        R.Estado = TEstadoSolver::esSolucaoRecusada;
    return Resposta;
}
