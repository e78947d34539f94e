#pragma once

// The board renderer: seven square tiles (wall, floor, target, crate and keeper on floor or on a
// target) drawn by code for one tile size, and the painting of a level, scaled to fit and centred,
// composed off screen and copied to the target in one piece. Four more crate tiles serve the
// extras: a selected crate, and a crate that proves the position lost, each on floor or target.

#include "PadroesKaxo.h"
#include "TDestaquesTabuleiro.h"

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <future>
#include <span>

class QPainter;
class TNivelJogo;

class TDesenhoKaxo {
public:
    TDesenhoKaxo();
    ~TDesenhoKaxo();
    TDesenhoKaxo(const TDesenhoKaxo&) = delete;
    TDesenhoKaxo& operator=(const TDesenhoKaxo&) = delete;

    // Paints the level (may be nullptr) into the area (0,0)-(ALargura,AAltura) of the painter's
    // device. Sizes and positions are logical pixels; the tiles are built at device pixels.
    // The highlights, when given and not empty, change the tiles of the crates they name.
    void Pintar(QPainter& ADestino, int ALargura, int AAltura, const TNivelJogo* ANivel,
                const TDestaquesTabuleiro* ADestaques = nullptr);

    // Begins building, on a thread of its own, the tiles that Pintar will need for this area,
    // level and device pixel ratio: the next Pintar takes them if its own area, level size and
    // ratio call for the same tiles, and otherwise builds its own as ever. The tiles and the
    // accessors below stay as they were until then.
    void PrepararAntes(int ALargura, int AAltura, const TNivelJogo* ANivel, qreal ARazao);

    // The square (column, row) under the point APonto of the area that Pintar fills with the
    // same size and level; it may lie off the board.
    static QPoint CasaEm(int ALargura, int AAltura, const TNivelJogo* ANivel, QPoint APonto);

    // Logical side of the tile set built, 0 before the first paint.
    int Tamanho() const { return FImagens.Tamanho; }
    // Device pixel ratio the tile set was built for.
    qreal Razao() const { return FImagens.Razao; }

    // The tiles as built, in device pixels; null images before the first paint.
    const QImage& Tijolo() const { return FImagens.Tijolo; }
    const QImage& Chao() const { return FImagens.Chao; }
    const QImage& Destino() const { return FImagens.Destino; }
    const QImage& Caixote() const { return FImagens.Caixote; }
    const QImage& CaixoteDestino() const { return FImagens.CaixoteDestino; }
    const QImage& Jogador() const { return FImagens.Jogador; }
    const QImage& JogadorDestino() const { return FImagens.JogadorDestino; }
    const QImage& CaixoteSeleccionado() const { return FImagens.CaixoteSeleccionado; }
    const QImage& CaixoteDestinoSeleccionado() const { return FImagens.CaixoteDestinoSeleccionado; }
    const QImage& CaixotePerdido() const { return FImagens.CaixotePerdido; }
    const QImage& CaixoteDestinoPerdido() const { return FImagens.CaixoteDestinoPerdido; }
    const QImage& Buffer() const { return FBuffer; }

private:
    // Tile side and the board's corner in the area, in logical pixels.
    struct TGeometria {
        int T;
        int OX;
        int OY;
    };
    static TGeometria Geometria(int ALargura, int AAltura, const TNivelJogo* ANivel);

    // One tile set, for one logical side and pixel ratio.
    struct TImagens {
        int Tamanho = 0;
        qreal Razao = 1;
        QImage Tijolo;
        QImage Chao;
        QImage Destino;
        QImage Caixote;
        QImage CaixoteDestino;
        QImage Jogador;
        QImage JogadorDestino;
        QImage CaixoteSeleccionado;
        QImage CaixoteDestinoSeleccionado;
        QImage CaixotePerdido;
        QImage CaixoteDestinoPerdido;
    };
    // Touches nothing but the set it returns, so it may run on any thread.
    static TImagens PrepararImagens(int ATamanho, qreal ARazao);
    static QImage CriarImagem(int ATamanho);
    static void DesenharTijolo(QImage& AImagem);
    static void DesenharPadrao(QImage& AImagem, const TPadrao& APadrao,
                               std::span<const QRgb> ACores);
    static void DesenharChao(QImage& AImagem, bool ANoDestino);
    static void DesenharCaixote(QImage& AImagem, bool ANoDestino);
    static void DesenharCaixoteDestacado(QImage& AImagem, bool ANoDestino, bool APerdido);
    static void DesenharJogador(QImage& AImagem, bool ANoDestino);

    void AjustarBuffer(int ALargura, int AAltura, qreal ARazao);
    void PintarGrelha(const TNivelJogo* ANivel, const TDestaquesTabuleiro* ADestaques, int AOX,
                      int AOY);
    const QImage& ImagemDoQuadrado(const TNivelJogo* ANivel, const TDestaquesTabuleiro* ADestaques,
                                   int X, int Y) const;
    void CopiarParaBuffer(const QImage& AImagem, int AX, int AY);
    void CopiarParaDestino(QPainter& ADestino) const;

    TImagens FImagens;
    std::future<TImagens> FImagensAntecipadas; // of PrepararAntes, until Pintar takes them
    QImage FBuffer;
};
