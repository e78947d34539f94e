// kaxo-diagnostico: replays the known solutions of a collection as the feature-
// space search would see them, one row a level; with --detalhe, one row for every
// macro's end besides.
//
//   kaxo-diagnostico [--niveis 3,7,10-12] [--detalhe] [--folga N] NIVEIS.txt SOLUCOES.txt
//
// SOLUCOES.txt holds "N:LETTERS" lines. Exit status 2 for a command line or a
// file that cannot be used, 1 when some pruning cuts a solution's position.

#include "TDiagnostico.h"
#include "TLeitorColeccao.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {
// Takes a list such as 3,7,10-12 piece by piece between the commas. False for a piece with no
// leading number, a second sign that is not a dash, a dash without a number, a number below 1 or
// an interval that runs backwards. The pieces before the bad one are already in ANiveis by then.
bool LerNiveis(const std::string& ATexto, std::set<int>& ANiveis) {
    std::stringstream Partes(ATexto);
    std::string Parte;
    while (std::getline(Partes, Parte, ',')) {
        int Primeiro = 0;
        int Ultimo = 0;
        char Traco = 0;
        std::stringstream Leitor(Parte);
        if (!(Leitor >> Primeiro))
            return false;
        // A lone number is an interval of one: 7 leaves Ultimo at 7, while 10-12 overwrites it and
        // the loop adds 10, 11 and 12.
        Ultimo = Primeiro;
        if (Leitor >> Traco && (Traco != '-' || !(Leitor >> Ultimo)))
            return false;
        if (Primeiro < 1 || Ultimo < Primeiro)
            return false;
        for (int N = Primeiro; N <= Ultimo; ++N)
            ANiveis.insert(N);
    }
    return !ANiveis.empty();
}

// Lines that are empty, start with a semicolon or have no colon are passed over; when a number
// comes twice, the later line wins. False only when the file cannot be opened, so a file with no
// usable line gives true and an empty map.
bool LerSolucoes(const std::string& ACaminho, std::map<int, std::string>& ASolucoes) {
    std::ifstream Ficheiro(ACaminho);
    if (!Ficheiro)
        return false;
    std::string Linha;
    while (std::getline(Ficheiro, Linha)) {
        const std::size_t DoisPontos = Linha.find(':');
        if (Linha.empty() || Linha[0] == ';' || DoisPontos == std::string::npos)
            continue;
        // std::stoi throws when the text before the colon is no number or does not fit an int;
        // such a line is dropped and the reading goes on.
        try {
            ASolucoes[std::stoi(Linha.substr(0, DoisPontos))] = Linha.substr(DoisPontos + 1);
        } catch (const std::exception&) {
        }
    }
    return true;
}

// Prints the plan, then the pushes worth a row: those that end a macro and those where one of the
// five cut flags is set, so a cut in the middle of a macro shows too.
void EscreverDetalhe(const TTabuleiroSolver& ATabuleiro, const TRelatorioDiagnostico& ARelatorio) {
    std::printf("  plano (coluna,linha:empurrão em que fica cheio):");
    for (const auto& [Destino, Empurrao] : ARelatorio.Plano)
        std::printf(" %d,%d:%d", ATabuleiro.Coluna(Destino), ATabuleiro.Linha(Destino), Empurrao);
    std::printf("\n");
    std::printf("  macro empurrão arrumados regiões quentes limite oferecida recomendada pi "
                "corte\n");
    for (const TPassoDiagnostico& Passo : ARelatorio.Passos) {
        const bool Corte = Passo.Morta || Passo.Congelada || Passo.SemAtribuicao ||
                           Passo.CurralSemSaida || Passo.CurralPerdido;
        if (!Passo.FimMacro && !Corte)
            continue;
        // Passo.Macro counts from 1, the vector from 0. The offered, recommended and pi columns
        // belong to the whole macro, so two rows of the same macro repeat them.
        const TMacroDiagnostico& Macro = ARelatorio.MacrosSolucao[Passo.Macro - 1];
        std::printf(
            "  %5d %8d %9d %7d %7d %6d %9d %11d %2s %s%s%s%s%s\n", Passo.Macro, Passo.Empurrao,
            Passo.Arrumados, Passo.Regioes, Passo.Quentes, Passo.SemAtribuicao ? -1 : Passo.Limite,
            Macro.Oferecida, Macro.Recomendada,
            Macro.PiExclui ? "x" : (Macro.PiRestrito ? "r" : "-"), Passo.Morta ? "morta " : "",
            Passo.Congelada ? "congelada " : "", Passo.SemAtribuicao ? "atribuição " : "",
            Passo.CurralSemSaida ? "curral-pi " : "", Passo.CurralPerdido ? "curral-perdido" : "");
    }
}
} // namespace

