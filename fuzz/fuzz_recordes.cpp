// The records file: any bytes give records only for levels of the collection, values that
// match a second reading of the rules written apart here, and a saved text that reads
// back to the same records.

#include "Exigir.h"
#include "LeituraReferencia.h"
#include "TRecordes.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// Enough levels for level numbers of two digits; every answer is checked for each of them.
constexpr std::int32_t Quantidade = 16;

std::int32_t Campo(std::string_view ATexto) {
    std::int32_t Valor = 0;
    return InteiroReferencia(ATexto, Valor) ? Valor : 0;
}

struct TRecorde {
    std::int32_t Empurroes = 0, Tempo = 0;
};

// The rules once more, on bytes: lines end at CR LF, CR or LF; fields are cut at ";";
// lines with fewer than three fields or a level outside 1..Quantidade are skipped.
std::vector<TRecorde> Referencia(std::string_view ATexto) {
    std::vector<TRecorde> Recordes(Quantidade + 1);
    ParaCadaLinhaReferencia(ATexto, [&Recordes](std::string_view Linha) {
        std::string_view Campos[3];
        int Lidos = 0;
        while (Lidos < 3) {
            const std::size_t Ponto = Linha.find(';');
            Campos[Lidos++] = Linha.substr(0, Ponto);
            if (Ponto == std::string_view::npos)
                break;
            Linha.remove_prefix(Ponto + 1);
        }
        if (Lidos < 3)
            return;
        const std::int32_t Nivel = Campo(Campos[0]);
        if (Nivel >= 1 && Nivel <= Quantidade)
            Recordes[std::size_t(Nivel)] = {Campo(Campos[1]), Campo(Campos[2])};
    });
    return Recordes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* ADados, std::size_t ATamanho) {
    TRecordes Recordes(Quantidade);
    Recordes.CarregarDeTexto(QByteArrayView(ADados, qsizetype(ATamanho)));
    const auto Esperados =
        Referencia(std::string_view(reinterpret_cast<const char*>(ADados), ATamanho));

    for (const std::int32_t Fora : {0, -1, Quantidade + 1, INT32_MIN, INT32_MAX})
        EXIGIR(Recordes.MinEmpurroes(Fora) == 0 && Recordes.MelhorTempo(Fora) == 0);
    for (std::int32_t I = 1; I <= Quantidade; ++I) {
        EXIGIR(Recordes.MinEmpurroes(I) == Esperados[std::size_t(I)].Empurroes);
        EXIGIR(Recordes.MelhorTempo(I) == Esperados[std::size_t(I)].Tempo);
    }

    // What a save would write reads back to the same records, minus those without a
    // value above 0, which get no line.
    const QByteArray Texto = Recordes.Texto();
    TRecordes Relidos(Quantidade);
    Relidos.CarregarDeTexto(Texto);
    for (std::int32_t I = 1; I <= Quantidade; ++I) {
        const bool TemLinha = Recordes.MinEmpurroes(I) > 0 || Recordes.MelhorTempo(I) > 0;
        EXIGIR(Relidos.MinEmpurroes(I) == (TemLinha ? Recordes.MinEmpurroes(I) : 0));
        EXIGIR(Relidos.MelhorTempo(I) == (TemLinha ? Recordes.MelhorTempo(I) : 0));
    }
    EXIGIR(Texto.isEmpty() || Texto.endsWith("\r\n"));
    EXIGIR(Relidos.Texto() == Texto);
    return 0;
}
