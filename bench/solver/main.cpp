// kaxo-bench-solver: runs the solver over the reference sets with a time limit per
// level, prints one line per set and writes the table into docs/solver.md; or, with
// --assinatura, prints the node-count signature alone, a fixed search under node
// budgets whose count changes with any change to the search and with nothing else.
//
// A set named "nome:S" in --conjuntos has a limit of S seconds of its own; the set
// "salas" is made here: open rooms far larger than any level (TSalasAbertas).
// --cancelamento S measures instead how soon each level stops when its flag is
// raised after S seconds, and --prazo S how soon it stops after a time limit of S
// seconds. Each run does its own step only, and exits 0 when it did it: when it
// signed, or when it measured at least one set.
//
//   kaxo-bench-solver [--tempo S] [--otimo | --caracteristicas | --melhor-primeiro] [--pasta DIR]
//                     [--conjuntos a,b,...] [--doc FICHEIRO | --doc -] [--assinatura]
//                     [--niveis] [--trabalhos N] [--cancelamento S | --prazo S]
//                     [--memoria MiB] [--registo FICHEIRO] [--anterior FICHEIRO]
//
// --registo keeps every level's result in a file as it comes, and a run started
// again with the same file goes on where the last one stopped; --anterior measures
// only the levels that another such file holds unsolved (a longer limit for them).

#include "TLeitorColeccao.h"
#include "TMedicaoConjunto.h"
#include "TMedicaoParagem.h"
#include "TSalasAbertas.h"
#include "TSolver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {
struct TPedido {
    double Tempo = 60.0;
    bool Otimo = false;
    bool Caracteristicas = false;
    bool MelhorPrimeiro = false;
    std::string Pasta = KAXO_NIVEIS_REFERENCIA;
    std::vector<std::string> Conjuntos = {"classic-90", "micro-1", "micro-2",
                                          "mixed-1",    "mixed-2", "mixed-3"};
    std::string Doc = "docs/solver.md";
    bool SoAssinatura = false;
    bool MostrarNiveis = false;
    int Trabalhos = 1;
    std::size_t MaxBytes = MemoriaPorOmissao();
    std::string Registo;
    std::string Anterior;
    double Paragem = 0.0; // seconds before the flag or the time limit; 0: the table instead
    TGatilho Gatilho = TGatilho::gBandeira;
};

std::vector<std::string> Separar(const std::string& ATexto) {
    std::vector<std::string> Partes;
    std::istringstream Entrada(ATexto);
    std::string Parte;
    while (std::getline(Entrada, Parte, ','))
        Partes.push_back(Parte);
    return Partes;
}

bool LerArgumentos(int argc, char* argv[], TPedido& APedido) {
    if (const char* Pasta = std::getenv("KAXO_NIVEIS_REFERENCIA"))
        APedido.Pasta = Pasta;
    for (int I = 1; I < argc; ++I) {
        const std::string Opcao = argv[I];
        const bool TemValor = I + 1 < argc;
        if (Opcao == "--tempo" && TemValor)
            APedido.Tempo = std::atof(argv[++I]);
        else if (Opcao == "--otimo")
            APedido.Otimo = true;
        else if (Opcao == "--caracteristicas")
            APedido.Caracteristicas = true;
        else if (Opcao == "--melhor-primeiro")
            APedido.MelhorPrimeiro = true;
        else if (Opcao == "--pasta" && TemValor)
            APedido.Pasta = argv[++I];
        else if (Opcao == "--conjuntos" && TemValor)
            APedido.Conjuntos = Separar(argv[++I]);
        else if (Opcao == "--doc" && TemValor)
            APedido.Doc = argv[++I];
        else if (Opcao == "--assinatura")
            APedido.SoAssinatura = true;
        else if (Opcao == "--trabalhos" && TemValor)
            APedido.Trabalhos = std::max(1, std::atoi(argv[++I]));
        else if ((Opcao == "--cancelamento" || Opcao == "--prazo") && TemValor) {
            APedido.Paragem = std::atof(argv[++I]);
            APedido.Gatilho = Opcao == "--prazo" ? TGatilho::gPrazo : TGatilho::gBandeira;
            if (!(APedido.Paragem > 0))
                return false;
        } else if (Opcao == "--memoria" && TemValor) {
            const long long MiB = std::atoll(argv[++I]);
            if (MiB <= 0)
                return false;
            APedido.MaxBytes = static_cast<std::size_t>(MiB) << 20;
        } else if (Opcao == "--registo" && TemValor)
            APedido.Registo = argv[++I];
        else if (Opcao == "--anterior" && TemValor)
            APedido.Anterior = argv[++I];
        else if (Opcao == "--niveis")
            APedido.MostrarNiveis = true;
        else
            return false;
    }
    return true;
}

