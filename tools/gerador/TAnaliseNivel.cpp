/*
 * Gathers the figures of one level from two independent sources: a replay of the stored solution,
 * and fresh runs of the solver on the level's rows. The floor flooded from the keeper's square
 * serves both the shape and the count of untouched squares. A solution that fails the replay
 * leaves its figures at zero, but the solver runs all the same.
 */
#include "TAnaliseNivel.h"

#include "TAvaliador.h"
#include "TInundacao.h"
#include "TNivelGerado.h"
#include "TSolver.h"

namespace {

TResultadoSolver Resolver(const std::vector<std::string>& ALinhas, TModoSolver AModo,
                          std::uint64_t ANos, std::size_t ABytes) {
    TOpcoesSolver Opcoes;
    Opcoes.Modo = AModo;
    // Nodes and bytes bound the run, not seconds, so the figures do not hang on the machine's
    // speed.
    Opcoes.MaxSegundos = 0;
    Opcoes.MaxNos = ANos;
    Opcoes.MaxBytes = ABytes;
    Opcoes.PontosQuentes = false; // the search the collection was made with
    return TSolver::Resolver(ALinhas, Opcoes);
}

} // namespace

TAnaliseNivel TAnaliseNivel::Analisar(const std::vector<std::string>& ALinhas,
                                      const std::string& ASolucao, const TOrcamentosAnalise& AOrc) {
    TAnaliseNivel A;
    A.FAnalisado = true;
    const TNivelGerado Nivel = TNivelGerado::DeLinhas(ALinhas);
    A.FCaixotes = static_cast<int>(Nivel.FCaixotes.size());
    // The floor is what the keeper can walk on: sets drawn by hand leave the outside of
    // their walls as spaces.
    const std::vector<std::uint8_t> Nenhum(static_cast<std::size_t>(Nivel.FGrelha.Tamanho()), 0);
    TInundacao Regiao;
    Regiao.Preencher(Nivel.FGrelha, Nenhum, Nivel.FJogador);
    std::vector<std::uint8_t> Chao = Nenhum;
    for (const int C : Regiao.Celulas())
        Chao[static_cast<std::size_t>(C)] = 1;
    A.FForma = TMedidasForma::Medir(Nivel.FGrelha, Chao);

    std::string Letras = ASolucao;
    for (char& C : Letras)
        if (C >= 'a' && C <= 'z')
            C = static_cast<char>(C - 32);
    TMedida Medida;
    A.FValida = !Letras.empty() && TAvaliador::Analisar(Nivel, Letras, Medida);
    if (A.FValida) {
        A.FEmpurroes = Medida.FEmpurroes;
        A.FMovimentos = Medida.FMovimentos;
        A.FParados = Medida.FParados;
        // Squares outside the walls are not floor, touched or not.
        for (std::size_t I = 0; I < Chao.size(); ++I)
            A.FIntocados += Chao[I] && !Medida.FTocados[I] ? 1 : 0;
    }
    const TResultadoSolver Esforco =
        Resolver(ALinhas, TModoSolver::msCaracteristicas, AOrc.FEsforco, AOrc.FBytes);
    A.FResolvido = Esforco.Estado == TEstadoSolver::esResolvido;
    // Filled in whether or not the level was solved: without FResolvido it is what the search
    // spent, not what the level needs.
    A.FEsforco = Esforco.Nos;
    A.FLimite = Esforco.LimiteInicial;
    if (AOrc.FOtimo > 0) {
        const TResultadoSolver Prova =
            Resolver(ALinhas, TModoSolver::msOtimo, AOrc.FOtimo, AOrc.FBytes);
        A.FProvado = Prova.Estado == TEstadoSolver::esResolvido && Prova.EmpurroesOtimos;
        // Copied even when no proof came, so it counts as the fewest pushes only together with
        // FProvado.
        A.FEmpurroesOtimos = Prova.Empurroes;
    }
    return A;
}
