// kaxo-gerador: makes the built-in level collection and its solutions, or compares
// collections.
//
//   kaxo-gerador --nivel1 FICHEIRO --solucao1 FICHEIRO --niveis SAIDA --solucoes SAIDA
//                [--semente N] [--quantidade N] [--linhas N] [--limite-nos N] [--silencioso]
//   kaxo-gerador --relatorio --niveis FICHEIRO --solucoes FICHEIRO [--referencias PASTA]

#include "TColeccaoGerada.h"
#include "TLeitorTextos.h"
#include "TRelatorio.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace {

struct TArgumentos {
    std::map<std::string, std::string> FValores;
    bool Tem(const std::string& ANome) const { return FValores.count(ANome) > 0; }
    std::string Valor(const std::string& ANome, const std::string& APadrao = "") const {
        const auto Achado = FValores.find(ANome);
        return Achado == FValores.end() ? APadrao : Achado->second;
    }
};

bool LerArgumentos(int AQuantos, char** AValores, TArgumentos& AArgumentos) {
    for (int I = 1; I < AQuantos; ++I) {
        const std::string Nome = AValores[I];
        if (Nome.rfind("--", 0) != 0)
            return false;
        const bool SemValor = Nome == "--relatorio" || Nome == "--silencioso";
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

bool Escrever(const std::string& ACaminho, const std::string& ATexto) {
    std::ofstream Ficheiro(ACaminho, std::ios::binary);
    Ficheiro << ATexto;
    return static_cast<bool>(Ficheiro);
}

int Relatorio(const TArgumentos& AArgumentos) {
    std::vector<TConjuntoNiveis> Conjuntos(1);
    if (!TRelatorio::Medir("Kaxo", AArgumentos.Valor("--niveis"), AArgumentos.Valor("--solucoes"),
                           Conjuntos[0])) {
        std::fprintf(stderr, "nao consegui ler a coleccao\n");
        return 1;
    }
    const std::string Pasta = AArgumentos.Valor("--referencias");
    if (!Pasta.empty()) {
        for (const char* Nome :
             {"micro-1", "micro-2", "classic-90", "mixed-1", "mixed-2", "mixed-3"}) {
            TConjuntoNiveis Conjunto;
            const std::string Base = Pasta + "/" + Nome;
            if (TRelatorio::Medir(Nome, Base + ".txt", Base + ".solutions.txt", Conjunto))
                Conjuntos.push_back(Conjunto);
            else
                std::fprintf(stderr, "conjunto %s em falta\n", Nome);
        }
    }
    std::fputs("# The built-in collection beside the reference sets\n\n"
               "Written by `kaxo-gerador --relatorio`. Each figure is the median over the levels "
               "of a set, with the smallest and largest value in brackets; moves, pushes, box "
               "lines and box changes are those of the stored solution of each level. A box line "
               "is a run of pushes of one crate in one direction; a box change is a push of "
               "another crate than the push before.\n\n"
               "In the Kaxo column, levels with two to five crates carry solutions with the "
               "fewest pushes (an exhaustive backward search from the solved position). Larger "
               "levels carry the solution of the generator's backward walk with its detours cut "
               "out: every walk is a shortest path and no push is taken straight back, but these "
               "solutions may use more pushes than the level needs.\n\n",
               stdout);
    std::fputs(TRelatorio::Tabela(Conjuntos).c_str(), stdout);
    for (const auto& Conjunto : Conjuntos)
        if (Conjunto.FSemSolucao > 0 || Conjunto.FInvalidas > 0)
            std::fprintf(stdout, "\n%s: %d levels without a solution, %d solutions that fail.\n",
                         Conjunto.FNome.c_str(), Conjunto.FSemSolucao, Conjunto.FInvalidas);
    return 0;
}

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
    ANivel = TNivelGerado::DeLinhas(Niveis[0]);
    if (!AArgumentos.Tem("--solucao1")) {
        std::fprintf(stderr, "aviso: sem --solucao1, o nivel 1 fica sem solucao\n");
        return true;
    }
    std::string Solucao;
    if (!TLeitorTextos::LerFicheiro(AArgumentos.Valor("--solucao1"), Solucao)) {
        std::fprintf(stderr, "nao consegui ler a solucao do nivel 1\n");
        return false;
    }
    while (!Solucao.empty() && static_cast<unsigned char>(Solucao.back()) <= 32)
        Solucao.pop_back();
    std::vector<TEmpurrao> Empurroes;
    if (!ANivel.Reproduzir(Solucao, Empurroes)) {
        std::fprintf(stderr, "a solucao dada nao resolve o nivel 1\n");
        return false;
    }
    ANivel.FSolucao = Solucao;
    return true;
}

int Gerar(const TArgumentos& AArgumentos) {
    if (!AArgumentos.Tem("--nivel1") || !AArgumentos.Tem("--niveis") ||
        !AArgumentos.Tem("--solucoes")) {
        std::fprintf(
            stderr,
            "uso: kaxo-gerador --nivel1 F [--solucao1 F] --niveis SAIDA --solucoes SAIDA\n");
        return 2;
    }
    TNivelGerado Nivel1;
    if (!LerNivel1(AArgumentos, Nivel1))
        return 1;
    TOpcoesColeccao Opcoes;
    Opcoes.FSemente = std::strtoull(AArgumentos.Valor("--semente", "1").c_str(), nullptr, 10);
    Opcoes.FQuantidade = std::atoi(AArgumentos.Valor("--quantidade", "3448").c_str());
    Opcoes.FLinhas = std::atoi(AArgumentos.Valor("--linhas", "2").c_str());
    Opcoes.FLimiteNos = std::atoi(AArgumentos.Valor("--limite-nos", "60000").c_str());
    Opcoes.FProgresso = !AArgumentos.Tem("--silencioso");
    if (Opcoes.FQuantidade < 1 || Opcoes.FLinhas < 1 || Opcoes.FLimiteNos < 1) {
        std::fprintf(stderr, "quantidade, linhas e limite de nos devem ser positivos\n");
        return 2;
    }
    const auto Inicio = std::chrono::steady_clock::now();
    const auto Niveis = TColeccaoGerada::Gerar(Opcoes, Nivel1);
    if (!Escrever(AArgumentos.Valor("--niveis"), TColeccaoGerada::TextoNiveis(Niveis)) ||
        !Escrever(AArgumentos.Valor("--solucoes"), TColeccaoGerada::TextoSolucoes(Niveis))) {
        std::fprintf(stderr, "nao consegui escrever os textos\n");
        return 1;
    }
    const auto Segundos =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - Inicio)
            .count();
    std::fprintf(stderr, "%d niveis em %llds\n", Opcoes.FQuantidade,
                 static_cast<long long>(Segundos));
    return 0;
}

} // namespace

int main(int AQuantos, char** AValores) {
    TArgumentos Argumentos;
    if (!LerArgumentos(AQuantos, AValores, Argumentos)) {
        std::fprintf(stderr, "argumentos invalidos\n");
        return 2;
    }
    return Argumentos.Tem("--relatorio") ? Relatorio(Argumentos) : Gerar(Argumentos);
}
