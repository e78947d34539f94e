// The level text, from bytes to levels to boards in play, by the game's own path (the
// collection read in place from the bytes, a level's rows made when it is asked for): any
// bytes give the levels that a second reading of the rules finds, boards that keep their
// invariants, and steps that undo and redo exactly.
//
// The whole board is checked once per phase (loaded, played, undone, redone, restored);
// each step in between is checked on the squares it can touch, which is what keeps a run
// short on a large board.

#include "Exigir.h"
#include "LeituraReferencia.h"
#include "TColeccaoNiveis.h"
#include "TNivelJogo.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

// What one input may make. A few kilobytes of text describe a board of millions of
// squares, and loading it costs a pass over every one: the boards an input loads share
// this many squares (a board of 32 by 32, over twice the largest level the collection may
// hold, 24 by 19), and a level past what is left is only read as rows. Boards too large for the
// game are refused before anything is made, so they cost nothing and are always tried. A larger
// board goes through the same code as a small one; the size limit itself is the level tests'
// business. Two levels are played, each with at most MaxLetras steps, undone and redone.
constexpr std::int64_t MaxCelulasPorEntrada = 1 << 10;
constexpr int MaxJogados = 2;
constexpr std::size_t MaxLetras = 512;

bool Branco(char C) {
    return static_cast<unsigned char>(C) <= 32;
}

// The levels as the game reads them from the bytes, against the rules once more on the
// bytes themselves: a line without its trailing blanks is a row unless it is empty or
// starts with ";", and each run of rows is a level. Every row of every level must be the
// same characters in both readings, and the levels as many.
void VerificarNiveis(std::string_view ATexto, const TColeccaoNiveis& AColeccao) {
    std::int32_t Numero = 0; // of the level whose rows are being read, 0 between levels
    const QStringList* Filas = nullptr;
    qsizetype Fila = 0;
    const auto FecharNivel = [&]() {
        if (Numero > 0 && Filas != nullptr)
            EXIGIR(Fila == Filas->size());
        Filas = nullptr;
    };
    ParaCadaLinhaReferencia(ATexto, [&](std::string_view Linha) {
        while (!Linha.empty() && Branco(Linha.back()))
            Linha.remove_suffix(1);
        if (Linha.empty() || Linha.front() == ';') {
            FecharNivel();
            return;
        }
        if (Filas == nullptr) {
            ++Numero;
            EXIGIR(Numero <= AColeccao.Quantidade());
            Filas = &AColeccao.Linhas(Numero);
            Fila = 0;
        }
        EXIGIR(Fila < Filas->size());
        const QString& Lida = (*Filas)[Fila++];
        EXIGIR(Lida.size() == qsizetype(Linha.size()));
        for (std::size_t I = 0; I < Linha.size(); ++I)
            EXIGIR(Lida[qsizetype(I)].unicode() == static_cast<unsigned char>(Linha[I]));
    });
    FecharNivel();
    EXIGIR(Numero == AColeccao.Quantidade());
}

struct TDimensoes {
    std::int64_t Largura = 0, Altura = 0;
    bool Recusado() const {
        return Largura > TNivelJogo::MaxCelulas || Altura > TNivelJogo::MaxCelulas ||
               Largura * Altura > TNivelJogo::MaxCelulas;
    }
};

TDimensoes Dimensoes(const QStringList& AFilas) {
    TDimensoes D;
    for (const QString& Fila : AFilas)
        D.Largura = std::max<std::int64_t>(D.Largura, Fila.size());
    D.Altura = AFilas.size();
    return D;
}

// The whole board: every crate off the walls and as many crates as loaded. Gives the crates
// on targets, counted afresh.
std::int32_t VerificarTabuleiro(const TNivelJogo& ANivel) {
    std::int32_t Caixotes = 0, NoDestino = 0;
    for (std::int32_t Y = 0; Y < ANivel.Altura(); ++Y)
        for (std::int32_t X = 0; X < ANivel.Largura(); ++X)
            if (ANivel.TemCaixote(X, Y)) {
                EXIGIR(ANivel.Celula(X, Y) != cParede);
                ++Caixotes;
                NoDestino += ANivel.Celula(X, Y) == cDestino;
            }
    EXIGIR(Caixotes == ANivel.NumCaixotes());
    return NoDestino;
}

// The same, and as many crates on targets as the steps have kept count of.
void VerificarTabuleiro(const TNivelJogo& ANivel, std::int32_t ANoDestino) {
    EXIGIR(VerificarTabuleiro(ANivel) == ANoDestino);
}

