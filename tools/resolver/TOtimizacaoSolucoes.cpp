/*
 * Tries to shorten the stored solutions of one or more level files and writes the results as
 * "N:LETTERS" lines. The files are joined into one list, so level numbers run on from one file to
 * the next and pick the stored solution. Each level with a solution goes through the optimiser,
 * and the result is written only after the game's own play has accepted it. A line per level and
 * the totals go to standard output, progress and file errors to standard error.
 */
#include "TOtimizacaoSolucoes.h"

#include "TLeitorColeccao.h"
#include "TOtimizador.h"
#include "TSolucaoEmpurroes.h"
#include "TVerificadorJogo.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {
// The solutions by level number; lines that are not "N:LETTERS" are passed over.
bool LerSolucoes(const QString& ACaminho, std::map<int, std::string>& ASolucoes) {
    QFile Ficheiro(ACaminho);
    if (!Ficheiro.open(QIODevice::ReadOnly))
        return false;
    while (!Ficheiro.atEnd()) {
        const QByteArray Linha = Ficheiro.readLine().trimmed();
        const int DoisPontos = Linha.indexOf(':');
        bool Numero = false;
        const int Nivel = Linha.left(DoisPontos).toInt(&Numero);
        // Without a colon the position is -1, so the line fails here whatever its number. For
        // "12:rrD" entry 12 becomes "rrD"; a level listed twice keeps its later line.
        if (DoisPontos > 0 && Numero && Nivel > 0)
            ASolucoes[Nivel] = Linha.mid(DoisPontos + 1).toStdString();
    }
    return true;
}

// The pushes of a solution whatever case its letters have, by the game's own play.
int EmpurroesJogados(const TLinhasNivel& ALinhas, const std::string& ASolucao) {
    // The count comes from the history that the game's play fills in, not from the letters given;
    // -1 means the play failed.
    std::vector<std::string> Posicao;
    std::string Historico;
    return TVerificadorJogo::PosicaoApos(ALinhas, ASolucao, Posicao, Historico)
               ? ContarEmpurroes(Historico)
               : -1;
}

// Takes a copy, so sorting leaves the caller's list in its order. For 3, 9, 4, 6 the middle pair
// is 4 and 6, giving 5.0.
double Mediana(std::vector<int> AValores) {
    if (AValores.empty())
        return 0.0;
    std::sort(AValores.begin(), AValores.end());
    const std::size_t M = AValores.size() / 2;
    return AValores.size() % 2 == 1 ? AValores[M] : (AValores[M - 1] + AValores[M]) / 2.0;
}

// The two lists get one entry each per shortened level and so share their index. Niveis also
// counts levels whose solution failed.
struct TTotais {
    int Niveis = 0;
    int Encurtadas = 0;
    int Provadas = 0;
    std::vector<int> MenosEmpurroes; // per shortened level
    std::vector<int> MenosMovimentos;
    double Segundos = 0.0;
    std::uint64_t Nos = 0;
};
} // namespace

