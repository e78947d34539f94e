/*
 * Turns pasted text into a level, a solution or an error sentence. LerColagem checks the length,
 * then offers the lines, without their trailing blanks, to LerNivel; the whole text goes to
 * LerSolucao only when no line looks like a row. Both readers return true once the answer is
 * settled, even if it is only an error, and Tipo stays tcNenhum unless the reading succeeds. Rows
 * pass through Expandir and then Validar before they reach the result.
 */
#include "TColagem.h"

#include "TextoAscii.h"

#include <QStringView>

namespace {

const QString CaracteresNivel = QStringLiteral("#@+$*. -_pPbB|0123456789");

// ASCII digits only: QChar::isDigit also takes digits of other scripts, whose distance from '0' is
// not their value.
bool Digito(QChar C) {
    return C.unicode() >= '0' && C.unicode() <= '9';
}

// A row of a level: level characters only, and at least one wall, which every row of a real
// level has and no line of ordinary text is made of.
bool LinhaDeNivel(QStringView ALinha) {
    if (ALinha.isEmpty() || !ALinha.contains(u'#'))
        return false;
    for (const QChar C : ALinha)
        if (!CaracteresNivel.contains(C))
            return false;
    return true;
}

QChar CaracterDoJogo(QChar C) {
    switch (C.unicode()) {
    case '-':
    case '_':
        return u' ';
    case 'p':
        return u'@';
    case 'P':
        return u'+';
    case 'b':
        return u'$';
    case 'B':
        return u'*';
    default:
        return C;
    }
}

QString Demasiado() {
    return QStringLiteral("O nível colado é grande demais: no máximo %1 colunas e %2 linhas.")
        .arg(MaxColunasColagem)
        .arg(MaxLinhasColagem);
}

// Writes out counts and "|" rows into plain rows; false with AErro when the level is too
// large or a count is left without a character.
bool Expandir(const QList<QStringView>& ALinhas, QStringList& ALinhasJogo, QString& AErro) {
    const QString Incompleto =
        QStringLiteral("O nível colado tem um número sem caracter a seguir.");
    QString Linha;
    // Ends the row being gathered, at "|" or at the end of a line. It refuses a row beyond
    // MaxLinhasColagem and leaves the error to its callers.
    const auto Fechar = [&] {
        if (ALinhasJogo.size() >= MaxLinhasColagem)
            return false;
        ALinhasJogo.append(Linha);
        Linha.clear();
        return true;
    };
    for (const QStringView Origem : ALinhas) {
        // Starts afresh on each line, so a count never carries over a line break.
        int Contagem = 0;
        for (const QChar C : Origem) {
            if (Digito(C)) {
                // "12#" goes through 1 and 12 and gives twelve walls. The check after every digit
                // keeps the value before the multiplication at 116 or less, so the sum cannot
                // overflow.
                Contagem = Contagem * 10 + (C.unicode() - '0');
                if (Contagem > MaxColunasColagem) {
                    AErro = Demasiado();
                    return false;
                }
                continue;
            }
            if (C == u'|') {
                if (Contagem > 0) {
                    AErro = Incompleto;
                    return false;
                }
                if (!Fechar()) {
                    AErro = Demasiado();
                    return false;
                }
                continue;
            }
            // A missing count and a count of 0 both mean one: "3#-$" becomes "### $", and "0#" a
            // single "#".
            const int Vezes = Contagem > 0 ? Contagem : 1;
            Contagem = 0;
            if (Linha.size() + Vezes > MaxColunasColagem) {
                AErro = Demasiado();
                return false;
            }
            Linha.append(QString(Vezes, CaracterDoJogo(C)));
        }
        if (Contagem > 0) {
            AErro = Incompleto;
            return false;
        }
        if (!Fechar()) {
            AErro = Demasiado();
            return false;
        }
    }
    return true;
}

// One keeper, some crates, as many targets as crates: what every level that can be played
// to its end has.
bool Validar(const QStringList& ALinhas, QString& AErro) {
    int Jogadores = 0;
    int Caixotes = 0;
    int Destinos = 0;
    for (const QString& Linha : ALinhas) {
        for (const QChar C : Linha) {
            // "+" counts as keeper and target, "*" as crate and target, so "@$.*" has two crates
            // and two targets.
            Jogadores += C == u'@' || C == u'+';
            Caixotes += C == u'$' || C == u'*';
            Destinos += C == u'.' || C == u'*' || C == u'+';
        }
    }
    if (Jogadores == 0)
        AErro = QStringLiteral("O nível colado não tem arrumador.");
    else if (Jogadores > 1)
        AErro = QStringLiteral("O nível colado tem mais do que um arrumador.");
    else if (Caixotes == 0)
        AErro = QStringLiteral("O nível colado não tem caixotes.");
    else if (Caixotes != Destinos)
        AErro = QStringLiteral("O nível colado tem %1 caixotes e %2 destinos.")
                    .arg(Caixotes)
                    .arg(Destinos);
    // Relies on AErro being empty on entry, which holds because LerColagem starts with a new
    // TColagem and Expandir sets it only when it fails.
    return AErro.isEmpty();
}

bool LerNivel(const QList<QStringView>& ALinhas, TColagem& AColagem) {
    qsizetype Inicio = 0;
    while (Inicio < ALinhas.size() && !LinhaDeNivel(ALinhas[Inicio]))
        ++Inicio;
    if (Inicio == ALinhas.size())
        return false;
    // Only the first unbroken run of rows is read: a blank line or other text ends the level, and
    // later rows are ignored.
    qsizetype Fim = Inicio;
    while (Fim < ALinhas.size() && LinhaDeNivel(ALinhas[Fim]))
        ++Fim;
    QStringList Linhas;
    if (Expandir(ALinhas.mid(Inicio, Fim - Inicio), Linhas, AColagem.Erro) &&
        Validar(Linhas, AColagem.Erro)) {
        AColagem.Tipo = tcNivel;
        AColagem.Linhas = Linhas;
    }
    return true;
}

bool LerSolucao(QStringView ATexto, TColagem& AColagem) {
    QString Letras;
    int Contagem = 0;
    for (const QChar C : ATexto) {
        if (EBranco(C))
            continue;
        if (Digito(C)) {
            Contagem = Contagem * 10 + (C.unicode() - '0');
            // Held at one above the limit instead of refused here: further digits cannot overflow
            // the int, and the next letter still meets the length error below.
            if (Contagem > MaxPassosColagem)
                Contagem = MaxPassosColagem + 1;
            continue;
        }
        // The case of a letter is kept, so "3rU" gives "rrrU". Blanks are skipped without ending a
        // count, so "3 r" is also three steps.
        if (!QStringLiteral("udlrUDLR").contains(C))
            return false;
        const int Vezes = Contagem > 0 ? Contagem : 1;
        Contagem = 0;
        if (Letras.size() + Vezes > MaxPassosColagem) {
            AColagem.Erro = QStringLiteral("A solução colada é longa demais: no máximo %1 passos.")
                                .arg(MaxPassosColagem);
            return true;
        }
        Letras.append(QString(Vezes, C));
    }
    // Blank text, or a count with no letter after it, is no solution; LerColagem then sets the
    // general error.
    if (Letras.isEmpty() || Contagem > 0)
        return false;
    AColagem.Tipo = tcSolucao;
    AColagem.Letras = Letras;
    return true;
}

} // namespace

TColagem LerColagem(const QString& ATexto) {
    TColagem Colagem;
    if (ATexto.size() > MaxCaracteresColagem) {
        Colagem.Erro = QStringLiteral("O texto colado é grande demais para ser um nível ou uma "
                                      "solução.");
        return Colagem;
    }
    QList<QStringView> Linhas;
    for (const QStringView Linha : QStringView(ATexto).split(u'\n'))
        Linhas.append(SemBrancosFinais(Linha));
    if (!LerNivel(Linhas, Colagem) && !LerSolucao(ATexto, Colagem))
        Colagem.Erro = QStringLiteral("O texto colado não é um nível nem uma solução.");
    return Colagem;
}
