#pragma once

// The board renderer: seven square tiles (wall, floor, target, crate and keeper on floor or on a
// target) drawn by code for one tile size, and the painting of a level, scaled to fit and centred,
// composed off screen and copied to the target in one piece. Four more crate tiles serve the
// extras: a selected crate, and a crate that proves the position lost, each on floor or target.

#include "PadroesKaxo.h"
#include "TDestaquesTabuleiro.h"
#include "TNivelJogo.h"

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <future>
#include <optional>
#include <span>

class QPainter;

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
    // level and device pixel ratio, and the whole picture of the level as it stands now: the
    // next Pintar takes the tiles if its own area, level size and ratio call for the same
    // tiles, and the picture too if it would paint the very same one (the same area, squares,
    // crates and keeper, and no highlights); otherwise it builds its own as ever. The tiles and
    // the accessors below stay as they were until then.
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

    // What PrepararAntes builds on its thread: the tiles, and the picture of the level it was
    // given, composed with them.
    struct TAntecipado {
        TImagens Imagens;
        QImage Buffer;
    };
    static TAntecipado Antecipar(const std::optional<TNivelJogo>& ANivel, QSize ADispositivo,
                                 TGeometria AGeometria, qreal ARazao);
    bool TomarAntecipado(int ALargura, int AAltura, const TNivelJogo* ANivel, TGeometria AGeometria,
                         qreal ARazao, bool AComDestaques);
    static QImage CriarImagem(int ATamanho);
    static void DesenharTijolo(QImage& AImagem);
    static void DesenharPadrao(QImage& AImagem, const TPadrao& APadrao,
                               std::span<const QRgb> ACores);
    static void DesenharChao(QImage& AImagem, bool ANoDestino);
    static void DesenharCaixote(QImage& AImagem, bool ANoDestino);
    static void DesenharCaixoteDestacado(QImage& AImagem, bool ANoDestino, bool APerdido);
    static void DesenharJogador(QImage& AImagem, bool ANoDestino);

    void AjustarBuffer(int ALargura, int AAltura, qreal ARazao);
    // These work on the buffer and tiles they are given, so that a thread may compose a picture
    // of its own.
    static void PintarGrelha(QImage& ABuffer, const TImagens& AImagens, const TNivelJogo* ANivel,
                             const TDestaquesTabuleiro* ADestaques, int AOX, int AOY);
    static const QImage& ImagemDoQuadrado(const TImagens& AImagens, const TNivelJogo* ANivel,
                                          const TDestaquesTabuleiro* ADestaques, int X, int Y);
    static void CopiarParaBuffer(QImage& ABuffer, const QImage& AImagem, int AX, int AY);
    void CopiarParaDestino(QPainter& ADestino) const;

    TImagens FImagens;
    // Of PrepararAntes, until Pintar takes them: what its thread builds, and the area and level
    // position (none when there was no level) that the picture shows.
    std::future<TAntecipado> FAntecipado;
    QSize FAreaAntecipada;
    std::optional<TNivelJogo> FNivelAntecipado;
    QImage FBuffer;
};
