// The solution text: any bytes give a table of solutions whose numbers are all above 0,
// and which matches, line for line, a second reading of the rules written apart here in
// plain standard C++.

#include "Exigir.h"
#include "LeituraReferencia.h"
#include "TColeccaoNiveis.h"
#include "TextoAscii.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace {

bool Branco(char C) {
    return static_cast<unsigned char>(C) <= 32;
}

// The rules once more, on bytes: strip blanks at both ends, skip empty and ";" lines, cut
// at the first ":", read the number (optional sign, digits, 32-bit), keep numbers above 0.
std::map<std::int32_t, std::string> Referencia(std::string_view ATexto) {
    std::map<std::int32_t, std::string> Solucoes;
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
        Solucoes[Valor] = std::string(Linha.substr(DoisPontos + 1));
    });
    return Solucoes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* ADados, std::size_t ATamanho) {
    const QByteArrayView Texto(ADados, qsizetype(ATamanho));
    const QHash<std::int32_t, QString> Solucoes = TColeccaoNiveis::LerSolucoes(CortarLinhas(Texto));
    const auto Esperadas =
        Referencia(std::string_view(reinterpret_cast<const char*>(ADados), ATamanho));

    EXIGIR(std::size_t(Solucoes.size()) == Esperadas.size());
    for (auto I = Solucoes.cbegin(); I != Solucoes.cend(); ++I) {
        EXIGIR(I.key() > 0);
        const QString& Letras = I.value();
        EXIGIR(Letras.isEmpty() || !EBranco(Letras.back()));
        const auto Esperada = Esperadas.find(I.key());
        EXIGIR(Esperada != Esperadas.end());
        EXIGIR(Letras.toLatin1().toStdString() == Esperada->second);
    }
    return 0;
}
