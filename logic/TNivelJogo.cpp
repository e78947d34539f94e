#include "TNivelJogo.h"

#include <algorithm>
#include <utility>

namespace {

bool Maiuscula(QChar C) {
    return C.unicode() >= 'A' && C.unicode() <= 'Z';
}

QChar EmMaiuscula(QChar C) {
    const char16_t U = C.unicode();
    return (U >= 'a' && U <= 'z') ? QChar(char16_t(U - 'a' + 'A')) : C;
}

QChar EmMinuscula(QChar C) {
    const char16_t U = C.unicode();
    return (U >= 'A' && U <= 'Z') ? QChar(char16_t(U - 'A' + 'a')) : C;
}

} // namespace

bool DirecaoDaLetra(QChar ALetra, TDirecao& ADirecao) {
    const QChar Letra = EmMaiuscula(ALetra);
    for (int I = 0; I < 4; ++I) {
        if (Letra == QLatin1Char(LetrasDirecao[I])) {
            ADirecao = static_cast<TDirecao>(I);
            return true;
        }
    }
    return false;
}

void TNivelJogo::Carregar(const QStringList& ALinhas) {
    std::int64_t Largura = 0;
    for (const QString& Linha : ALinhas)
        Largura = std::max<std::int64_t>(Largura, Linha.size());
    std::int64_t Altura = ALinhas.size();
    // Checked one by one as well, so that a flood of empty lines (width 0) cannot
    // push the height past what the 32-bit fields hold.
    if (Largura > MaxCelulas || Altura > MaxCelulas || Largura * Altura > MaxCelulas)
        Largura = Altura = 0;

    FAltura = static_cast<std::int32_t>(Altura);
    FLargura = static_cast<std::int32_t>(Largura);
    const std::size_t Total = std::size_t(FLargura) * std::size_t(FAltura);
    FCelulas.assign(Total, cChao);
    FCaixotes.assign(Total, 0);
    FCaixotesIniciais.assign(Total, 0);
    FNumCaixotes = 0;
    FJogIniX = 0;
    FJogIniY = 0;

    for (std::int32_t Y = 0; Y < FAltura; ++Y) {
        const QString& Linha = ALinhas[Y];
        for (std::int32_t X = 0; X < FLargura; ++X) {
            const std::size_t I = Indice(X, Y);
            const char16_t C = X < Linha.size() ? Linha[X].unicode() : u'#';
            switch (C) {
            case u'#':
                FCelulas[I] = cParede;
                break;
            case u'.':
                FCelulas[I] = cDestino;
                break;
            case u'$':
                FCaixotes[I] = 1;
                break;
            case u'*':
                FCelulas[I] = cDestino;
                FCaixotes[I] = 1;
                break;
            case u'@':
                FJogIniX = X;
                FJogIniY = Y;
                break;
            case u'+':
                FCelulas[I] = cDestino;
                FJogIniX = X;
                FJogIniY = Y;
                break;
            default:
                break;
            }
            if (FCaixotes[I])
                ++FNumCaixotes;
            FCaixotesIniciais[I] = FCaixotes[I];
        }
    }
    Reiniciar();
}

bool TNivelJogo::Mover(TDirecao ADirecao) {
    // Only four values are directions, but the type holds a whole byte: any other has no
    // step in the tables and is refused like a step into a wall.
    if (ADirecao > dirDireita)
        return false;
    const std::int32_t DX = PassoX[ADirecao], DY = PassoY[ADirecao];
    const std::int32_t AlvoX = FJogX + DX, AlvoY = FJogY + DY;
    if (!Dentro(AlvoX, AlvoY) || Celula(AlvoX, AlvoY) == cParede)
        return false;

    const bool Empurra = TemCaixote(AlvoX, AlvoY);
    if (Empurra) {
        const std::int32_t AlemX = AlvoX + DX, AlemY = AlvoY + DY;
        if (!Dentro(AlemX, AlemY) || Celula(AlemX, AlemY) == cParede || TemCaixote(AlemX, AlemY))
            return false;
        MoverCaixote(Indice(AlvoX, AlvoY), Indice(AlemX, AlemY));
    }

    FJogX = AlvoX;
    FJogY = AlvoY;
    const QChar Letra = QLatin1Char(LetrasDirecao[ADirecao]);
    FHistorico.append(Empurra ? Letra : EmMinuscula(Letra));
    FRefazer.clear();
    return true;
}

bool TNivelJogo::AplicarLetra(QChar ALetra) {
    TDirecao Direcao;
    return DirecaoDaLetra(ALetra, Direcao) && Mover(Direcao);
}

bool TNivelJogo::Voltar() {
    if (FHistorico.isEmpty())
        return false;
    const QChar Letra = FHistorico.back();
    TDirecao Direcao;
    if (!DirecaoDaLetra(Letra, Direcao))
        return false;

    const std::int32_t DX = PassoX[Direcao], DY = PassoY[Direcao];
    // The history only holds steps that Mover made, so the crate of a push is
    // always on the square ahead of the keeper.
    if (Maiuscula(Letra))
        MoverCaixote(Indice(FJogX + DX, FJogY + DY), Indice(FJogX, FJogY));
    FJogX -= DX;
    FJogY -= DY;
    FHistorico.chop(1);
    FRefazer.append(Letra);
    return true;
}

bool TNivelJogo::Refazer() {
    if (FRefazer.isEmpty())
        return false;
    // Every step clears the redo text, this one too: it is set aside meanwhile (moved, not
    // copied) and then shortened in place, so a long redo costs no copy per step.
    QString Resto = std::exchange(FRefazer, QString());
    if (!AplicarLetra(Resto.back())) {
        FRefazer = std::move(Resto);
        return false;
    }
    Resto.chop(1);
    FRefazer = std::move(Resto);
    return true;
}

void TNivelJogo::Repor(const QString& AHistorico) {
    const QString Copia = AHistorico; // the reset below empties our own history
    Reiniciar();
    for (const QChar Letra : Copia)
        AplicarLetra(Letra);
}

void TNivelJogo::Reiniciar() {
    FCaixotes = FCaixotesIniciais;
    FJogX = FJogIniX;
    FJogY = FJogIniY;
    FHistorico.clear();
    FRefazer.clear();
    ContarNoDestino();
}

std::int32_t TNivelJogo::Empurroes() const {
    return static_cast<std::int32_t>(
        std::count_if(FHistorico.cbegin(), FHistorico.cend(), Maiuscula));
}

void TNivelJogo::ContarNoDestino() {
    FNoDestino = 0;
    for (std::size_t I = 0; I < FCaixotes.size(); ++I)
        if (FCaixotes[I] && FCelulas[I] == cDestino)
            ++FNoDestino;
}

void TNivelJogo::MoverCaixote(std::size_t ADe, std::size_t APara) {
    FCaixotes[ADe] = 0;
    FCaixotes[APara] = 1;
    if (FCelulas[ADe] == cDestino)
        --FNoDestino;
    if (FCelulas[APara] == cDestino)
        ++FNoDestino;
}
