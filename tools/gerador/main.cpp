// kaxo-gerador: makes the built-in level collection and its solutions, or compares
// collections.
//
//   kaxo-gerador --gerar --pasta PASTA --nivel1 FICHEIRO --solucao1 FICHEIRO
//                [--lugares A-B] [--passo N] [--linhas N] [--semente N] [--silencioso]
//                [--orcamento-esforco N] [--orcamento-otimo N] [--orcamento-otimizador N]
//                [--memoria MiB] [--tabuleiros-minimos N] [--tabuleiros-normais N]
//                [--tabuleiros-maximos N] [--inicios N] [--finalizacoes N]
//   kaxo-gerador --montar --pasta PASTA --nivel1 FICHEIRO --solucao1 FICHEIRO
//                --niveis SAIDA --solucoes SAIDA [--curva SAIDA]  (plus the settings of --gerar)
//   kaxo-gerador --relatorio --niveis FICHEIRO --solucoes FICHEIRO [--referencias PASTA]
//                [--linhas N] [--orcamento-esforco N] [--orcamento-otimo N] [--curva SAIDA]
//                [--amostra N] [--ultimos N] [--provas-referencias]
//
// --gerar makes the places A to B (all by default) that PASTA does not hold yet, and may be
// stopped and run again at any time; --montar puts the collection together once every place
// is there. The same settings and the same solver give the same texts, byte for byte.

#include "TColeccaoGerada.h"
#include "TLeitorTextos.h"
#include "TPlanoColeccao.h"
#include "TRelatorio.h"
#include "TRelatorioColeccao.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

// Options are kept under the name as typed, dashes included, so every lookup has to spell them the
// same way. Options that take no value are stored with "1", which lets Tem answer for both kinds.
struct TArgumentos {
    std::map<std::string, std::string> FValores;
    bool Tem(const std::string& ANome) const { return FValores.count(ANome) > 0; }
    // The default stands in only for an absent option: one given with an empty value returns the
    // empty text.
    std::string Valor(const std::string& ANome, const std::string& APadrao = "") const {
        const auto Achado = FValores.find(ANome);
        return Achado == FValores.end() ? APadrao : Achado->second;
    }
};

// Splits the command line into names and values, starting at 1 because entry 0 is the program
// itself. "--linhas 4 --silencioso" gives "--linhas" the text "4" and "--silencioso" the text "1".
// A name given twice keeps the later value.
bool LerArgumentos(int AQuantos, char** AValores, TArgumentos& AArgumentos) {
    for (int I = 1; I < AQuantos; ++I) {
        const std::string Nome = AValores[I];
        if (Nome.rfind("--", 0) != 0)
            return false;
        // Each option without a value has to be listed here; otherwise it would take the argument
        // after it as its value.
        const bool SemValor = Nome == "--relatorio" || Nome == "--silencioso" ||
                              Nome == "--provas-referencias" || Nome == "--gerar" ||
                              Nome == "--montar";
        if (SemValor) {
            AArgumentos.FValores[Nome] = std::string(1, '1');
        } else {
            if (I + 1 >= AQuantos)
                return false;
            AArgumentos.FValores[Nome] = AValores[++I];
        }
    }
    return true;
}

// Binary mode keeps line ends as they are in ATexto, so the bytes are the same on every platform.
// A stream that failed to open also fails the test at the end, which is why the open has no test
// of its own.
bool Escrever(const std::string& ACaminho, const std::string& ATexto) {
    std::ofstream Ficheiro(ACaminho, std::ios::binary);
    Ficheiro << ATexto;
    return static_cast<bool>(Ficheiro);
}

// The levels of our collection to analyse: all, or --amostra N spread evenly over it, the
// last --ultimos N and the 120 of the rank correlation, for a report in minutes rather than
// hours.
std::vector<int> Amostra(const TArgumentos& AArgumentos, const std::string& ACaminho) {
    const int Espalhados = std::atoi(AArgumentos.Valor("--amostra", "0").c_str());
    const int Ultimos = std::atoi(AArgumentos.Valor("--ultimos", "0").c_str());
    std::vector<int> Numeros;
    // An empty list means all levels to TRelatorioColeccao::Analisar, so without either option the
    // whole collection is analysed.
    if (Espalhados <= 0 && Ultimos <= 0)
        return Numeros;
    std::string Texto;
    if (!TLeitorTextos::LerFicheiro(ACaminho, Texto))
        return Numeros;
    const int N = static_cast<int>(TLeitorTextos::Niveis(Texto).size());
    for (int K = 0; K < Espalhados; ++K)
        Numeros.push_back(TRelatorioColeccao::Espalhado(K, Espalhados, N));
    // The levels of the rank correlation are always among them.
    for (int K = 0; K < 120; ++K)
        Numeros.push_back(TRelatorioColeccao::Espalhado(K, 120, N));
    // With 500 levels and --ultimos 20 this adds 481 to 500; asking for more levels than there are
    // starts at 1.
    for (int L = std::max(1, N - Ultimos + 1); L <= N && Ultimos > 0; ++L)
        Numeros.push_back(L);
    // The groups are simply appended, so the list is not in order and may hold the same number
    // more than once.
    return Numeros;
}