// Fixed levels and node budgets: the count depends on the search alone, never on
// the machine or its load. The levels are the first of two reference sets.
bool Assinatura(const TPedido& APedido) {
    std::vector<TLinhasNivel> Micro;
    std::vector<TLinhasNivel> Classicos;
    if (!TLeitorColeccao::LerFicheiro(APedido.Pasta + "/micro-1.txt", Micro) ||
        !TLeitorColeccao::LerFicheiro(APedido.Pasta + "/classic-90.txt", Classicos) ||
        Micro.size() < 20 || Classicos.size() < 5) {
        std::printf("assinatura: níveis de referência ausentes em %s\n", APedido.Pasta.c_str());
        return false;
    }
    std::uint64_t Nos = 0;
    std::uint64_t Resumo = 1469598103934665603ULL; // FNV-1a over the outcomes
    const auto Juntar = [&](const TResultadoSolver& R) {
        Nos += R.Nos;
        for (const std::uint64_t Valor :
             {R.Nos, static_cast<std::uint64_t>(R.Estado), static_cast<std::uint64_t>(R.Empurroes),
              static_cast<std::uint64_t>(R.Movimentos)})
            Resumo = (Resumo ^ Valor) * 1099511628211ULL;
    };
    TOpcoesSolver Opcoes;
    Opcoes.MaxSegundos = 0;
    // The fast mode races two searches, so which answers first depends on the
    // machine: each of them is signed alone.
    for (const TModoSolver Modo : {TModoSolver::msMelhorPrimeiro, TModoSolver::msCaracteristicas}) {
        Opcoes.Modo = Modo;
        Opcoes.MaxNos = 20'000;
        for (std::size_t I = 0; I < 20; ++I)
            Juntar(TSolver::Resolver(Micro[I], Opcoes));
        Opcoes.MaxNos = 50'000;
        for (std::size_t I = 0; I < 5; ++I)
            Juntar(TSolver::Resolver(Classicos[I], Opcoes));
    }
    Opcoes.Modo = TModoSolver::msOtimo;
    Opcoes.MaxNos = 100'000;
    for (std::size_t I = 0; I < 10; ++I)
        Juntar(TSolver::Resolver(Micro[I], Opcoes));
    std::printf("assinatura: %llu nós, %016llx\n", static_cast<unsigned long long>(Nos),
                static_cast<unsigned long long>(Resumo));
    return true;
}

// A reference set from the folder, or "salas", the open rooms made here.
bool LerConjunto(const TPedido& APedido, const std::string& ANome,
                 std::vector<TLinhasNivel>& ANiveis) {
    if (ANome != "salas")
        return TLeitorColeccao::LerFicheiro(APedido.Pasta + "/" + ANome + ".txt", ANiveis);
    for (const TSalaAberta& Sala : SalasAbertas()) {
        std::printf("salas %zu: %s\n", ANiveis.size() + 1, Sala.Nome.c_str());
        ANiveis.push_back(Sala.Linhas);
    }
    return true;
}

std::string Tabela(const TPedido& APedido, const std::vector<TMedicaoConjunto>& AMedicoes,
                   long APicoProcessoKiB) {
    std::ostringstream T;
    T << "Modo "
      << (APedido.Otimo             ? "ótimo"
          : APedido.Caracteristicas ? "características"
          : APedido.MelhorPrimeiro  ? "melhor primeiro"
                                    : "rápido (as duas buscas, uma por núcleo)")
      << ", limite por nível em tempo real, tabelas limitadas a " << (APedido.MaxBytes >> 20)
      << " MiB por nível"
      << (APedido.Otimo || APedido.Caracteristicas || APedido.MelhorPrimeiro
              ? ""
              : ", partilhados pelas duas buscas")
      << ", " << APedido.Trabalhos << (APedido.Trabalhos == 1 ? " nível" : " níveis")
      << " de cada vez.\n\n";
    T << "| conjunto | limite (s) | resolvidos | mediana (s) | total (s) | nós/s | tabelas, pico "
         "(MiB) | processo, pico (MiB) |\n";
    T << "|---|---|---|---|---|---|---|---|\n";
    for (const TMedicaoConjunto& M : AMedicoes) {
        char Linha[256];
        std::snprintf(Linha, sizeof Linha,
                      "| %s | %g | %d de %d | %.3f | %.1f | %.0f | %.1f | %s |\n", M.Nome.c_str(),
                      M.Limite, M.Resolvidos, M.Niveis, M.Mediana, M.Total,
                      M.Total > 0 ? static_cast<double>(M.Nos) / M.Total : 0.0,
                      static_cast<double>(M.BytesPico) / (1 << 20),
                      M.RssKiB < 0 ? "-" : std::to_string(M.RssKiB / 1024).c_str());
        T << Linha;
    }
    T << "\nTabelas: as do tabuleiro e das buscas de um nível, que o limite conta; processo: a "
         "memória residente do programa num nível (só com um nível de cada vez). O processo "
         "inteiro chegou a "
      << APicoProcessoKiB / 1024 << " MiB.\n";
    return T.str();
}

