#include "TextoAscii.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// One character of either kind of text, as its code.
inline unsigned Codigo(QChar C) {
    return C.unicode();
}
inline unsigned Codigo(char C) {
    return static_cast<unsigned char>(C);
}

template <typename TVista> TVista SemBrancosFinaisEm(TVista ATexto) {
    qsizetype Fim = ATexto.size();
    while (Fim > 0 && EBranco(ATexto[Fim - 1]))
        --Fim;
    return ATexto.first(Fim);
}

template <typename TVista> TVista SemBrancosEm(TVista ATexto) {
    const TVista Texto = SemBrancosFinaisEm(ATexto);
    qsizetype Inicio = 0;
    while (Inicio < Texto.size() && EBranco(Texto[Inicio]))
        ++Inicio;
    return Texto.sliced(Inicio);
}

template <typename TVista> bool LerInteiroEm(TVista ATexto, std::int32_t& AValor) {
    qsizetype I = 0;
    bool Negativo = false;
    if (I < ATexto.size() && (Codigo(ATexto[I]) == '-' || Codigo(ATexto[I]) == '+')) {
        Negativo = Codigo(ATexto[I]) == '-';
        ++I;
    }
    if (I == ATexto.size())
        return false;

    // The magnitude may reach 2^31 (the smallest 32-bit value); stopping as soon as it
    // passes that keeps a run of a million digits from overflowing.
    constexpr std::int64_t Limite = -std::int64_t(std::numeric_limits<std::int32_t>::min());
    std::int64_t Valor = 0;
    for (; I < ATexto.size(); ++I) {
        const unsigned C = Codigo(ATexto[I]);
        if (C < '0' || C > '9')
            return false;
        Valor = Valor * 10 + (C - '0');
        if (Valor > Limite)
            return false;
    }
    if (!Negativo && Valor > std::numeric_limits<std::int32_t>::max())
        return false;
    AValor = static_cast<std::int32_t>(Negativo ? -Valor : Valor);
    return true;
}

} // namespace

qsizetype TLeitorLinhas::Seguinte(char AFim, qsizetype& AGuardado) const {
    // Searched again only once the line end found before has been passed: each byte is
    // looked at once for each of the two ends, however the lines fall.
    if (AGuardado < FPosicao) {
        const void* Achado = std::memchr(FTexto.data() + FPosicao, AFim,
                                         static_cast<std::size_t>(FTexto.size() - FPosicao));
        AGuardado = Achado ? static_cast<const char*>(Achado) - FTexto.data() : FTexto.size();
    }
    return AGuardado;
}

bool TLeitorLinhas::Proxima(QByteArrayView& ALinha, qsizetype& AInicio) {
    const qsizetype Tamanho = FTexto.size();
    if (FPosicao >= Tamanho)
        return false;
    AInicio = FPosicao;
    // memchr looks at many bytes at a time, which matters for the long lines of the solutions.
    qsizetype I = std::min(Seguinte('\r', FProximoCr), Seguinte('\n', FProximoLf));
    ALinha = FTexto.sliced(AInicio, I - AInicio);
    if (I < Tamanho) {
        const char Fim = FTexto[I++];
        if (Fim == '\r' && I < Tamanho && FTexto[I] == '\n')
            ++I;
    }
    FPosicao = I;
    return true;
}

QStringList CortarLinhas(QByteArrayView ATexto) {
    // The lines are counted first (memchr makes that pass quick), so that the list is made
    // once at its size rather than regrown, block after block, as it fills.
    qsizetype Quantas = 0;
    QByteArrayView Linha;
    for (TLeitorLinhas Contador(ATexto); Contador.Proxima(Linha);)
        ++Quantas;
    QStringList Linhas;
    Linhas.reserve(Quantas);
    TLeitorLinhas Leitor(ATexto);
    while (Leitor.Proxima(Linha))
        Linhas.append(QString::fromLatin1(Linha));
    return Linhas;
}

QStringView SemBrancosFinais(QStringView ATexto) {
    return SemBrancosFinaisEm(ATexto);
}

QByteArrayView SemBrancosFinais(QByteArrayView ATexto) {
    return SemBrancosFinaisEm(ATexto);
}

QStringView SemBrancos(QStringView ATexto) {
    return SemBrancosEm(ATexto);
}

QByteArrayView SemBrancos(QByteArrayView ATexto) {
    return SemBrancosEm(ATexto);
}

bool LerInteiro(QStringView ATexto, std::int32_t& AValor) {
    return LerInteiroEm(ATexto, AValor);
}

bool LerInteiro(QByteArrayView ATexto, std::int32_t& AValor) {
    return LerInteiroEm(ATexto, AValor);
}
