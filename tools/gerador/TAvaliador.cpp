/*
 * Judges a level by searching it and by replaying solutions. MedirEsforco runs the feature-space
 * search and fills the effort, the bound and, if solved, a first solution. Completar takes that
 * same measure, looks for a better solution through FCache and hands the winner to Analisar.
 * Analisar needs no solver: it moves the keeper letter by letter on a board of numbered crates, so
 * the figures it writes come from the moves themselves.
 */
#include "TAvaliador.h"

#include <algorithm>

namespace {

std::string Maiusculas(std::string ALetras) {
    for (char& C : ALetras)
        if (C >= 'a' && C <= 'z')
            C = static_cast<char>(C - 32);
    return ALetras;
}

} // namespace

TMedida TAvaliador::MedirEsforco(const TNivelGerado& ANivel, std::uint64_t AOrcamento) const {
    TMedida Medida;
    // The caller's budget can only lower the fixed one: with FEsforco at 1,000,000, a request for
    // 50,000 is used as it is, 5,000,000 is cut to 1,000,000, and 0 means the full amount.
    const std::uint64_t Orcamento =
        AOrcamento > 0 ? std::min(AOrcamento, FOrcamentos.FEsforco) : FOrcamentos.FEsforco;
    const TResultadoSolver R = FCache.Resolver(ANivel.Linhas(), TModoSolver::msCaracteristicas,
                                               Orcamento, FOrcamentos.FBytes);
    // When the budget runs out, the node count and the bound are still filled in, but FSolucao
    // stays empty, which Completar later tests.
    Medida.FResolvido = R.Estado == TEstadoSolver::esResolvido;
    Medida.FEsforco = R.Nos;
    Medida.FLimite = R.LimiteInicial;
    if (Medida.FResolvido) {
        Medida.FSolucao = Maiusculas(R.Solucao);
        Medida.FEmpurroes = R.Empurroes;
        Medida.FMovimentos = R.Movimentos;
    }
    return Medida;
}

bool TAvaliador::Completar(const TNivelGerado& ANivel, TMedida& AMedida) const {
    const auto Linhas = ANivel.Linhas();
    // Every crate going home alone already solves it: no proof can find fewer pushes.
    const bool SemFolga = AMedida.FResolvido && AMedida.FEmpurroes == AMedida.FLimite;
    if (SemFolga)
        return false;
    // A proved result replaces the first solution and its flags tell what was proved. The fallback
    // below needs a solution to start from and leaves FMovimentosOtimos as it was.
    const TResultadoSolver R =
        FCache.Resolver(Linhas, TModoSolver::msOtimo, FOrcamentos.FOtimo, FOrcamentos.FBytes);
    if (R.Estado == TEstadoSolver::esResolvido) {
        AMedida.FSolucao = Maiusculas(R.Solucao);
        AMedida.FEmpurroesOtimos = R.EmpurroesOtimos;
        AMedida.FMovimentosOtimos = R.MovimentosOtimos;
    } else if (!AMedida.FSolucao.empty()) {
        // No proof within the budget: the feature-space search's solution, as short as the
        // optimizer can make it.
        const TResultadoSolver Curta =
            FCache.Otimizar(Linhas, AMedida.FSolucao, FOrcamentos.FOtimizador, FOrcamentos.FBytes);
        if (Curta.Estado == TEstadoSolver::esResolvido) {
            AMedida.FSolucao = Maiusculas(Curta.Solucao);
            AMedida.FEmpurroesOtimos = Curta.EmpurroesOtimos;
        }
    }
    // Neither search produced anything to replay.
    if (AMedida.FSolucao.empty())
        return false;
    // The replay recounts pushes and moves, so they describe the solution now stored and not the
    // first one. Its letters are passed by reference to the very field Analisar later assigns, so
    // Analisar must not clear FSolucao before reading them.
    return Analisar(ANivel, AMedida.FSolucao, AMedida);
}

