#pragma once

// The board renderer: seven square tiles (wall, floor, target, crate and keeper on floor or on a
// target) drawn by code for one tile size, and the painting of a level, scaled to fit and centred,
// composed off screen and copied to the target in one piece.

#include "PadroesKaxo.h"

#include <QImage>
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
    void Pintar(QPainter& ADestino, int ALargura, int AAltura, const TNivelJogo* ANivel);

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
    const QImage& Buffer() const { return FBuffer; }

private:
    void PrepararImagens(int ATamanho, qreal ARazao);
    static QImage CriarImagem(int ATamanho);
    void LibertarImagens();
    static void DesenharTijolo(QImage& AImagem);
    static void DesenharPadrao(QImage& AImagem, const TPadrao& APadrao,
                               std::span<const QRgb> ACores);
    static void DesenharChao(QImage& AImagem, bool ANoDestino);
    static void DesenharCaixote(QImage& AImagem, bool ANoDestino);
    static void DesenharJogador(QImage& AImagem, bool ANoDestino);

    void AjustarBuffer(int ALargura, int AAltura, qreal ARazao);
    void PintarGrelha(const TNivelJogo* ANivel, int AOX, int AOY);
    const QImage& ImagemDoQuadrado(const TNivelJogo* ANivel, int X, int Y) const;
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
    QImage FBuffer;
};
