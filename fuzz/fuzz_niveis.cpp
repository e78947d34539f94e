// The level text, from bytes to levels to boards in play: any bytes give levels whose
// rows are real rows, boards that keep their invariants, and steps that undo and redo
// exactly.

#include "Exigir.h"
#include "TColeccaoNiveis.h"
#include "TNivelJogo.h"
#include "TextoAscii.h"

#include <algorithm>
#include <cstdint>

namespace {

// Whole-board checks cost a pass over every square per step; large boards only get the
// steps themselves.
constexpr std::int64_t MaxVerificado = 4096;

void VerificarFilas(const QStringList& ALinhas, const QList<QStringList>& ANiveis) {
    qsizetype Filas = 0;
    for (const QStringList& Nivel : ANiveis) {
        EXIGIR(!Nivel.isEmpty());
        for (const QString& Fila : Nivel) {
            EXIGIR(!Fila.isEmpty());
            EXIGIR(Fila.front() != u';');
            EXIGIR(!EBranco(Fila.back()));
            EXIGIR(!Fila.contains(u'\r') && !Fila.contains(u'\n'));
        }
        Filas += Nivel.size();
    }
    EXIGIR(Filas <= ALinhas.size());
}

struct TContagem {
    std::int32_t Caixotes = 0, NoDestino = 0;
};

TContagem Contar(const TNivelJogo& ANivel) {
    TContagem Contagem;
    for (std::int32_t Y = 0; Y < ANivel.Altura(); ++Y)
        for (std::int32_t X = 0; X < ANivel.Largura(); ++X)
            if (ANivel.TemCaixote(X, Y)) {
                EXIGIR(ANivel.Celula(X, Y) != cParede);
                ++Contagem.Caixotes;
                Contagem.NoDestino += ANivel.Celula(X, Y) == cDestino;
            }
    return Contagem;
}

void VerificarTabuleiro(const TNivelJogo& ANivel) {
    const TContagem Contagem = Contar(ANivel);
    EXIGIR(Contagem.Caixotes == ANivel.NumCaixotes());
    EXIGIR(ANivel.Resolvido() ==
           (Contagem.Caixotes > 0 && Contagem.NoDestino == Contagem.Caixotes));
}

void VerificarCarga(const QStringList& AFilas, const TNivelJogo& ANivel) {
    std::int64_t Largura = 0;
    std::int32_t Caixotes = 0, JogX = 0, JogY = 0;
    for (qsizetype Y = 0; Y < AFilas.size(); ++Y) {
        Largura = std::max<std::int64_t>(Largura, AFilas[Y].size());
        for (qsizetype X = 0; X < AFilas[Y].size(); ++X) {
            const QChar C = AFilas[Y][X];
            Caixotes += C == u'$' || C == u'*';
            if (C == u'@' || C == u'+') {
                JogX = std::int32_t(X);
                JogY = std::int32_t(Y);
            }
        }
    }
    if (Largura * AFilas.size() > TNivelJogo::MaxCelulas) {
        EXIGIR(ANivel.Largura() == 0 && ANivel.Altura() == 0 && ANivel.NumCaixotes() == 0);
        return;
    }
    EXIGIR(ANivel.Largura() == Largura && ANivel.Altura() == AFilas.size());
    EXIGIR(ANivel.NumCaixotes() == Caixotes);
    EXIGIR(ANivel.JogadorX() == JogX && ANivel.JogadorY() == JogY);
    EXIGIR(ANivel.Celula(-1, 0) == cParede && ANivel.Celula(0, ANivel.Altura()) == cParede);
    EXIGIR(!ANivel.TemCaixote(ANivel.Largura(), 0));
}

// Plays the input bytes as letters, then undoes every step and redoes them all.
void Jogar(TNivelJogo& ANivel, const std::uint8_t* ADados, std::size_t ATamanho, bool AVerificar) {
    const std::size_t Letras = std::min<std::size_t>(ATamanho, 512);
    for (std::size_t I = 0; I < Letras; ++I) {
        const std::int32_t Antes = ANivel.Movimentos();
        const bool Feito = ANivel.AplicarLetra(QChar(char16_t(ADados[I])));
        EXIGIR(ANivel.Movimentos() == Antes + (Feito ? 1 : 0));
        if (Feito) {
            EXIGIR(ANivel.Celula(ANivel.JogadorX(), ANivel.JogadorY()) != cParede);
            EXIGIR(!ANivel.TemCaixote(ANivel.JogadorX(), ANivel.JogadorY()));
        }
        if (AVerificar)
            VerificarTabuleiro(ANivel);
    }
    const QString Historico = ANivel.Historico();
    const std::int32_t Empurroes = ANivel.Empurroes();
    const std::int32_t X = ANivel.JogadorX(), Y = ANivel.JogadorY();
    while (ANivel.Voltar())
        if (AVerificar)
            VerificarTabuleiro(ANivel);
    EXIGIR(ANivel.Movimentos() == 0);
    EXIGIR(ANivel.PodeRefazer() == !Historico.isEmpty());
    while (ANivel.Refazer()) {
    }
    EXIGIR(ANivel.Historico() == Historico && ANivel.Empurroes() == Empurroes);
    EXIGIR(ANivel.JogadorX() == X && ANivel.JogadorY() == Y && !ANivel.PodeRefazer());
    ANivel.Repor(Historico);
    EXIGIR(ANivel.Historico() == Historico && ANivel.JogadorX() == X && ANivel.JogadorY() == Y);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* ADados, std::size_t ATamanho) {
    const QByteArrayView Texto(ADados, qsizetype(ATamanho));
    const QStringList Linhas = CortarLinhas(Texto);
    const QList<QStringList> Niveis = TColeccaoNiveis::LerNiveis(Linhas);
    VerificarFilas(Linhas, Niveis);

    TNivelJogo Nivel;
    int Jogados = 0; // playing a few levels is enough, and keeps each run short
    for (const QStringList& Filas : Niveis) {
        Nivel.Carregar(Filas);
        VerificarCarga(Filas, Nivel);
        const bool Verificar = std::int64_t(Nivel.Largura()) * Nivel.Altura() <= MaxVerificado;
        if (Verificar)
            VerificarTabuleiro(Nivel);
        if (Jogados++ < 4)
            Jogar(Nivel, ADados, ATamanho, Verificar);
    }
    return 0;
}
