/*
 * Analyses whole collections on several threads and turns the results into a Markdown table or a
 * plain list of efforts. Analisar fills one slot per level, in level order, and levels outside the
 * sample keep an untouched slot; the reports therefore filter on FAnalisado or FValida before
 * using a level. Tabela builds its rows as label and function pairs and runs them only at the end,
 * once for each set. Missing figures travel as NaN and are printed as "-".
 */
#include "TRelatorioColeccao.h"

#include "TLeitorTextos.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <thread>

namespace {

// NaN stands for "no values", so that an empty selection cannot be mistaken for a median of zero;
// Formatar turns it into "-".
double Mediana(std::vector<double> AValores) {
    if (AValores.empty())
        return NAN;
    std::sort(AValores.begin(), AValores.end());
    const std::size_t N = AValores.size();
    return N % 2 ? AValores[N / 2] : (AValores[N / 2 - 1] + AValores[N / 2]) / 2;
}

std::string Formatar(const char* AFormato, double AValor) {
    if (std::isnan(AValor))
        return "-";
    char Texto[64];
    std::snprintf(Texto, sizeof Texto, AFormato, AValor);
    return Texto;
}

// An empty whole gives "0 of 0 (0 %)" instead of dividing by zero; 1 out of 4 gives "1 of 4 (25
// %)".
std::string Parte(int AParte, int ATodo) {
    char Texto[64];
    std::snprintf(Texto, sizeof Texto, "%d of %d (%.0f %%)", AParte, ATodo,
                  ATodo > 0 ? 100.0 * AParte / ATodo : 0.0);
    return Texto;
}

// A range of crate counts with both ends included.
struct TFaixa {
    const char* FNome;
    int FMinimo;
    int FMaximo;
};
// The ranges overlap on purpose of the table: a level with 6 crates counts under both "5-8" and
// "2-8", so the rows must not be added together. The 1000 only serves as an upper end for "17+".
constexpr TFaixa Faixas[] = {
    {"2-4", 2, 4}, {"5-8", 5, 8}, {"2-8", 2, 8}, {"9-16", 9, 16}, {"17+", 17, 1000}};

// Gives each value its rank from 1, in the order of the input. Indices are sorted instead of
// values, so each rank can be written back to the place its value came from.
std::vector<double> Postos(const std::vector<double>& AValores) {
    // Ties share the mean of the places they take.
    std::vector<std::size_t> Ordem(AValores.size());
    for (std::size_t I = 0; I < Ordem.size(); ++I)
        Ordem[I] = I;
    std::sort(Ordem.begin(), Ordem.end(),
              [&](std::size_t A, std::size_t B) { return AValores[A] < AValores[B]; });
    std::vector<double> Resultado(AValores.size());
    for (std::size_t I = 0; I < Ordem.size();) {
        std::size_t J = I;
        while (J + 1 < Ordem.size() && AValores[Ordem[J + 1]] == AValores[Ordem[I]])
            ++J;
        for (std::size_t K = I; K <= J; ++K)
            Resultado[Ordem[K]] = (static_cast<double>(I + J) / 2) + 1;
        I = J + 1;
    }
    return Resultado;
}

} // namespace