bool TAvaliador::Analisar(const TNivelGerado& ANivel, const std::string& ALetras,
                          TMedida& AMedida) {
    const TGrelha& Grelha = ANivel.FGrelha;
    // Each square holds the number of the crate on it, plus one; crates keep their numbers.
    std::vector<int> Caixote(static_cast<std::size_t>(Grelha.Tamanho()), 0);
    // The plus one keeps 0 free to mean an empty square; the number travels with the crate, so
    // Movido can tell which crates were pushed.
    for (std::size_t K = 0; K < ANivel.FCaixotes.size(); ++K)
        Caixote[static_cast<std::size_t>(ANivel.FCaixotes[K])] = static_cast<int>(K) + 1;
    std::vector<std::uint8_t> Movido(ANivel.FCaixotes.size(), 0);
    AMedida.FTocados.assign(static_cast<std::size_t>(Grelha.Tamanho()), 0);
    // The starting squares of crates and keeper count as touched even if nothing moves.
    for (const int C : ANivel.FCaixotes)
        AMedida.FTocados[static_cast<std::size_t>(C)] = 1;
    int Jogador = ANivel.FJogador;
    AMedida.FTocados[static_cast<std::size_t>(Jogador)] = 1;
    AMedida.FEmpurroes = 0;
    for (const char Letra : ALetras) {
        const char* Achada = std::find(LetrasGrelha, LetrasGrelha + 4, Letra);
        if (Achada == LetrasGrelha + 4)
            return false;
        // The letter's place in LetrasGrelha is the direction number that Passo turns into a
        // square offset.
        const int D = static_cast<int>(Achada - LetrasGrelha);
        const int Seguinte = Jogador + Grelha.Passo(D);
        if (!Grelha.Livre(Seguinte))
            return false;
        // A crate ahead makes the step a push, allowed only if the square beyond has neither wall
        // nor crate. With a step of 1 and the keeper on 11, a crate on 12 goes to 13 and the
        // keeper to 12.
        if (const int Numero = Caixote[static_cast<std::size_t>(Seguinte)]; Numero > 0) {
            const int Alem = Seguinte + Grelha.Passo(D);
            if (!Grelha.Livre(Alem) || Caixote[static_cast<std::size_t>(Alem)] > 0)
                return false;
            Caixote[static_cast<std::size_t>(Seguinte)] = 0;
            Caixote[static_cast<std::size_t>(Alem)] = Numero;
            Movido[static_cast<std::size_t>(Numero - 1)] = 1;
            AMedida.FTocados[static_cast<std::size_t>(Alem)] = 1;
            ++AMedida.FEmpurroes;
        }
        Jogador = Seguinte;
        AMedida.FTocados[static_cast<std::size_t>(Jogador)] = 1;
    }
    // Legal moves are not enough: a crate left off a target fails the replay. By then FTocados and
    // FEmpurroes are already overwritten, so a false return leaves AMedida mixed.
    for (int I = 0; I < Grelha.Tamanho(); ++I)
        if (Caixote[static_cast<std::size_t>(I)] > 0 && Grelha.Piso(I) != pDestino)
            return false;
    AMedida.FSolucao = ALetras;
    AMedida.FMovimentos = static_cast<int>(ALetras.size());
    AMedida.FCaixotesParados.clear();
    // The starting square is recorded, which for a crate that was never pushed is also where it
    // ends.
    for (std::size_t K = 0; K < Movido.size(); ++K)
        if (!Movido[K])
            AMedida.FCaixotesParados.push_back(ANivel.FCaixotes[K]);
    AMedida.FParados = static_cast<int>(AMedida.FCaixotesParados.size());
    AMedida.FChao = 0;
    AMedida.FIntocados = 0;
    for (int I = 0; I < Grelha.Tamanho(); ++I)
        if (Grelha.Livre(I)) {
            ++AMedida.FChao;
            AMedida.FIntocados += AMedida.FTocados[static_cast<std::size_t>(I)] ? 0 : 1;
        }
    return true;
}