void VerificarCarga(const QStringList& AFilas, const TDimensoes& ADimensoes,
                    const TNivelJogo& ANivel) {
    if (ADimensoes.Recusado()) {
        EXIGIR(ANivel.Largura() == 0 && ANivel.Altura() == 0 && ANivel.NumCaixotes() == 0);
        return;
    }
    std::int32_t Caixotes = 0, JogX = 0, JogY = 0;
    for (qsizetype Y = 0; Y < AFilas.size(); ++Y) {
        for (qsizetype X = 0; X < AFilas[Y].size(); ++X) {
            const QChar C = AFilas[Y][X];
            Caixotes += C == u'$' || C == u'*';
            if (C == u'@' || C == u'+') {
                JogX = std::int32_t(X);
                JogY = std::int32_t(Y);
            }
        }
    }
    EXIGIR(ANivel.Largura() == ADimensoes.Largura && ANivel.Altura() == ADimensoes.Altura);
    EXIGIR(ANivel.NumCaixotes() == Caixotes);
    EXIGIR(ANivel.JogadorX() == JogX && ANivel.JogadorY() == JogY);
    EXIGIR(ANivel.Celula(-1, 0) == cParede && ANivel.Celula(0, ANivel.Altura()) == cParede);
    EXIGIR(!ANivel.TemCaixote(ANivel.Largura(), 0));
}

// One step, one undo or one redo seen on the only squares whose crates it can change: a
// step from the keeper's square P in direction D changes P+D and P+2D, an undo of it
// changes P and P+D. The crates on targets are counted by what changes there.
class TPasso {
public:
    enum TSentido : std::uint8_t { sAvancar, sRecuar };

    TPasso(const TNivelJogo& ANivel, TDirecao ADirecao, TSentido ASentido)
        : FNivel(ANivel), FX(ANivel.JogadorX()), FY(ANivel.JogadorY()), FDX(PassoX[ADirecao]),
          FDY(PassoY[ADirecao]), FPrimeiro(ASentido == sAvancar ? 1 : 0) {
        FAntes[0] = Caixote(FPrimeiro);
        FAntes[1] = Caixote(FPrimeiro + 1);
    }

    // A step ahead that was made: the keeper is on the next square, and a push carried the
    // crate from there one square further.
    void Avancou(bool AEmpurrou, std::int32_t& ANoDestino) const {
        EXIGIR(FNivel.JogadorX() == FX + FDX && FNivel.JogadorY() == FY + FDY);
        EXIGIR(FNivel.Celula(FNivel.JogadorX(), FNivel.JogadorY()) != cParede);
        EXIGIR(!Caixote(1));
        if (AEmpurrou) {
            EXIGIR(FAntes[0] && !FAntes[1] && Caixote(2));
            EXIGIR(FNivel.Celula(FX + 2 * FDX, FY + 2 * FDY) != cParede);
            ANoDestino += Destino(2) - Destino(1);
        } else {
            EXIGIR(!FAntes[0] && Caixote(2) == FAntes[1]);
        }
        VerificarResolvido(ANoDestino);
    }

    // An undo of a step in this direction: the keeper is one square back, and a push undone
    // drew the crate back onto the keeper's square.
    void Recuou(bool AEmpurrara, std::int32_t& ANoDestino) const {
        EXIGIR(FNivel.JogadorX() == FX - FDX && FNivel.JogadorY() == FY - FDY);
        EXIGIR(!FAntes[0]);
        if (AEmpurrara) {
            EXIGIR(FAntes[1] && Caixote(0) && !Caixote(1));
            ANoDestino += Destino(0) - Destino(1);
        } else {
            EXIGIR(!Caixote(0) && Caixote(1) == FAntes[1]);
        }
        VerificarResolvido(ANoDestino);
    }

    void Parado() const {
        EXIGIR(FNivel.JogadorX() == FX && FNivel.JogadorY() == FY);
        EXIGIR(Caixote(FPrimeiro) == FAntes[0] && Caixote(FPrimeiro + 1) == FAntes[1]);
    }

private:
    bool Caixote(int K) const { return FNivel.TemCaixote(FX + K * FDX, FY + K * FDY); }
    int Destino(int K) const { return FNivel.Celula(FX + K * FDX, FY + K * FDY) == cDestino; }
    void VerificarResolvido(std::int32_t ANoDestino) const {
        EXIGIR(FNivel.Resolvido() ==
               (FNivel.NumCaixotes() > 0 && ANoDestino == FNivel.NumCaixotes()));
    }

    const TNivelJogo& FNivel;
    std::int32_t FX, FY, FDX, FDY;
    int FPrimeiro;
    bool FAntes[2] = {};
};

bool Maiuscula(QChar ALetra) {
    return ALetra.unicode() >= 'A' && ALetra.unicode() <= 'Z';
}