// AAmostra holds level numbers counted from 1, and an empty list means every level. Numbers past
// the end of the collection match nothing and are ignored. When a file cannot be read, AConjunto
// is left as it was.
bool TRelatorioColeccao::Analisar(const std::string& ANome, const std::string& ACaminhoNiveis,
                                  const std::string& ACaminhoSolucoes,
                                  const TOrcamentosAnalise& AOrc, int ALinhas,
                                  TConjuntoAnalisado& AConjunto, const std::vector<int>& AAmostra) {
    std::string TextoNiveis;
    std::string TextoSolucoes;
    if (!TLeitorTextos::LerFicheiro(ACaminhoNiveis, TextoNiveis) ||
        !TLeitorTextos::LerFicheiro(ACaminhoSolucoes, TextoSolucoes))
        return false;
    const auto Niveis = TLeitorTextos::Niveis(TextoNiveis);
    const auto Solucoes = TLeitorTextos::Solucoes(TextoSolucoes);
    AConjunto = TConjuntoAnalisado{};
    AConjunto.FNome = ANome;
    AConjunto.FProvas = AOrc.FOtimo > 0;
    AConjunto.FNiveis.resize(Niveis.size());
    std::vector<std::size_t> Escolhidos;
    for (std::size_t I = 0; I < Niveis.size(); ++I)
        if (AAmostra.empty() ||
            std::find(AAmostra.begin(), AAmostra.end(), static_cast<int>(I) + 1) != AAmostra.end())
            Escolhidos.push_back(I);
    // Each level is analysed on its own: the threads change nothing but the time.
    std::atomic<std::size_t> Proximo{0};
    const auto Trabalhar = [&] {
        // The atomic counter hands each position to one thread only, so no two threads write the
        // same slot and no lock is needed. A slow level holds up just its own thread while the
        // others take the next ones.
        for (std::size_t K = Proximo++; K < Escolhidos.size(); K = Proximo++) {
            const std::size_t I = Escolhidos[K];
            const auto Achada = Solucoes.find(static_cast<int>(I) + 1);
            // A level without a solution is still analysed, with an empty text in its place.
            const std::string Solucao = Achada == Solucoes.end() ? "" : Achada->second;
            AConjunto.FNiveis[I] = TAnaliseNivel::Analisar(Niveis[I], Solucao, AOrc);
        }
    };
    std::vector<std::thread> Linhas;
    // At least one thread is started, even when ALinhas is zero or negative.
    for (int L = 0; L < std::max(1, ALinhas); ++L)
        Linhas.emplace_back(Trabalhar);
    // The threads use this function's local variables by reference, so all of them must end before
    // it goes on and returns.
    for (auto& Linha : Linhas)
        Linha.join();
    // Covers all the levels of the file, not just the sample. Only a missing entry counts here; an
    // entry with an empty text is taken as present.
    for (std::size_t I = 0; I < Niveis.size(); ++I)
        AConjunto.FSemSolucao += Solucoes.count(static_cast<int>(I) + 1) ? 0 : 1;
    return true;
}

// Spreads AAmostra picks evenly from level 1 to level ANiveis, both included, for AK from 0 to
// AAmostra - 1. With 120 picks over 3448 levels the step is 3447 / 119, about 28.97: AK 0 gives 1,
// AK 1 gives 30 and AK 119 gives 3448. More picks than levels repeat some numbers.
int TRelatorioColeccao::Espalhado(int AK, int AAmostra, int ANiveis) {
    return AAmostra < 2 ? 1
                        : static_cast<int>(std::lround(static_cast<double>(AK) * (ANiveis - 1) /
                                                       (AAmostra - 1))) +
                              1;
}

// Spearman's rank correlation: the ordinary correlation formula applied to ranks, so only the
// order of the efforts matters, not their size. Unsolved levels take part with the effort recorded
// for them.
double TRelatorioColeccao::Correlacao(const TConjuntoAnalisado& AConjunto, int AAmostra) {
    const auto N = static_cast<int>(AConjunto.FNiveis.size());
    if (N < 2 || AAmostra < 2)
        return NAN;
    std::vector<double> Numeros;
    std::vector<double> Esforcos;
    for (int K = 0; K < AAmostra; ++K) {
        const int I = Espalhado(K, AAmostra, N) - 1;
        // Picks that were not analysed drop out. When Analisar is given a sample, it has to
        // include the numbers Espalhado yields for the same AAmostra, or few points are left here.
        if (!AConjunto.FNiveis[static_cast<std::size_t>(I)].FAnalisado)
            continue;
        Numeros.push_back(I + 1);
        Esforcos.push_back(
            static_cast<double>(AConjunto.FNiveis[static_cast<std::size_t>(I)].FEsforco));
    }
    const auto PX = Postos(Numeros);
    const auto PY = Postos(Esforcos);
    // Both lists are ranks 1 to n, so both have the same mean.
    const double MX = (static_cast<double>(PX.size()) + 1) / 2;
    double SXY = 0, SXX = 0, SYY = 0;
    for (std::size_t I = 0; I < PX.size(); ++I) {
        SXY += (PX[I] - MX) * (PY[I] - MX);
        SXX += (PX[I] - MX) * (PX[I] - MX);
        SYY += (PY[I] - MX) * (PY[I] - MX);
    }
    // A sum of zero means one list has no spread, as when all efforts are equal or no point is
    // left; the correlation is then undefined.
    return SXX > 0 && SYY > 0 ? SXY / std::sqrt(SXX * SYY) : NAN;
}

