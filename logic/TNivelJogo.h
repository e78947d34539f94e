#pragma once

// The level in play: the fixed board of walls, floor and targets, the crates on it,
// the keeper, and the history of the steps made with its redo stack.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

enum TCelula : std::uint8_t { cParede, cChao, cDestino };

enum TDirecao : std::uint8_t { dirCima, dirBaixo, dirEsquerda, dirDireita };

inline constexpr std::int32_t PassoX[4] = {0, 0, -1, +1};
inline constexpr std::int32_t PassoY[4] = {-1, +1, 0, 0};

// One letter per direction, indexed by TDirecao; upper case marks a push.
inline constexpr char LetrasDirecao[5] = "UDLR";

class TNivelJogo {
public:
    // Boards beyond this many squares (or rows, or columns) are refused by Carregar and
    // loaded as an empty board: no real level comes near it, and it keeps hostile texts
    // from exhausting memory.
    static constexpr std::int64_t MaxCelulas = 1 << 22;

    void Carregar(const QStringList& ALinhas);

    // Read for every square of every frame and after every step, so kept where the caller
    // can inline them.
    TCelula Celula(std::int32_t X, std::int32_t Y) const {
        return Dentro(X, Y) ? FCelulas[Indice(X, Y)] : cParede;
    }
    bool TemCaixote(std::int32_t X, std::int32_t Y) const {
        return Dentro(X, Y) && FCaixotes[Indice(X, Y)] != 0;
    }

    std::int32_t Largura() const { return FLargura; }
    std::int32_t Altura() const { return FAltura; }
    std::int32_t JogadorX() const { return FJogX; }
    std::int32_t JogadorY() const { return FJogY; }
    std::int32_t NumCaixotes() const { return FNumCaixotes; }
    bool Resolvido() const { return FNumCaixotes > 0 && FNoDestino == FNumCaixotes; }

    bool Mover(TDirecao ADirecao);
    bool AplicarLetra(QChar ALetra);
    bool Voltar();
    bool Refazer();
    void Repor(const QString& AHistorico);
    void Reiniciar();

    const QString& Historico() const { return FHistorico; }
    std::int32_t Movimentos() const { return static_cast<std::int32_t>(FHistorico.size()); }
    std::int32_t Empurroes() const;
    bool PodeRefazer() const { return !FRefazer.isEmpty(); }

private:
    bool Dentro(std::int32_t X, std::int32_t Y) const {
        return X >= 0 && X < FLargura && Y >= 0 && Y < FAltura;
    }
    std::size_t Indice(std::int32_t X, std::int32_t Y) const {
        return std::size_t(Y) * std::size_t(FLargura) + std::size_t(X);
    }
    void ContarNoDestino();
    void MoverCaixote(std::size_t ADe, std::size_t APara);

    std::int32_t FLargura = 0;
    std::int32_t FAltura = 0;
    std::vector<TCelula> FCelulas;
    std::vector<std::uint8_t> FCaixotes;
    std::vector<std::uint8_t> FCaixotesIniciais;
    std::int32_t FNumCaixotes = 0;
    std::int32_t FNoDestino = 0;
    std::int32_t FJogX = 0;
    std::int32_t FJogY = 0;
    std::int32_t FJogIniX = 0;
    std::int32_t FJogIniY = 0;
    QString FHistorico;
    QString FRefazer;
};

// The direction of a history letter of either case, or false when it is no direction letter.
bool DirecaoDaLetra(QChar ALetra, TDirecao& ADirecao);