// Measures and analyses our own collection first, then the reference sets when a folder is given,
// and prints both tables. Our own set must be readable; a reference set that is not is reported
// and left out.
int Relatorio(const TArgumentos& AArgumentos) {
    TOrcamentosAnalise Orcamentos;
    Orcamentos.FEsforco =
        std::strtoull(AArgumentos.Valor("--orcamento-esforco", "100000").c_str(), nullptr, 10);
    Orcamentos.FOtimo =
        std::strtoull(AArgumentos.Valor("--orcamento-otimo", "2000000").c_str(), nullptr, 10);
    const int Linhas = std::max(1, std::atoi(AArgumentos.Valor("--linhas", "2").c_str()));
    // Our own collection has to stay the first entry, since the curve at the end is taken from
    // entry 0 of the results.
    std::vector<std::pair<std::string, std::string>> Pedidos = {
        {"Kaxo", AArgumentos.Valor("--niveis")}};
    const std::string Pasta = AArgumentos.Valor("--referencias");
    if (!Pasta.empty())
        for (const char* Nome :
             {"micro-1", "micro-2", "classic-90", "mixed-1", "mixed-2", "mixed-3"})
            Pedidos.emplace_back(Nome, Pasta + "/" + Nome + ".txt");
    std::vector<TConjuntoNiveis> Conjuntos;
    std::vector<TConjuntoAnalisado> Analisados;
    for (const auto& [Nome, Niveis] : Pedidos) {
        // The solutions of a reference set lie beside its levels: cutting the four characters of
        // ".txt" turns "micro-1.txt" into "micro-1.solutions.txt".
        const std::string Solucoes = Nome == "Kaxo"
                                         ? AArgumentos.Valor("--solucoes")
                                         : Niveis.substr(0, Niveis.size() - 4) + ".solutions.txt";
        TConjuntoNiveis Conjunto;
        TConjuntoAnalisado Analisado;
        // Proofs on the reference sets' larger levels cost the most and compare nothing of
        // ours: they are tried only when asked.
        TOrcamentosAnalise DoConjunto = Orcamentos;
        // Only the copy for this set is changed, so the next set and the printed heading still
        // have the budget that was asked for.
        if (Nome != "Kaxo" && !AArgumentos.Tem("--provas-referencias"))
            DoConjunto.FOtimo = 0;
        // Medir runs first, and when it fails neither the sample nor the slow analysis is started.
        // Only our own set is sampled; the empty list has a reference set analysed whole.
        if (!TRelatorio::Medir(Nome, Niveis, Solucoes, Conjunto) ||
            !TRelatorioColeccao::Analisar(Nome, Niveis, Solucoes, DoConjunto, Linhas, Analisado,
                                          Nome == "Kaxo" ? Amostra(AArgumentos, Niveis)
                                                         : std::vector<int>{})) {
            std::fprintf(stderr, "nao consegui ler %s\n", Niveis.c_str());
            if (Nome == "Kaxo")
                return 1;
            continue;
        }
        std::fprintf(stderr, "%s: %zu niveis analisados\n", Nome.c_str(), Analisado.FNiveis.size());
        // Both lists grow together, after both steps have succeeded, so a set has the same place
        // in each table.
        Conjuntos.push_back(std::move(Conjunto));
        Analisados.push_back(std::move(Analisado));
    }
    std::printf("Feature-space search under a budget of %llu nodes; optimal mode under %llu "
                "nodes%s.\n\n",
                static_cast<unsigned long long>(Orcamentos.FEsforco),
                static_cast<unsigned long long>(Orcamentos.FOtimo),
                Orcamentos.FOtimo == 0 ? " (no proofs tried)" : "");
    std::fputs(TRelatorioColeccao::Tabela(Analisados, Orcamentos).c_str(), stdout);
    std::printf("\nThe stored solutions, each figure the median with the range in brackets:\n\n");
    std::fputs(TRelatorio::Tabela(Conjuntos).c_str(), stdout);
    // Entry 0 exists and is our own set, because a failure to read that one has already ended the
    // run.
    if (AArgumentos.Tem("--curva") &&
        !Escrever(AArgumentos.Valor("--curva"), TRelatorioColeccao::Curva(Analisados[0]))) {
        std::fprintf(stderr, "nao consegui escrever a curva\n");
        return 1;
    }
    return 0;
}