// The table goes between two markers, so that the rest of the document is kept.
void EscreverDoc(const std::string& ACaminho, const std::string& ATabela) {
    const std::string Inicio = "<!-- bench:inicio -->\n";
    const std::string Fim = "<!-- bench:fim -->\n";
    std::string Texto;
    if (std::ifstream Entrada(ACaminho); Entrada) {
        std::ostringstream Tudo;
        Tudo << Entrada.rdbuf();
        Texto = Tudo.str();
    }
    const std::size_t A = Texto.find(Inicio);
    const std::size_t B = Texto.find(Fim);
    if (A == std::string::npos || B == std::string::npos || B < A)
        Texto += "\n" + Inicio + ATabela + Fim;
    else
        Texto = Texto.substr(0, A + Inicio.size()) + ATabela + Texto.substr(B);
    std::ofstream(ACaminho, std::ios::binary) << Texto;
}
} // namespace

int main(int argc, char* argv[]) {
    TPedido Pedido;
    if (!LerArgumentos(argc, argv, Pedido)) {
        std::fprintf(stderr, "uso: kaxo-bench-solver [--tempo S] "
                             "[--otimo|--caracteristicas|--melhor-primeiro] [--pasta DIR] "
                             "[--conjuntos a,b] [--doc FICHEIRO|-] [--assinatura] [--niveis] "
                             "[--trabalhos N] [--cancelamento S | --prazo S] [--memoria MiB] "
                             "[--registo FICHEIRO] [--anterior FICHEIRO]\n");
        return 2;
    }
    if (Pedido.SoAssinatura)
        return Assinatura(Pedido) ? 0 : 1;
    int Medidos = 0;
    TOpcoesSolver Opcoes;
    Opcoes.Modo = Pedido.Otimo             ? TModoSolver::msOtimo
                  : Pedido.Caracteristicas ? TModoSolver::msCaracteristicas
                  : Pedido.MelhorPrimeiro  ? TModoSolver::msMelhorPrimeiro
                                           : TModoSolver::msRapido;
    Opcoes.MaxSegundos = Pedido.Tempo;
    Opcoes.MaxBytes = Pedido.MaxBytes;
    std::unique_ptr<TRegistoNiveis> Registo;
    std::unique_ptr<TRegistoNiveis> Anterior;
    if (!Pedido.Registo.empty())
        Registo = std::make_unique<TRegistoNiveis>(Pedido.Registo);
    if (!Pedido.Anterior.empty())
        Anterior = std::make_unique<TRegistoNiveis>(Pedido.Anterior);
    std::vector<TMedicaoConjunto> Medicoes;
    for (const std::string& Pedaco : Pedido.Conjuntos) {
        // "nome:segundos" gives one set a limit of its own.
        const std::size_t DoisPontos = Pedaco.find(':');
        const std::string Nome = Pedaco.substr(0, DoisPontos);
        Opcoes.MaxSegundos = DoisPontos == std::string::npos
                                 ? Pedido.Tempo
                                 : std::atof(Pedaco.c_str() + DoisPontos + 1);
        std::vector<TLinhasNivel> Niveis;
        if (!LerConjunto(Pedido, Nome, Niveis)) {
            std::printf("%s: ausente, ignorado\n", Nome.c_str());
            continue;
        }
        if (Pedido.Paragem > 0) {
            const TMedicaoParagem P = TMedicaoParagem::Medir(Nome, Niveis, Opcoes, Pedido.Gatilho,
                                                             Pedido.Paragem, Pedido.MostrarNiveis);
            std::printf("%s: %s %g s em %d níveis, do limite à resposta mediana %.1f ms, "
                        "no máximo %.1f ms (nível %d)\n",
                        Nome.c_str(),
                        Pedido.Gatilho == TGatilho::gPrazo ? "limite de tempo de"
                                                           : "bandeira levantada após",
                        Pedido.Paragem, P.Medidos, P.Mediana, P.Maior, P.NivelMaior);
            std::fflush(stdout);
            ++Medidos;
            continue;
        }
        TMedicaoConjunto M =
            TMedicaoConjunto::Medir(Nome, Niveis, Opcoes, Pedido.MostrarNiveis, Pedido.Trabalhos,
                                    Registo.get(), Anterior.get());
        M.Limite = Opcoes.MaxSegundos;
        std::printf("%s: %d de %d resolvidos, mediana %.3f s, total %.1f s\n", Nome.c_str(),
                    M.Resolvidos, M.Niveis, M.Mediana, M.Total);
        std::fflush(stdout);
        Medicoes.push_back(M);
        ++Medidos;
    }
    rusage Uso{};
    getrusage(RUSAGE_SELF, &Uso);
    if (!Medicoes.empty()) {
        const std::string T = Tabela(Pedido, Medicoes, Uso.ru_maxrss);
        std::printf("\n%s\n", T.c_str());
        if (Pedido.Doc != "-")
            EscreverDoc(Pedido.Doc, T);
    }
    return Medidos > 0 ? 0 : 1;
}