// Plays one letter (or, with ARefazer, redoes the next step) and checks the touched squares.
bool Avancar(TNivelJogo& ANivel, QChar ALetra, bool ARefazer, std::int32_t& ANoDestino) {
    TDirecao Direcao = dirCima;
    const bool Direccao = DirecaoDaLetra(ALetra, Direcao);
    const TPasso Passo(ANivel, Direcao, TPasso::sAvancar);
    const std::int32_t Antes = ANivel.Movimentos();
    const bool Feito = ARefazer ? ANivel.Refazer() : ANivel.AplicarLetra(ALetra);
    EXIGIR(ANivel.Movimentos() == Antes + (Feito ? 1 : 0));
    if (Feito) {
        EXIGIR(Direccao);
        const QChar Feita = ANivel.Historico().back();
        EXIGIR(Feita.toUpper() == ALetra.toUpper());
        Passo.Avancou(Maiuscula(Feita), ANoDestino);
    } else {
        Passo.Parado();
    }
    return Feito;
}

// Plays the input bytes as letters, then undoes every step and redoes them all.
void Jogar(TNivelJogo& ANivel, std::int32_t ANoDestino, const std::uint8_t* ADados,
           std::size_t ATamanho) {
    std::int32_t NoDestino = ANoDestino;
    const std::size_t Letras = std::min(ATamanho, MaxLetras);
    for (std::size_t I = 0; I < Letras; ++I)
        Avancar(ANivel, QChar(char16_t(ADados[I])), false, NoDestino);
    VerificarTabuleiro(ANivel, NoDestino);

    const QString Historico = ANivel.Historico();
    const std::int32_t Empurroes = ANivel.Empurroes();
    const std::int32_t X = ANivel.JogadorX(), Y = ANivel.JogadorY();
    while (!ANivel.Historico().isEmpty()) {
        const QChar Ultima = ANivel.Historico().back();
        TDirecao Direcao = dirCima;
        EXIGIR(DirecaoDaLetra(Ultima, Direcao));
        const TPasso Passo(ANivel, Direcao, TPasso::sRecuar);
        EXIGIR(ANivel.Voltar());
        Passo.Recuou(Maiuscula(Ultima), NoDestino);
    }
    EXIGIR(!ANivel.Voltar());
    VerificarTabuleiro(ANivel, NoDestino);
    EXIGIR(ANivel.Movimentos() == 0);
    EXIGIR(ANivel.PodeRefazer() == !Historico.isEmpty());

    for (qsizetype I = 0; I < Historico.size(); ++I)
        EXIGIR(Avancar(ANivel, Historico[I], true, NoDestino));
    EXIGIR(!ANivel.Refazer());
    VerificarTabuleiro(ANivel, NoDestino);
    EXIGIR(ANivel.Historico() == Historico && ANivel.Empurroes() == Empurroes);
    EXIGIR(ANivel.JogadorX() == X && ANivel.JogadorY() == Y && !ANivel.PodeRefazer());

    ANivel.Repor(Historico);
    EXIGIR(ANivel.Historico() == Historico && ANivel.JogadorX() == X && ANivel.JogadorY() == Y);
    VerificarTabuleiro(ANivel, NoDestino);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* ADados, std::size_t ATamanho) {
    // Read in place, as the game reads the texts it holds: a read past the input's last byte
    // is caught there.
    const char* Bytes = reinterpret_cast<const char*>(ADados);
    TColeccaoNiveis Coleccao;
    Coleccao.CarregarDeTextos(QByteArray::fromRawData(Bytes, qsizetype(ATamanho)), QByteArray());
    VerificarNiveis(std::string_view(Bytes, ATamanho), Coleccao);

    TNivelJogo Nivel;
    std::int64_t Restantes = MaxCelulasPorEntrada;
    int Jogados = 0;
    for (std::int32_t Numero = 1; Numero <= Coleccao.Quantidade(); ++Numero) {
        const QStringList& Filas = Coleccao.Linhas(Numero);
        const TDimensoes Dimensoes = ::Dimensoes(Filas);
        if (!Dimensoes.Recusado()) {
            const std::int64_t Celulas = Dimensoes.Largura * Dimensoes.Altura;
            if (Celulas > Restantes)
                continue;
            Restantes -= Celulas;
        }
        Nivel.Carregar(Filas);
        VerificarCarga(Filas, Dimensoes, Nivel);
        const std::int32_t NoDestino = VerificarTabuleiro(Nivel);
        EXIGIR(Nivel.Resolvido() == (Nivel.NumCaixotes() > 0 && NoDestino == Nivel.NumCaixotes()));
        if (Jogados++ < MaxJogados)
            Jogar(Nivel, NoDestino, ADados, ATamanho);
    }
    return 0;
}