// Reads level 1 and its solution and accepts them only when the solution, played through, solves
// the level. After a false return ANivel may already hold the level without its solution, so the
// caller must not use it.
bool LerNivel1(const TArgumentos& AArgumentos, TNivelGerado& ANivel) {
    std::string Texto;
    if (!TLeitorTextos::LerFicheiro(AArgumentos.Valor("--nivel1"), Texto)) {
        std::fprintf(stderr, "nao consegui ler o nivel 1\n");
        return false;
    }
    const auto Niveis = TLeitorTextos::Niveis(Texto);
    if (Niveis.empty()) {
        std::fprintf(stderr, "o ficheiro do nivel 1 nao tem niveis\n");
        return false;
    }
    // Only the first level of the file counts; others after it are ignored.
    ANivel = TNivelGerado::DeLinhas(Niveis[0]);
    std::string Solucao;
    if (!TLeitorTextos::LerFicheiro(AArgumentos.Valor("--solucao1"), Solucao)) {
        std::fprintf(stderr, "nao consegui ler a solucao do nivel 1\n");
        return false;
    }
    // Drops line ends, blanks and other control characters from the end, since the rest is
    // replayed as moves. The cast matters where char is signed: a byte above 127 would be negative
    // there and be dropped too.
    while (!Solucao.empty() && static_cast<unsigned char>(Solucao.back()) <= 32)
        Solucao.pop_back();
    // Reproduzir needs somewhere to put the pushes; here only its answer is used.
    std::vector<TEmpurrao> Empurroes;
    if (!ANivel.Reproduzir(Solucao, Empurroes)) {
        std::fprintf(stderr, "a solucao dada nao resolve o nivel 1\n");
        return false;
    }
    ANivel.FSolucao = Solucao;
    return true;
}

// Takes "A-B" or a single "A": "12-40" gives 12 and 40, "7" gives 7 and 7. Places start at 2, as
// level 1 comes from its own file. Both outputs are written even when the answer is false.
bool LerIntervalo(const std::string& ATexto, int& APrimeiro, int& AUltimo) {
    const std::size_t Traco = ATexto.find('-');
    char* Fim = nullptr;
    APrimeiro = static_cast<int>(std::strtol(ATexto.c_str(), &Fim, 10));
    AUltimo = Traco == std::string::npos
                  ? APrimeiro
                  : static_cast<int>(std::strtol(ATexto.c_str() + Traco + 1, &Fim, 10));
    // Text without a number reads as 0 and fails the lower bound; "12-" is refused because its end
    // reads as 0, below its start.
    return *Fim == '\0' && APrimeiro >= 2 && AUltimo >= APrimeiro &&
           AUltimo <= TPlanoColeccao::UltimoLugar();
}

// The settings every run over one folder must share.
bool LerDefinicoes(const TArgumentos& AArgumentos, TDefinicoesGerador& ADefinicoes) {
    ADefinicoes.FSemente = std::strtoull(AArgumentos.Valor("--semente", "1").c_str(), nullptr, 10);
    auto& O = ADefinicoes.FOrcamentos;
    O.FEsforco =
        std::strtoull(AArgumentos.Valor("--orcamento-esforco", "100000").c_str(), nullptr, 10);
    O.FOtimo =
        std::strtoull(AArgumentos.Valor("--orcamento-otimo", "2000000").c_str(), nullptr, 10);
    O.FOtimizador =
        std::strtoull(AArgumentos.Valor("--orcamento-otimizador", "200000").c_str(), nullptr, 10);
    // The option is in MiB and the field in bytes: 768 shifted by 20 bits is 805306368.
    O.FBytes = static_cast<std::size_t>(
                   std::strtoull(AArgumentos.Valor("--memoria", "768").c_str(), nullptr, 10))
               << 20;
    auto& E = ADefinicoes.FEsforco;
    // The field's present value serves as the default, so an option that is not given leaves the
    // field as it was. Text that is no number becomes 0.
    const auto Inteiro = [&](const char* ANome, int APadrao) {
        return std::atoi(AArgumentos.Valor(ANome, std::to_string(APadrao)).c_str());
    };
    E.FTabuleirosMinimos = Inteiro("--tabuleiros-minimos", E.FTabuleirosMinimos);
    E.FTabuleirosNormais = Inteiro("--tabuleiros-normais", E.FTabuleirosNormais);
    E.FTabuleirosMaximos = Inteiro("--tabuleiros-maximos", E.FTabuleirosMaximos);
    E.FInicios = Inteiro("--inicios", E.FInicios);
    E.FFinalizacoes = Inteiro("--finalizacoes", E.FFinalizacoes);
    // The three board counts must not decrease from minimum to normal to maximum; the first two
    // may be 0, the maximum not. A budget of 0 is refused here, though the report takes an optimal
    // budget of 0 as no proofs.
    return O.FEsforco > 0 && O.FOtimo > 0 && O.FOtimizador > 0 && O.FBytes > 0 &&
           E.FTabuleirosMinimos >= 0 && E.FTabuleirosNormais >= E.FTabuleirosMinimos &&
           E.FTabuleirosMaximos >= std::max(1, E.FTabuleirosNormais) && E.FInicios > 0 &&
           E.FFinalizacoes > 0;
}

