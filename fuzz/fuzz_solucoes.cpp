// The solution text, by the game's own path (the solutions marked in place in the bytes, a
// solution's letters made when it is asked for): any bytes give the solutions that a second
// reading of the rules, written apart here in plain standard C++, finds, with the same letters.

#include "Exigir.h"
#include "LeituraReferencia.h"
#include "TColeccaoNiveis.h"
#include "TextoAscii.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

bool Branco(char C) {
    return static_cast<unsigned char>(C) <= 32;
}

struct TSolucaoReferencia {
    std::int32_t Numero = 0;
    std::string_view Letras; // in the input's own bytes
};

// The rules once more, on bytes: strip blanks at both ends, skip empty and ";" lines, cut
// at the first ":", read the number (optional sign, digits, 32-bit), keep numbers above 0;
// a later line for a number replaces an earlier one. Sorted by number. The letters stay in
// the input and the lines are gathered in one list: a 16 KB input holds thousands of lines,
// and a block made for each would be most of an execution's time under the sanitizers.
std::vector<TSolucaoReferencia> Referencia(std::string_view ATexto) {
    std::vector<TSolucaoReferencia> Solucoes;
    ParaCadaLinhaReferencia(ATexto, [&Solucoes](std::string_view Linha) {
        while (!Linha.empty() && Branco(Linha.front()))
            Linha.remove_prefix(1);
        while (!Linha.empty() && Branco(Linha.back()))
            Linha.remove_suffix(1);
        if (Linha.empty() || Linha.front() == ';')
            return;
        const std::size_t DoisPontos = Linha.find(':');
        if (DoisPontos == std::string_view::npos || DoisPontos == 0)
            return;
        std::int32_t Valor = 0;
        if (!InteiroReferencia(Linha.substr(0, DoisPontos), Valor) || Valor <= 0)
            return;
        Solucoes.push_back({Valor, Linha.substr(DoisPontos + 1)});
    });
    // Stable, so that the lines of one number keep their order and the last one is kept.
    std::stable_sort(Solucoes.begin(), Solucoes.end(),
                     [](const TSolucaoReferencia& A, const TSolucaoReferencia& B) {
                         return A.Numero < B.Numero;
                     });
    std::vector<TSolucaoReferencia> Ultimas;
    Ultimas.reserve(Solucoes.size());
    for (std::size_t I = 0; I < Solucoes.size(); ++I) {
        if (I + 1 == Solucoes.size() || Solucoes[I + 1].Numero != Solucoes[I].Numero)
            Ultimas.push_back(Solucoes[I]);
    }
    return Ultimas;
}

QLatin1StringView Latin1(std::string_view ATexto) {
    return QLatin1StringView(ATexto.data(), qsizetype(ATexto.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* ADados, std::size_t ATamanho) {
    const char* Bytes = reinterpret_cast<const char*>(ADados);
    TColeccaoNiveis Coleccao;
    Coleccao.CarregarDeTextos(QByteArray(), QByteArray::fromRawData(Bytes, qsizetype(ATamanho)));
    const std::vector<TSolucaoReferencia> Esperadas = Referencia(std::string_view(Bytes, ATamanho));

    EXIGIR(std::size_t(Coleccao.QuantidadeSolucoes()) == Esperadas.size());
    for (const TSolucaoReferencia& Esperada : Esperadas) {
        EXIGIR(Coleccao.TemSolucao(Esperada.Numero) == !Esperada.Letras.empty());
        EXIGIR(Coleccao.Solucao(Esperada.Numero) == Latin1(Esperada.Letras));
    }
#ifdef TESTE_LINHAS
    const QHash<std::int32_t, QString> PorLinhas =
        TColeccaoNiveis::LerSolucoes(CortarLinhas(QByteArrayView(Bytes, qsizetype(ATamanho))));
    EXIGIR(std::size_t(PorLinhas.size()) == Esperadas.size());
    for (const TSolucaoReferencia& Esperada : Esperadas)
        EXIGIR(PorLinhas.value(Esperada.Numero) == Latin1(Esperada.Letras));
#endif
    return 0;
}