int TOtimizacaoSolucoes::Executar(const TPedidoOtimizacao& APedido) {
    std::map<int, std::string> Solucoes;
    if (!LerSolucoes(APedido.Solucoes, Solucoes)) {
        std::fprintf(stderr, "erro: não foi possível ler %s\n", qPrintable(APedido.Solucoes));
        return 1;
    }
    std::vector<TLinhasNivel> Niveis;
    std::vector<std::string> Nomes;
    for (const QString& Caminho : APedido.Ficheiros) {
        std::vector<TLinhasNivel> DoFicheiro;
        if (!TLeitorColeccao::LerFicheiro(Caminho.toStdString(), DoFicheiro)) {
            std::fprintf(stderr, "erro: não foi possível ler %s\n", qPrintable(Caminho));
            return 1;
        }
        Niveis.insert(Niveis.end(), DoFicheiro.begin(), DoFicheiro.end());
        // One name per level keeps Nomes in step with Niveis: after files of 10 and 5 levels,
        // level 12 finds the second file's name.
        Nomes.insert(Nomes.end(), DoFicheiro.size(), QFileInfo(Caminho).fileName().toStdString());
    }
    // Opening empties the file, so it waits until all input is in memory; unreadable input leaves
    // an earlier output as it was.
    std::ofstream Saida(APedido.Saida.toStdString(), std::ios::binary);
    if (!Saida) {
        std::fprintf(stderr, "erro: não foi possível escrever %s\n", qPrintable(APedido.Saida));
        return 1;
    }
    // A last level of 0 or less means up to the end, and one beyond the end is cut to it.
    const int Ultimo = APedido.Ultimo > 0
                           ? std::min<int>(APedido.Ultimo, static_cast<int>(Niveis.size()))
                           : static_cast<int>(Niveis.size());
    TTotais Totais;
    bool Recusada = false;
    for (int N = APedido.Primeiro; N <= Ultimo; ++N) {
        const auto Dada = Solucoes.find(N);
        // This also passes over numbers below 1, which LerSolucoes never stores, so the index N -
        // 1 cannot go negative.
        if (Dada == Solucoes.end())
            continue;
        const TLinhasNivel& Linhas = Niveis[static_cast<std::size_t>(N) - 1];
        if (APedido.Progresso)
            std::fprintf(stderr, "\ra otimizar o nível %d (até %d)...   ", N, Ultimo);
        const TResultadoSolver R = TOtimizador::Otimizar(Linhas, Dada->second, APedido.Opcoes);
        // Blanks out the progress text before the result is printed on the same terminal line.
        if (APedido.Progresso)
            std::fprintf(stderr, "\r%70s\r", "");
        ++Totais.Niveis;
        // A given solution that fails is reported and left out of the output, but does not change
        // the exit code.
        if (R.Estado != TEstadoSolver::esResolvido) {
            std::printf("%s %d: a solução dada não resolve o nível\n", Nomes[N - 1].c_str(), N);
            continue;
        }
        if (!TVerificadorJogo::Aceita(Linhas, R.Solucao)) {
            std::printf("%s %d: erro: a solução otimizada não é aceite pelo jogo\n",
                        Nomes[N - 1].c_str(), N);
            // The remaining levels are still done; the flag only turns the final exit code into 1.
            Recusada = true;
            continue;
        }
        const int Empurroes = EmpurroesJogados(Linhas, Dada->second);
        const int Movimentos = static_cast<int>(Dada->second.size());
        std::printf("%s %d: empurrões %5d -> %5d  movimentos %6d -> %6d  tempo %8.3f s  nós "
                    "%10llu%s\n",
                    Nomes[N - 1].c_str(), N, Empurroes, R.Empurroes, Movimentos, R.Movimentos,
                    R.Segundos, static_cast<unsigned long long>(R.Nos),
                    R.EmpurroesOtimos ? "  empurrões ótimos" : "");
        std::fflush(stdout);
        Saida << N << ':' << R.Solucao << '\n';
        // Fewer pushes or fewer moves is enough, so one difference may be negative: pushes 40 to
        // 36 with moves 120 to 130 would add 4 and -10.
        if (R.Empurroes < Empurroes || R.Movimentos < Movimentos) {
            ++Totais.Encurtadas;
            Totais.MenosEmpurroes.push_back(Empurroes - R.Empurroes);
            Totais.MenosMovimentos.push_back(Movimentos - R.Movimentos);
        }
        Totais.Provadas += R.EmpurroesOtimos ? 1 : 0;
        Totais.Segundos += R.Segundos;
        Totais.Nos += R.Nos;
    }
    int MenosEmpurroes = 0;
    int MenosMovimentos = 0;
    for (std::size_t I = 0; I < Totais.MenosEmpurroes.size(); ++I) {
        MenosEmpurroes += Totais.MenosEmpurroes[I];
        MenosMovimentos += Totais.MenosMovimentos[I];
    }
    std::printf("Encurtadas %d de %d em %.3f s; nós %llu. Menos %d empurrões (mediana %.1f) e "
                "%d movimentos (mediana %.1f) nas encurtadas; empurrões provados ótimos em %d.\n",
                Totais.Encurtadas, Totais.Niveis, Totais.Segundos,
                static_cast<unsigned long long>(Totais.Nos), MenosEmpurroes,
                Mediana(Totais.MenosEmpurroes), MenosMovimentos, Mediana(Totais.MenosMovimentos),
                Totais.Provadas);
    return Recusada ? 1 : 0;
}
