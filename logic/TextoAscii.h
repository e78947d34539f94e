#pragma once

// The reading of the game's ASCII texts (level and solution texts, the records file):
// how bytes become lines and how a field becomes a number. Nothing here fails: any
// bytes give some lines, and a field that is no number says so.
//
// Each reading comes twice, over characters (QStringView) and over the bytes themselves
// (QByteArrayView), with the same rules: a byte is read as the Latin-1 character of its code.

#include <QByteArrayView>
#include <QStringList>
#include <QStringView>
#include <cstdint>

// Walks a text line by line without copying it. A line ends at CR LF, at a lone LF or at a
// lone CR; a line end at the very end adds no empty line after it.
class TLeitorLinhas {
public:
    explicit TLeitorLinhas(QByteArrayView ATexto) : FTexto(ATexto) {}

    // The next line, without its line end, and where it begins in the text; false at the end.
    bool Proxima(QByteArrayView& ALinha, qsizetype& AInicio);
    bool Proxima(QByteArrayView& ALinha) {
        qsizetype Inicio = 0;
        return Proxima(ALinha, Inicio);
    }

private:
    // Where the next byte AFim stands from the current position on (the size when none).
    qsizetype Seguinte(char AFim, qsizetype& AGuardado) const;

    QByteArrayView FTexto;
    qsizetype FPosicao = 0;
    qsizetype FProximoCr = -1;
    qsizetype FProximoLf = -1;
};

// Cuts a text into lines by the rules of TLeitorLinhas. Bytes above 127 become the
// Latin-1 character of the same code, so that every byte stays one character.
QStringList CortarLinhas(QByteArrayView ATexto);

// True for the characters that the texts treat as blanks: codes 0 to 32.
inline bool EBranco(QChar C) {
    return C.unicode() <= 32;
}
inline bool EBranco(char C) {
    return static_cast<unsigned char>(C) <= 32;
}

// The text without its trailing blanks.
QStringView SemBrancosFinais(QStringView ATexto);
QByteArrayView SemBrancosFinais(QByteArrayView ATexto);

// The text without its leading and trailing blanks.
QStringView SemBrancos(QStringView ATexto);
QByteArrayView SemBrancos(QByteArrayView ATexto);

// Reads a whole decimal number: an optional sign and at least one digit, nothing else,
// within the 32-bit range. False (and AValor untouched) for anything else.
bool LerInteiro(QStringView ATexto, std::int32_t& AValor);
bool LerInteiro(QByteArrayView ATexto, std::int32_t& AValor);