// Serves --gerar and --montar, alone or together in one run, making the places before assembling
// them. It returns 2 for wrong arguments and 1 when reading, preparing, assembling or writing
// fails.
int Gerar(const TArgumentos& AArgumentos) {
    if (!AArgumentos.Tem("--pasta") || !AArgumentos.Tem("--nivel1") ||
        !AArgumentos.Tem("--solucao1")) {
        std::fprintf(stderr, "uso: kaxo-gerador --gerar|--montar --pasta PASTA --nivel1 F "
                             "--solucao1 F [--lugares A-B] [--niveis F --solucoes F]\n");
        return 2;
    }
    TNivelGerado Nivel1;
    if (!LerNivel1(AArgumentos, Nivel1))
        return 1;
    TOpcoesColeccao Opcoes;
    Opcoes.FPasta = AArgumentos.Valor("--pasta");
    Opcoes.FLinhas = std::atoi(AArgumentos.Valor("--linhas", "2").c_str());
    Opcoes.FPasso = std::atoi(AArgumentos.Valor("--passo", "1").c_str());
    Opcoes.FProgresso = !AArgumentos.Tem("--silencioso");
    // Set before the arguments are read, so that without --lugares the range runs to the last
    // place; LerIntervalo overwrites it otherwise.
    Opcoes.FUltimo = TPlanoColeccao::UltimoLugar();
    if (!LerDefinicoes(AArgumentos, Opcoes.FDefinicoes) || Opcoes.FLinhas < 1 ||
        Opcoes.FPasso < 1 ||
        (AArgumentos.Tem("--lugares") &&
         !LerIntervalo(AArgumentos.Valor("--lugares"), Opcoes.FPrimeiro, Opcoes.FUltimo))) {
        std::fprintf(stderr, "definicoes invalidas\n");
        return 2;
    }
    std::error_code Erro;
    // With an error code the call does not throw, and a folder that already exists is no error.
    std::filesystem::create_directories(Opcoes.FPasta, Erro);
    std::string Motivo;
    // The signature is built from the settings and level 1, and both modes pass through this step
    // before they touch the places in the folder.
    if (!TColeccaoGerada::PrepararPasta(
            Opcoes.FPasta, TColeccaoGerada::Assinatura(Opcoes.FDefinicoes, Nivel1), Motivo)) {
        std::fprintf(stderr, "%s\n", Motivo.c_str());
        return 1;
    }
    if (AArgumentos.Tem("--gerar")) {
        const auto Inicio = std::chrono::steady_clock::now();
        TColeccaoGerada::Gerar(Opcoes);
        std::fprintf(stderr, "lugares %d a %d em %llds\n", Opcoes.FPrimeiro, Opcoes.FUltimo,
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(
                                                std::chrono::steady_clock::now() - Inicio)
                                                .count()));
    }
    if (!AArgumentos.Tem("--montar"))
        return 0;
    std::vector<TNivelColeccao> Niveis;
    if (!TColeccaoGerada::Montar(Opcoes.FPasta, Nivel1, Niveis, Motivo)) {
        std::fprintf(stderr, "%s\n", Motivo.c_str());
        return 1;
    }
    // The writes stop at the first that fails, and files already written stay. The curve is
    // written only when asked for.
    if (!Escrever(AArgumentos.Valor("--niveis"), TColeccaoGerada::TextoNiveis(Niveis)) ||
        !Escrever(AArgumentos.Valor("--solucoes"), TColeccaoGerada::TextoSolucoes(Niveis)) ||
        (AArgumentos.Tem("--curva") &&
         !Escrever(AArgumentos.Valor("--curva"),
                   TColeccaoGerada::TextoCurva(Niveis, Opcoes.FDefinicoes.FOrcamentos)))) {
        std::fprintf(stderr, "nao consegui escrever os textos\n");
        return 1;
    }
    return 0;
}

} // namespace

// When --relatorio is given it wins over --gerar and --montar; anything else goes to Gerar, which
// checks the options it needs.
int main(int AQuantos, char** AValores) {
    TArgumentos Argumentos;
    if (!LerArgumentos(AQuantos, AValores, Argumentos)) {
        std::fprintf(stderr, "argumentos invalidos\n");
        return 2;
    }
    if (Argumentos.Tem("--relatorio"))
        return Relatorio(Argumentos);
    return Gerar(Argumentos);
}
