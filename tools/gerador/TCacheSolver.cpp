/*
 * Answers questions to the solver and the optimizer from a map keyed by a hash of the question,
 * and searches only when the key is absent. The constructor loads the place's file into the map;
 * Resolver and Otimizar then look their key up and on a miss run the search and pass the result to
 * Guardar, which puts it in the map and appends it to the file. Ler and Guardar must agree on the
 * order and number base of the fields.
 */
#include "TCacheSolver.h"

#include "TOtimizador.h"
#include "TSolver.h"

#include <cstdio>
#include <fstream>
#include <sstream>

TCacheSolver::TCacheSolver(const std::string& APasta, int ALugar) {
    if (APasta.empty())
        return;
    // Place 7 gives /lugar-0007.txt; even the longest int fits in the 32 bytes.
    char Nome[32];
    std::snprintf(Nome, sizeof Nome, "/lugar-%04d.txt", ALugar);
    FCaminho = APasta + Nome;
    Ler();
}

std::uint64_t TCacheSolver::Chave(const std::vector<std::string>& ALinhas, int APergunta,
                                  std::uint64_t ANos, const std::string& ASolucao) {
    std::uint64_t Resultado = 1469598103934665603ULL; // FNV-1a
    const auto Juntar = [&](unsigned char AByte) {
        Resultado = (Resultado ^ AByte) * 1099511628211ULL;
    };
    for (const auto& Linha : ALinhas) {
        for (const char C : Linha)
            Juntar(static_cast<unsigned char>(C));
        // Closing each row keeps the rows ab, c apart from a, bc, which hold the same letters.
        Juntar('|');
    }
    Juntar(static_cast<unsigned char>(APergunta));
    // Low byte first by shifts, so a key kept in the file does not depend on the machine's byte
    // order.
    for (int B = 0; B < 8; ++B)
        Juntar(static_cast<unsigned char>(ANos >> (8 * B)));
    for (const char C : ASolucao)
        Juntar(static_cast<unsigned char>(C));
    return Resultado;
}

void TCacheSolver::Ler() {
    std::ifstream Ficheiro(FCaminho);
    std::string Linha;
    // "key state nodes pushes moves proofs bound letters ."; a line cut short by a stop
    // is left out.
    while (std::getline(Ficheiro, Linha)) {
        std::istringstream Campos(Linha);
        std::uint64_t Chave = 0;
        int Estado = 0;
        int Provas = 0;
        TResultadoSolver R;
        std::string Fim;
        if (!(Campos >> std::hex >> Chave >> std::dec >> Estado >> R.Nos >> R.Empurroes >>
              R.Movimentos >> Provas >> R.LimiteInicial >> R.Solucao >> Fim) ||
            Fim != ".")
            continue;
        // The dash holds the place of an empty solution: >> skips blanks and would otherwise read
        // the closing dot as the solution.
        if (R.Solucao == "-")
            R.Solucao.clear();
        R.Estado = static_cast<TEstadoSolver>(Estado);
        R.EmpurroesOtimos = (Provas & 1) != 0;
        R.MovimentosOtimos = (Provas & 2) != 0;
        FRespostas[Chave] = R;
    }
}

void TCacheSolver::Guardar(std::uint64_t AChave, const TResultadoSolver& AResultado) {
    FRespostas[AChave] = AResultado;
    if (FCaminho.empty())
        return;
    // Opened and closed for each answer, so the line leaves the stream's buffer before the next
    // search begins. The two proofs share one number: 3 is both, 2 is moves alone.
    std::ofstream Ficheiro(FCaminho, std::ios::app);
    Ficheiro << std::hex << AChave << std::dec << ' ' << static_cast<int>(AResultado.Estado) << ' '
             << AResultado.Nos << ' ' << AResultado.Empurroes << ' ' << AResultado.Movimentos << ' '
             << (AResultado.EmpurroesOtimos ? 1 : 0) + (AResultado.MovimentosOtimos ? 2 : 0) << ' '
             << AResultado.LimiteInicial << ' '
             << (AResultado.Solucao.empty() ? "-" : AResultado.Solucao) << " .\n";
}

TResultadoSolver TCacheSolver::Resolver(const std::vector<std::string>& ALinhas, TModoSolver AModo,
                                        std::uint64_t ANos, std::size_t ABytes) {
    ++FPerguntas;
    const std::uint64_t ChaveNivel = Chave(ALinhas, static_cast<int>(AModo), ANos, "");
    if (const auto Achada = FRespostas.find(ChaveNivel); Achada != FRespostas.end()) {
        ++FLidas;
        return Achada->second;
    }
    TOpcoesSolver Opcoes;
    Opcoes.Modo = AModo;
    Opcoes.MaxSegundos = 0;
    Opcoes.MaxNos = ANos;
    Opcoes.MaxBytes = ABytes;
    Opcoes.PontosQuentes = false; // the search the collection was made with
    TResultadoSolver R = TSolver::Resolver(ALinhas, Opcoes);
    FSegundos[static_cast<int>(AModo)] += R.Segundos;
    // The file has no field for time, so it counts in this run's totals and is cleared from the
    // kept answer.
    R.Segundos = 0;
    Guardar(ChaveNivel, R);
    return R;
}

TResultadoSolver TCacheSolver::Otimizar(const std::vector<std::string>& ALinhas,
                                        const std::string& ASolucao, std::uint64_t ANos,
                                        std::size_t ABytes) {
    ++FPerguntas;
    // 100 stands where Resolver puts the mode; modes index the five slots of FSegundos, so none
    // can equal it.
    const std::uint64_t ChaveNivel = Chave(ALinhas, 100, ANos, ASolucao);
    if (const auto Achada = FRespostas.find(ChaveNivel); Achada != FRespostas.end()) {
        ++FLidas;
        return Achada->second;
    }
    TOpcoesSolver Opcoes;
    Opcoes.MaxSegundos = 0;
    Opcoes.MaxNos = ANos;
    Opcoes.MaxBytes = ABytes;
    TResultadoSolver R = TOtimizador::Otimizar(ALinhas, ASolucao, Opcoes);
    FSegundos[4] += R.Segundos;
    R.Segundos = 0;
    Guardar(ChaveNivel, R);
    return R;
}