// One line per analysed level, separated by tabs: number, crates, effort, and 1 or 0 for solved.
// Skipped levels leave gaps in the numbers instead of shifting them.
std::string TRelatorioColeccao::Curva(const TConjuntoAnalisado& AConjunto) {
    std::string Texto;
    for (std::size_t I = 0; I < AConjunto.FNiveis.size(); ++I) {
        const TAnaliseNivel& A = AConjunto.FNiveis[I];
        if (!A.FAnalisado)
            continue;
        char Linha[96];
        std::snprintf(Linha, sizeof Linha, "%zu\t%d\t%llu\t%d\n", I + 1, A.FCaixotes,
                      static_cast<unsigned long long>(A.FEsforco), A.FResolvido ? 1 : 0);
        Texto += Linha;
    }
    return Texto;
}

std::string TRelatorioColeccao::Tabela(const std::vector<TConjuntoAnalisado>& AConjuntos,
                                       const TOrcamentosAnalise& AOrc) {
    using TCelula = std::function<std::string(const TConjuntoAnalisado&)>;
    // Builds a row function: AUsar picks the levels, AValor gives the figure, and the median is
    // taken over the picked ones. The inner function captures by copy because it runs long after
    // this call has returned.
    const auto MedianaDe = [](const char* AFormato, std::function<bool(const TAnaliseNivel&)> AUsar,
                              std::function<double(const TAnaliseNivel&)> AValor) {
        return [=](const TConjuntoAnalisado& C) {
            std::vector<double> Valores;
            for (const auto& A : C.FNiveis)
                if (AUsar(A))
                    Valores.push_back(AValor(A));
            return Formatar(AFormato, Mediana(Valores));
        };
    };
    // The same for shares: AUsar decides the whole and AConta the part, so AConta is asked only
    // about levels that passed AUsar.
    const auto Contar = [](std::function<bool(const TAnaliseNivel&)> AUsar,
                           std::function<bool(const TAnaliseNivel&)> AConta) {
        return [=](const TConjuntoAnalisado& C) {
            int Parte_ = 0, Todo = 0;
            for (const auto& A : C.FNiveis)
                if (AUsar(A)) {
                    ++Todo;
                    Parte_ += AConta(A) ? 1 : 0;
                }
            return Parte(Parte_, Todo);
        };
    };
    const auto Valida = [](const TAnaliseNivel& A) { return A.FValida; };
    const auto Todos = [](const TAnaliseNivel& A) { return A.FAnalisado; };
    // Rows on the shape of the board use every analysed level; those that depend on the stored
    // solution use only the levels where FValida is set. The interaction rows also leave out
    // levels with a negative FLimite.
    std::vector<std::pair<std::string, TCelula>> Linhas = {
        {"levels (analysed)",
         [](const TConjuntoAnalisado& C) {
             const auto Analisados =
                 std::count_if(C.FNiveis.begin(), C.FNiveis.end(),
                               [](const TAnaliseNivel& A) { return A.FAnalisado; });
             return std::to_string(C.FNiveis.size()) + " (" + std::to_string(Analisados) + ")";
         }},
        {"corridor share (median %)",
         MedianaDe("%.1f", Todos,
                   [](const TAnaliseNivel& A) { return A.FForma.PercentagemCorredor(); })},
        {"open 2x2 share (median %)",
         MedianaDe("%.1f", Todos,
                   [](const TAnaliseNivel& A) { return A.FForma.PercentagemAberto(); })},
        {"untouched floor (median %)",
         MedianaDe("%.1f", Valida,
                   [](const TAnaliseNivel& A) { return 100.0 * A.FIntocados / A.FForma.FChao; })},
        {"levels with over 5 % untouched",
         Contar(Valida,
                [](const TAnaliseNivel& A) { return A.FIntocados * 100 > A.FForma.FChao * 5; })},
        {"levels with an idle crate",
         Contar(Valida, [](const TAnaliseNivel& A) { return A.FParados > 0; })},
        {"interaction gap (median pushes)",
         MedianaDe(
             "%.0f", [](const TAnaliseNivel& A) { return A.FValida && A.FLimite >= 0; },
             [](const TAnaliseNivel& A) { return A.FEmpurroes - A.FLimite; })},
        {"levels with gap 0",
         Contar([](const TAnaliseNivel& A) { return A.FValida && A.FLimite >= 0; },
                [](const TAnaliseNivel& A) { return A.FEmpurroes == A.FLimite; })},
    };
    for (const TFaixa& F : Faixas) {
        const auto NaFaixa = [F](const TAnaliseNivel& A) {
            return A.FAnalisado && A.FCaixotes >= F.FMinimo && A.FCaixotes <= F.FMaximo;
        };
        // The median covers solved levels only, so the cell also tells how many of the range were
        // solved. A range without levels gives "-"; one with five levels and none solved gives "-
        // (0 of 5 solved)".
        Linhas.push_back(
            {std::string("effort, ").append(F.FNome).append(" crates (median nodes of the solved)"),
             [=](const TConjuntoAnalisado& C) {
                 std::vector<double> Valores;
                 int Todo = 0;
                 for (const auto& A : C.FNiveis)
                     if (NaFaixa(A)) {
                         ++Todo;
                         if (A.FResolvido)
                             Valores.push_back(static_cast<double>(A.FEsforco));
                     }
                 if (Todo == 0)
                     return std::string("-");
                 std::string Celula = Formatar("%.0f", Mediana(Valores));
                 Celula.append(" (").append(std::to_string(Valores.size()));
                 Celula.append(" of ").append(std::to_string(Todo)).append(" solved)");
                 return Celula;
             }});
    }
    Linhas.push_back({"last 300 levels needing at least 30,000 nodes (of those analysed)",
                      [](const TConjuntoAnalisado& C) {
                          int Parte_ = 0, Todo = 0;
                          // The test comes before the subtraction because sizes are unsigned: 120
                          // - 300 would wrap round to a huge index. A shorter collection is
                          // counted from its first level.
                          for (std::size_t I = C.FNiveis.size() > 300 ? C.FNiveis.size() - 300 : 0;
                               I < C.FNiveis.size(); ++I)
                              if (C.FNiveis[I].FAnalisado) {
                                  ++Todo;
                                  Parte_ += C.FNiveis[I].FEsforco >= 30000 ? 1 : 0;
                              }
                          return Parte(Parte_, Todo);
                      }});
    Linhas.push_back(
        {"rank correlation of level number with effort (120 levels)",
         [](const TConjuntoAnalisado& C) { return Formatar("%.2f", Correlacao(C, 120)); }});
    // These rows appear only when the budget for the optimal mode is above zero.
    if (AOrc.FOtimo > 0) {
        for (const TFaixa& F : Faixas) {
            const auto NaFaixa = [F](const TAnaliseNivel& A) {
                return A.FValida && A.FCaixotes >= F.FMinimo && A.FCaixotes <= F.FMaximo;
            };
            // The whole is every valid level of the range, so a level without a proof lowers the
            // share just as a proven longer solution does.
            Linhas.push_back(
                {std::string("stored pushes proved the fewest, ").append(F.FNome).append(" crates"),
                 Contar(NaFaixa, [](const TAnaliseNivel& A) {
                     return A.FProvado && A.FEmpurroes == A.FEmpurroesOtimos;
                 })});
        }
        // A stored solution of 105 pushes against a proven 100 gives 1.05. Asking for more than
        // zero proven pushes keeps the division defined.
        Linhas.push_back({"stored / proven fewest pushes (median over the proved)",
                          MedianaDe(
                              "%.2f",
                              [](const TAnaliseNivel& A) {
                                  return A.FValida && A.FProvado && A.FEmpurroesOtimos > 0;
                              },
                              [](const TAnaliseNivel& A) {
                                  return static_cast<double>(A.FEmpurroes) / A.FEmpurroesOtimos;
                              })});
    }
    std::string Texto = "| |";
    std::string Separador = "|---|";
    for (const auto& C : AConjuntos) {
        Texto.append(" ").append(C.FNome).append(" |");
        Separador += "---|";
    }
    Texto.append("\n").append(Separador).append("\n");
    for (const auto& [Nome, Celula] : Linhas) {
        Texto.append("| ").append(Nome).append(" |");
        // A set whose levels were not given to the optimal mode has no proofs to count.
        const bool DeProvas = Nome.find("prove") != std::string::npos;
        for (const auto& C : AConjuntos)
            Texto.append(" ").append(DeProvas && !C.FProvas ? "-" : Celula(C)).append(" |");
        Texto += "\n";
    }
    return Texto;
}
