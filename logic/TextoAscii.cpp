#include "TextoAscii.h"

#include <limits>

QStringList CortarLinhas(QByteArrayView ATexto) {
    QStringList Linhas;
    qsizetype Inicio = 0;
    qsizetype I = 0;
    const qsizetype Tamanho = ATexto.size();
    while (I < Tamanho) {
        const char C = ATexto[I];
        if (C != '\r' && C != '\n') {
            ++I;
            continue;
        }
        Linhas.append(QString::fromLatin1(ATexto.sliced(Inicio, I - Inicio)));
        ++I;
        if (C == '\r' && I < Tamanho && ATexto[I] == '\n')
            ++I;
        Inicio = I;
    }
    if (Inicio < Tamanho)
        Linhas.append(QString::fromLatin1(ATexto.sliced(Inicio)));
    return Linhas;
}

QStringView SemBrancosFinais(QStringView ATexto) {
    qsizetype Fim = ATexto.size();
    while (Fim > 0 && EBranco(ATexto[Fim - 1]))
        --Fim;
    return ATexto.first(Fim);
}

QStringView SemBrancos(QStringView ATexto) {
    const QStringView Texto = SemBrancosFinais(ATexto);
    qsizetype Inicio = 0;
    while (Inicio < Texto.size() && EBranco(Texto[Inicio]))
        ++Inicio;
    return Texto.sliced(Inicio);
}

bool LerInteiro(QStringView ATexto, std::int32_t& AValor) {
    qsizetype I = 0;
    bool Negativo = false;
    if (I < ATexto.size() && (ATexto[I] == u'-' || ATexto[I] == u'+')) {
        Negativo = ATexto[I] == u'-';
        ++I;
    }
    if (I == ATexto.size())
        return false;

    // The magnitude may reach 2^31 (the smallest 32-bit value); stopping as soon as it
    // passes that keeps a run of a million digits from overflowing.
    constexpr std::int64_t Limite = -std::int64_t(std::numeric_limits<std::int32_t>::min());
    std::int64_t Valor = 0;
    for (; I < ATexto.size(); ++I) {
        const char16_t C = ATexto[I].unicode();
        if (C < u'0' || C > u'9')
            return false;
        Valor = Valor * 10 + (C - u'0');
        if (Valor > Limite)
            return false;
    }
    if (!Negativo && Valor > std::numeric_limits<std::int32_t>::max())
        return false;
    AValor = static_cast<std::int32_t>(Negativo ? -Valor : Valor);
    return true;
}
