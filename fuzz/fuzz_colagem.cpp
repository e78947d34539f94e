// What Ctrl+V reads: any text gives a level, solution letters or a reason, within the bounds
// that keep a huge clipboard from freezing the window; and a level read, copied as Ctrl+C
// copies it and read again, is the same board with the same crates and keeper (when each of
// its rows holds a wall, as every closed level's rows do).

#include "Exigir.h"
#include "TColagem.h"
#include "TNivelJogo.h"
#include "TextoPosicao.h"

#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

bool MesmoTabuleiro(const TNivelJogo& A, const TNivelJogo& B) {
    const std::int32_t Largura = std::max(A.Largura(), B.Largura());
    const std::int32_t Altura = std::max(A.Altura(), B.Altura());
    for (std::int32_t Y = 0; Y < Altura; ++Y)
        for (std::int32_t X = 0; X < Largura; ++X)
            if (A.Celula(X, Y) != B.Celula(X, Y) || A.TemCaixote(X, Y) != B.TemCaixote(X, Y))
                return false;
    return A.JogadorX() == B.JogadorX() && A.JogadorY() == B.JogadorY();
}

void VerificarNivel(const TColagem& AColagem) {
    EXIGIR(AColagem.Erro.isEmpty() && AColagem.Letras.isEmpty());
    EXIGIR(!AColagem.Linhas.isEmpty() && AColagem.Linhas.size() <= MaxLinhasColagem);
    int Jogadores = 0, Caixotes = 0, Destinos = 0;
    for (const QString& Linha : AColagem.Linhas) {
        EXIGIR(Linha.size() <= MaxColunasColagem);
        for (const QChar C : Linha) {
            EXIGIR(QStringLiteral("#@+$*. ").contains(C));
            Jogadores += C == u'@' || C == u'+';
            Caixotes += C == u'$' || C == u'*';
            Destinos += C == u'.' || C == u'*' || C == u'+';
        }
    }
    EXIGIR(Jogadores == 1 && Caixotes > 0 && Caixotes == Destinos);

    // A line with no wall is read as ordinary text, and a copy writes one row per line: a level
    // pasted in the "|" form with a row of no wall (an open level, never a closed one) cannot
    // come back from its copy, so the round trip is asked of the others.
    for (const QString& Linha : AColagem.Linhas)
        if (!Linha.contains(u'#'))
            return;
    TNivelJogo Colado;
    Colado.Carregar(AColagem.Linhas);
    const TColagem Outra = LerColagem(TextoParaCopiar(Colado));
    EXIGIR(Outra.Tipo == tcNivel);
    TNivelJogo Recolado;
    Recolado.Carregar(Outra.Linhas);
    EXIGIR(MesmoTabuleiro(Colado, Recolado));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* ADados, std::size_t ATamanho) {
    const QString Texto =
        QString::fromUtf8(reinterpret_cast<const char*>(ADados), static_cast<qsizetype>(ATamanho));
    const TColagem Colagem = LerColagem(Texto);
    switch (Colagem.Tipo) {
    case tcNivel:
        VerificarNivel(Colagem);
        break;
    case tcSolucao:
        EXIGIR(Colagem.Erro.isEmpty() && Colagem.Linhas.isEmpty());
        EXIGIR(!Colagem.Letras.isEmpty() && Colagem.Letras.size() <= MaxPassosColagem);
        for (const QChar C : Colagem.Letras)
            EXIGIR(QStringLiteral("udlrUDLR").contains(C));
        break;
    case tcNenhum:
        EXIGIR(!Colagem.Erro.isEmpty() && Colagem.Linhas.isEmpty() && Colagem.Letras.isEmpty());
        break;
    }
    return 0;
}