int main(int argc, char** argv) {
    std::set<int> Escolhidos;
    bool Detalhe = false;
    int Folga = 0;
    std::vector<std::string> Ficheiros;
    // An option that takes a value is matched only if another argument follows; as the last word
    // it falls through to the branch for unknown options. Arguments without a leading dash are
    // files, in the order given: levels first, solutions second.
    for (int I = 1; I < argc; ++I) {
        const std::string Argumento = argv[I];
        if (Argumento == "--niveis" && I + 1 < argc) {
            if (!LerNiveis(argv[++I], Escolhidos)) {
                std::fprintf(stderr, "erro: --niveis espera números e intervalos, \"%s\"\n",
                             argv[I]);
                return 2;
            }
        } else if (Argumento == "--folga" && I + 1 < argc) {
            Folga = std::atoi(argv[++I]);
        } else if (Argumento == "--detalhe") {
            Detalhe = true;
        } else if (!Argumento.empty() && Argumento[0] == '-') {
            std::fprintf(stderr, "erro: opção desconhecida \"%s\"\n", Argumento.c_str());
            return 2;
        } else {
            Ficheiros.push_back(Argumento);
        }
    }
    std::vector<TLinhasNivel> Niveis;
    std::map<int, std::string> Solucoes;
    if (Ficheiros.size() != 2) {
        std::fprintf(stderr, "uso: kaxo-diagnostico [--niveis 3,7,10-12] [--detalhe] "
                             "NIVEIS.txt SOLUCOES.txt\n");
        return 2;
    }
    if (!TLeitorColeccao::LerFicheiro(Ficheiros[0], Niveis) ||
        !LerSolucoes(Ficheiros[1], Solucoes)) {
        std::fprintf(stderr, "erro: não consigo ler \"%s\" ou \"%s\"\n", Ficheiros[0].c_str(),
                     Ficheiros[1].c_str());
        return 2;
    }
    std::printf("| nível | caixotes | empurrões | macros | plano | concordância | prefixo | "
                "1.º arrumado | quedas | maior queda (empurrão) | frio | patamar | células | "
                "cortes | pi | pi exclui | não oferecidas | peso | ordens | 1.º por várias | peso "
                "com várias |\n");
    std::printf(
        "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    int Cortes = 0;
    // Levels are numbered from 1, as in --niveis and the solutions file, hence the N - 1 below. An
    // empty choice means the whole collection; a chosen number past its end matches nothing.
    for (std::size_t N = 1; N <= Niveis.size(); ++N) {
        const int Numero = static_cast<int>(N);
        if (!Escolhidos.empty() && !Escolhidos.count(Numero))
            continue;
        const auto Solucao = Solucoes.find(Numero);
        if (Solucao == Solucoes.end()) {
            std::printf("| %d | sem solução gravada |\n", Numero);
            continue;
        }
        TTabuleiroSolver Tabuleiro;
        Tabuleiro.Carregar(Niveis[N - 1]);
        TDiagnostico Diagnostico(Tabuleiro, Folga);
        const TRelatorioDiagnostico R = Diagnostico.Analisar(Solucao->second);
        if (!R.Erro.empty()) {
            std::printf("| %d | %s |\n", Numero, R.Erro.c_str());
            continue;
        }
        if (!R.Resolve) {
            std::printf("| %d | a solução não arruma todos os caixotes |\n", Numero);
            continue;
        }
        Cortes += R.Cortes;
        // The column of the greatest drop takes two arguments, so 22 values fill the 21 columns,
        // in the order of the header above.
        std::printf("| %d | %d | %d | %d | %d | %.2f | %d | %d | %d | %d (%d) | %d | %d | %d | %d "
                    "| %d | %d | %d | %d | %d | %d | %d |\n",
                    Numero, R.Caixotes, R.Empurroes, R.Macros, R.TamanhoPlano, R.Concordancia,
                    R.PrefixoPlano, R.PrimeiroArrumado, R.Quedas, R.MaiorQueda,
                    R.EmpurraoMaiorQueda, R.MaiorFrio, R.MaiorPatamar, R.Celulas, R.Cortes,
                    R.PiRestrito, R.PiExclui, R.NaoOferecidas, R.NaoRecomendadas, R.Ordens,
                    R.PrimeiroVarias, R.NaoRecomendadasVarias);
        if (Detalhe)
            EscreverDetalhe(Tabuleiro, R);
        // Flushed after each level, so that finished rows show even when the output goes to a pipe
        // and a later level takes long.
        std::fflush(stdout);
    }
    return Cortes > 0 ? 1 : 0;
}
