/*
 * Measures level collections from their stored solutions and sets them side by side as Markdown.
 * Medir fills one set: it pairs each level with the solution of the same number, replays it, and
 * keeps figures only where the replay succeeds. Tabela then reduces each figure to a median with
 * its range, one column per set. Medir has to run for a set before Tabela can show it; nothing is
 * kept between calls.
 */
#include "TRelatorio.h"

#include "TLeitorTextos.h"
#include "TNivelGerado.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// A value less than 0.05 away from a whole number would print with ".0" at the end, so it loses
// its decimal: 2.97 gives "3", while 2.94 gives "2.9".
std::string Numero(double AValor) {
    char Texto[32];
    // Whole numbers without decimals, others to one decimal, judged after the rounding.
    if (std::fabs(AValor * 10 - std::round(AValor) * 10) < 0.5)
        std::snprintf(Texto, sizeof Texto, "%.0f", AValor);
    else
        std::snprintf(Texto, sizeof Texto, "%.1f", AValor);
    return Texto;
}

// Works on a copy, since sorting would disturb the caller's order. An even count takes the mean of
// the two middle values: 10, 3, 8, 4 gives "6 (3-10)".
std::string MedianaEIntervalo(std::vector<double> AValores) {
    if (AValores.empty())
        return "-";
    std::sort(AValores.begin(), AValores.end());
    const std::size_t N = AValores.size();
    const double Mediana = N % 2 ? AValores[N / 2] : (AValores[N / 2 - 1] + AValores[N / 2]) / 2;
    std::string Texto = Numero(Mediana);
    Texto += " (";
    Texto += Numero(AValores.front());
    Texto += "-";
    Texto += Numero(AValores.back());
    Texto += ")";
    return Texto;
}

} // namespace

bool TRelatorio::Medir(const std::string& ANome, const std::string& ACaminhoNiveis,
                       const std::string& ACaminhoSolucoes, TConjuntoNiveis& AConjunto) {
    std::string TextoNiveis;
    std::string TextoSolucoes;
    // Both files are read before AConjunto is cleared, so a failed read leaves the caller's set as
    // it was.
    if (!TLeitorTextos::LerFicheiro(ACaminhoNiveis, TextoNiveis) ||
        !TLeitorTextos::LerFicheiro(ACaminhoSolucoes, TextoSolucoes))
        return false;
    AConjunto = TConjuntoNiveis{};
    AConjunto.FNome = ANome;
    const auto Niveis = TLeitorTextos::Niveis(TextoNiveis);
    const auto Solucoes = TLeitorTextos::Solucoes(TextoSolucoes);
    for (std::size_t I = 0; I < Niveis.size(); ++I) {
        const auto Achada = Solucoes.find(static_cast<int>(I) + 1);
        if (Achada == Solucoes.end() || Achada->second.empty()) {
            ++AConjunto.FSemSolucao;
            continue;
        }
        const TNivelGerado Nivel = TNivelGerado::DeLinhas(Niveis[I]);
        std::vector<TEmpurrao> Empurroes;
        // FNiveis, FSemSolucao and FInvalidas together add up to the levels read, since each level
        // ends in exactly one of them.
        if (!Nivel.Reproduzir(Achada->second, Empurroes)) {
            ++AConjunto.FInvalidas;
            continue;
        }
        TMetricas Metricas;
        Metricas.FLargura = Nivel.LarguraTexto();
        Metricas.FAltura = Nivel.AlturaTexto();
        Metricas.FCaixotes = static_cast<int>(Nivel.FCaixotes.size());
        Metricas.FMovimentos = static_cast<int>(Achada->second.size());
        Metricas.ContarLinhasETrocas(Nivel.FGrelha, Empurroes);
        AConjunto.FNiveis.push_back(Metricas);
    }
    return true;
}

std::string TRelatorio::Tabela(const std::vector<TConjuntoNiveis>& AConjuntos) {
    struct TLinha {
        const char* FNome;
        std::function<double(const TMetricas&)> FValor;
    };
    const std::vector<TLinha> Linhas = {
        {"width", [](const TMetricas& M) { return M.FLargura; }},
        {"height", [](const TMetricas& M) { return M.FAltura; }},
        {"crates", [](const TMetricas& M) { return M.FCaixotes; }},
        {"moves", [](const TMetricas& M) { return M.FMovimentos; }},
        {"pushes", [](const TMetricas& M) { return M.FEmpurroes; }},
        {"pushes per crate", [](const TMetricas& M) { return M.EmpurroesPorCaixote(); }},
        {"box lines", [](const TMetricas& M) { return M.FLinhasCaixote; }},
        {"box changes", [](const TMetricas& M) { return M.FTrocasCaixote; }},
    };
    std::string Texto = "| |";
    std::string Separador = "|---|";
    for (const auto& Conjunto : AConjuntos) {
        Texto.append(" ").append(Conjunto.FNome).append(" |");
        Separador += "---|";
    }
    Texto.append("\n").append(Separador).append("\n| levels |");
    // Counts the measured levels only, the same ones the medians below are taken from.
    for (const auto& Conjunto : AConjuntos)
        Texto.append(" ").append(std::to_string(Conjunto.FNiveis.size())).append(" |");
    Texto += "\n";
    for (const auto& Linha : Linhas) {
        Texto.append("| ").append(Linha.FNome).append(" |");
        for (const auto& Conjunto : AConjuntos) {
            std::vector<double> Valores;
            for (const auto& Metricas : Conjunto.FNiveis)
                Valores.push_back(Linha.FValor(Metricas));
            Texto.append(" ").append(MedianaEIntervalo(Valores)).append(" |");
        }
        Texto += "\n";
    }
    return Texto;
}
