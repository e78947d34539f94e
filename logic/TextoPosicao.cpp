#include "TextoPosicao.h"

#include "TNivelJogo.h"

namespace {

QChar Caracter(const TNivelJogo& ANivel, std::int32_t X, std::int32_t Y) {
    const TCelula Celula = ANivel.Celula(X, Y);
    // A level without a keeper character leaves him on column 0, row 0, which may be a wall;
    // the wall is written then, and the text reads back the same way.
    if (Celula == cParede)
        return u'#';
    const bool Destino = Celula == cDestino;
    if (X == ANivel.JogadorX() && Y == ANivel.JogadorY())
        return Destino ? u'+' : u'@';
    if (ANivel.TemCaixote(X, Y))
        return Destino ? u'*' : u'$';
    return Destino ? u'.' : u' ';
}

// A wall worth writing: one that has some other square around it, corners included.
bool ParedeVisivel(const TNivelJogo& ANivel, std::int32_t X, std::int32_t Y) {
    for (std::int32_t DY = -1; DY <= 1; ++DY)
        for (std::int32_t DX = -1; DX <= 1; ++DX)
            if (ANivel.Celula(X + DX, Y + DY) != cParede)
                return true;
    return false;
}

} // namespace

QStringList LinhasDaPosicao(const TNivelJogo& ANivel) {
    QStringList Linhas;
    for (std::int32_t Y = 0; Y < ANivel.Altura(); ++Y) {
        std::int32_t Fim = ANivel.Largura();
        while (Fim > 1 && ANivel.Celula(Fim - 1, Y) == cParede &&
               !ParedeVisivel(ANivel, Fim - 1, Y))
            --Fim;
        QString Linha;
        Linha.reserve(Fim);
        for (std::int32_t X = 0; X < Fim; ++X)
            Linha += Caracter(ANivel, X, Y);
        // Blanks at the end of a line are lost on the way through most programs, and a short
        // line reads as walls: floor at the end is written as "-", which reads as floor.
        for (qsizetype X = Linha.size() - 1; X >= 0 && Linha[X] == u' '; --X)
            Linha[X] = u'-';
        Linhas.append(Linha);
    }
    return Linhas;
}

std::vector<std::string> LinhasParaSolver(const TNivelJogo& ANivel) {
    std::vector<std::string> Linhas;
    for (const QString& Linha : LinhasDaPosicao(ANivel))
        Linhas.push_back(Linha.toStdString());
    return Linhas;
}

QString TextoParaCopiar(const TNivelJogo& ANivel) {
    return LinhasDaPosicao(ANivel).join(u'\n') + QStringLiteral("\n\n") + ANivel.Historico() +
           u'\n';
}
