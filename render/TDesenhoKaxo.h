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

    // The square (column, row) under the point APonto of the area that Pintar fills with the
    // same size and level; it may lie off the board.
    static QPoint CasaEm(int ALargura, int AAltura, const TNivelJogo* ANivel, QPoint APonto);

    // Logical side of the tile set built, 0 before the first paint.
    int Tamanho() const { return FTamanho; }
    // Device pixel ratio the tile set was built for.
    qreal Razao() const { return FRazao; }

    // The tiles as built, in device pixels; null images before the first paint.
    const QImage& Tijolo() const { return FTijolo; }
    const QImage& Chao() const { return FChao; }
    const QImage& Destino() const { return FDestino; }
    const QImage& Caixote() const { return FCaixote; }
    const QImage& CaixoteDestino() const { return FCaixoteDestino; }
    const QImage& Jogador() const { return FJogador; }
    const QImage& JogadorDestino() const { return FJogadorDestino; }
    const QImage& CaixoteSeleccionado() const { return FCaixoteSeleccionado; }
    const QImage& CaixoteDestinoSeleccionado() const { return FCaixoteDestinoSeleccionado; }
    const QImage& CaixotePerdido() const { return FCaixotePerdido; }
    const QImage& CaixoteDestinoPerdido() const { return FCaixoteDestinoPerdido; }
    const QImage& Buffer() const { return FBuffer; }

private:
    // Tile side and the board's corner in the area, in logical pixels.
    struct TGeometria {
        int T;
        int OX;
        int OY;
    };
    static TGeometria Geometria(int ALargura, int AAltura, const TNivelJogo* ANivel);

    void PrepararImagens(int ATamanho, qreal ARazao);
    static QImage CriarImagem(int ATamanho);
    void LibertarImagens();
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

    int FTamanho = 0;
    qreal FRazao = 1;
    QImage FTijolo;
    QImage FChao;
    QImage FDestino;
    QImage FCaixote;
    QImage FCaixoteDestino;
    QImage FJogador;
    QImage FJogadorDestino;
    QImage FCaixoteSeleccionado;
    QImage FCaixoteDestinoSeleccionado;
    QImage FCaixotePerdido;
    QImage FCaixoteDestinoPerdido;
    QImage FBuffer;
};
