#include "TDesenhoKaxo.h"

#include "CorRGB.h"
#include "TNivelJogo.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <QtMath>
#include <algorithm>
#include <cstring>

namespace {

// Every image is 32 bits per pixel with an opaque top byte: plain 24-bit colour that copies
// row by row with memcpy, and that Qt draws onto the usual window surfaces without conversion.
constexpr QImage::Format FormatoImagem = QImage::Format_RGB32;
constexpr int BytesPorPixel = 4;

constexpr int LadoPadrao = 20;
constexpr int TamanhoMinimo = 8;
constexpr int TamanhoMaximo = 72;
constexpr int TamanhoSemTabuleiro = 32;

constexpr QRgb CorTijolo = CorRGB(96, 128, 0);
constexpr QRgb CorJunta = CorRGB(0, 64, 0);

// Every palette starts with the ground pair of its variant, so a crate or the keeper shows the
// right ground around it.
constexpr QRgb CorSoloChao = CorRGB(166, 202, 240);
constexpr QRgb CorLinhasChao = CorRGB(192, 220, 192);
constexpr QRgb CorSoloDestino = CorRGB(160, 160, 164);
constexpr QRgb CorLinhasDestino = CorRGB(224, 224, 0);

constexpr QRgb CoresChao[] = {CorSoloChao, CorLinhasChao};
constexpr QRgb CoresDestino[] = {CorSoloDestino, CorLinhasDestino};

// On a target the whole crate changes colour, so a finished crate stands out at a glance.
constexpr QRgb CoresCaixote[] = {CorSoloChao, CorLinhasChao, CorRGB(128, 0, 128), CorRGB(255, 0, 0),
                                 CorRGB(255, 255, 0)};
constexpr QRgb CoresCaixoteDestino[] = {CorSoloDestino, CorLinhasDestino, CorRGB(0, 80, 0),
                                        CorRGB(0, 200, 0), CorRGB(255, 255, 255)};

// A selected crate wears a white frame; a crate that proves the position lost turns grey with a
// red cross, on floor and on a target alike.
constexpr QRgb CorMoldura = CorRGB(255, 255, 255);
constexpr QRgb CoresCaixoteSeleccionado[] = {CorSoloChao, CorMoldura, CorMoldura, CorRGB(255, 0, 0),
                                             CorRGB(255, 255, 0)};
constexpr QRgb CoresCaixoteDestinoSeleccionado[] = {CorSoloDestino, CorMoldura, CorMoldura,
                                                    CorRGB(0, 200, 0), CorRGB(255, 255, 255)};
constexpr QRgb CoresCaixotePerdido[] = {CorSoloChao, CorLinhasChao, CorRGB(60, 60, 60),
                                        CorRGB(230, 0, 0), CorRGB(150, 150, 150)};
constexpr QRgb CoresCaixoteDestinoPerdido[] = {CorSoloDestino, CorLinhasDestino, CorRGB(60, 60, 60),
                                               CorRGB(230, 0, 0), CorRGB(150, 150, 150)};

// The keeper keeps his own colours (skin, hair, shirt, trousers, outline) on a target.
constexpr QRgb CoresJogador[] = {CorSoloChao,         CorLinhasChao,        CorRGB(255, 210, 165),
                                 CorRGB(110, 60, 20), CorRGB(30, 110, 230), CorRGB(40, 40, 120),
                                 CorRGB(0, 0, 0)};
constexpr QRgb CoresJogadorDestino[] = {
    CorSoloDestino,       CorLinhasDestino,    CorRGB(255, 210, 165), CorRGB(110, 60, 20),
    CorRGB(30, 110, 230), CorRGB(40, 40, 120), CorRGB(0, 0, 0)};

// Fills columns AEsquerda to ADireita - 1 of rows ATopo to AFundo - 1.
void PreencherRectangulo(QImage& AImagem, int AEsquerda, int ATopo, int ADireita, int AFundo,
                         QRgb ACor) {
    for (int Y = ATopo; Y < AFundo; ++Y) {
        QRgb* Linha = reinterpret_cast<QRgb*>(AImagem.scanLine(Y));
        std::fill(Linha + AEsquerda, Linha + ADireita, ACor);
    }
}

// Nearest neighbour done by hand: rows and columns of the source are repeated or dropped, never
// blended, and the result does not depend on which scaler the platform would have picked.
void EsticarSemMistura(const QImage& AOrigem, QImage& ADestino) {
    const int Largura = ADestino.width();
    const int Altura = ADestino.height();
    for (int Y = 0; Y < Altura; ++Y) {
        const QRgb* Origem =
            reinterpret_cast<const QRgb*>(AOrigem.constScanLine(Y * AOrigem.height() / Altura));
        QRgb* Destino = reinterpret_cast<QRgb*>(ADestino.scanLine(Y));
        for (int X = 0; X < Largura; ++X)
            Destino[X] = Origem[X * AOrigem.width() / Largura];
    }
}

// The background grid is shifted back by less than a tile so that its lines fall on the borders
// of the board's cells.
int InicioDoFundo(int AOrigem, int ALado) {
    const int Resto = AOrigem % ALado;
    return Resto > 0 ? Resto - ALado : Resto;
}

qreal RazaoDoDestino(const QPainter& ADestino) {
    const QPaintDevice* Dispositivo = ADestino.device();
    return Dispositivo ? Dispositivo->devicePixelRatioF() : 1.0;
}

QSize TamanhoDispositivo(int ALargura, int AAltura, qreal ARazao) {
    return QSize(qCeil(ALargura * ARazao), qCeil(AAltura * ARazao));
}

// Every square that Pintar draws the same: the board's size, each square's kind, the crates and
// the keeper (squares off the board are walls in both).
bool MesmaPosicao(const TNivelJogo& AA, const TNivelJogo& AB) {
    if (AA.Largura() != AB.Largura() || AA.Altura() != AB.Altura() ||
        AA.JogadorX() != AB.JogadorX() || AA.JogadorY() != AB.JogadorY())
        return false;
    for (int Y = 0; Y < AA.Altura(); ++Y)
        for (int X = 0; X < AA.Largura(); ++X)
            if (AA.Celula(X, Y) != AB.Celula(X, Y) || AA.TemCaixote(X, Y) != AB.TemCaixote(X, Y))
                return false;
    return true;
}

} // namespace

TDesenhoKaxo::TDesenhoKaxo() : FBuffer(0, 0, FormatoImagem) {}

// Whatever is still being built ahead is waited for, by the future's own end.
TDesenhoKaxo::~TDesenhoKaxo() = default;

void TDesenhoKaxo::Pintar(QPainter& ADestino, int ALargura, int AAltura, const TNivelJogo* ANivel,
                          const TDestaquesTabuleiro* ADestaques) {
    if (ALargura <= 0 || AAltura <= 0)
        return;
    const qreal Razao = RazaoDoDestino(ADestino);
    const TGeometria G = Geometria(ALargura, AAltura, ANivel);
    const TDestaquesTabuleiro* Destaques =
        ADestaques && !ADestaques->Vazio() ? ADestaques : nullptr;
    if (!TomarAntecipado(ALargura, AAltura, ANivel, G, Razao, Destaques != nullptr)) {
        const QSize Dispositivo = TamanhoDispositivo(ALargura, AAltura, Razao);
        AjustarBuffer(Dispositivo.width(), Dispositivo.height(), Razao);
        if (G.T != FImagens.Tamanho || Razao != FImagens.Razao)
            FImagens = PrepararImagens(G.T, Razao);
        // From here on positions are device pixels; at ratio 1 they are the logical ones. The
        // grid is anchored at the board's corner and stepped by the tile's own side, so that
        // tiles meet without gaps even at fractional ratios.
        PintarGrelha(FBuffer, FImagens, ANivel, Destaques, qRound(G.OX * Razao),
                     qRound(G.OY * Razao));
    }
    CopiarParaDestino(ADestino);
}

// The tiles built ahead are taken when they fit; the picture only when it is the very one this
// paint would compose, which is then left out. True when the picture was taken.
bool TDesenhoKaxo::TomarAntecipado(int ALargura, int AAltura, const TNivelJogo* ANivel,
                                   TGeometria AGeometria, qreal ARazao, bool AComDestaques) {
    if (!FAntecipado.valid())
        return false;
    TAntecipado Antecipado = FAntecipado.get();
    const std::optional<TNivelJogo> Nivel = std::move(FNivelAntecipado);
    FNivelAntecipado.reset();
    if (Antecipado.Imagens.Tamanho != AGeometria.T || Antecipado.Imagens.Razao != ARazao)
        return false;
    FImagens = std::move(Antecipado.Imagens);
    const bool MesmoNivel =
        Nivel ? ANivel != nullptr && MesmaPosicao(*Nivel, *ANivel) : ANivel == nullptr;
    if (AComDestaques || !MesmoNivel || FAreaAntecipada != QSize(ALargura, AAltura))
        return false;
    FBuffer = std::move(Antecipado.Buffer);
    return true;
}

void TDesenhoKaxo::PrepararAntes(int ALargura, int AAltura, const TNivelJogo* ANivel,
                                 qreal ARazao) {
    if (ALargura <= 0 || AAltura <= 0)
        return;
    // The level is read here, on the caller's thread: the thread composes from a copy of it,
    // and Pintar compares the level it is given with the same copy.
    const TGeometria G = Geometria(ALargura, AAltura, ANivel);
    FAreaAntecipada = QSize(ALargura, AAltura);
    if (ANivel)
        FNivelAntecipado = *ANivel;
    else
        FNivelAntecipado.reset();
    FAntecipado = std::async(std::launch::async, &TDesenhoKaxo::Antecipar, FNivelAntecipado,
                             TamanhoDispositivo(ALargura, AAltura, ARazao), G, ARazao);
}

TDesenhoKaxo::TAntecipado TDesenhoKaxo::Antecipar(const std::optional<TNivelJogo>& ANivel,
                                                  QSize ADispositivo, TGeometria AGeometria,
                                                  qreal ARazao) {
    TAntecipado Antecipado;
    Antecipado.Imagens = PrepararImagens(AGeometria.T, ARazao);
    Antecipado.Buffer = QImage(ADispositivo, FormatoImagem);
    Antecipado.Buffer.setDevicePixelRatio(ARazao);
    PintarGrelha(Antecipado.Buffer, Antecipado.Imagens, ANivel ? &*ANivel : nullptr, nullptr,
                 qRound(AGeometria.OX * ARazao), qRound(AGeometria.OY * ARazao));
    return Antecipado;
}

QPoint TDesenhoKaxo::CasaEm(int ALargura, int AAltura, const TNivelJogo* ANivel, QPoint APonto) {
    const TGeometria G = Geometria(ALargura, AAltura, ANivel);
    const auto Casa = [&G](int APixel, int AOrigem) {
        const int Distancia = APixel - AOrigem;
        return Distancia >= 0 ? Distancia / G.T : -((G.T - 1 - Distancia) / G.T);
    };
    return QPoint(Casa(APonto.x(), G.OX), Casa(APonto.y(), G.OY));
}

TDesenhoKaxo::TGeometria TDesenhoKaxo::Geometria(int ALargura, int AAltura,
                                                 const TNivelJogo* ANivel) {
    const bool TemTabuleiro = ANivel && ANivel->Largura() > 0 && ANivel->Altura() > 0;
    int T = TemTabuleiro ? std::min(ALargura / ANivel->Largura(), AAltura / ANivel->Altura())
                         : TamanhoSemTabuleiro;
    T = std::clamp(T, TamanhoMinimo, TamanhoMaximo);

    // A board larger than the area starts at its left or top edge and is cut off on the far side.
    int OX = 0;
    int OY = 0;
    if (ANivel && ANivel->Largura() > 0) {
        OX = std::max(0, (ALargura - T * ANivel->Largura()) / 2);
        OY = std::max(0, (AAltura - T * ANivel->Altura()) / 2);
    }
    return {T, OX, OY};
}

TDesenhoKaxo::TImagens TDesenhoKaxo::PrepararImagens(int ATamanho, qreal ARazao) {
    TImagens Imagens;
    Imagens.Tamanho = ATamanho;
    Imagens.Razao = ARazao;
    const int Lado = qRound(ATamanho * ARazao);

    Imagens.Tijolo = CriarImagem(Lado);
    DesenharTijolo(Imagens.Tijolo);
    Imagens.Chao = CriarImagem(Lado);
    DesenharChao(Imagens.Chao, false);
    Imagens.Destino = CriarImagem(Lado);
    DesenharChao(Imagens.Destino, true);
    Imagens.Caixote = CriarImagem(Lado);
    DesenharCaixote(Imagens.Caixote, false);
    Imagens.CaixoteDestino = CriarImagem(Lado);
    DesenharCaixote(Imagens.CaixoteDestino, true);
    Imagens.Jogador = CriarImagem(Lado);
    DesenharJogador(Imagens.Jogador, false);
    Imagens.JogadorDestino = CriarImagem(Lado);
    DesenharJogador(Imagens.JogadorDestino, true);

    Imagens.CaixoteSeleccionado = CriarImagem(Lado);
    DesenharCaixoteDestacado(Imagens.CaixoteSeleccionado, false, false);
    Imagens.CaixoteDestinoSeleccionado = CriarImagem(Lado);
    DesenharCaixoteDestacado(Imagens.CaixoteDestinoSeleccionado, true, false);
    Imagens.CaixotePerdido = CriarImagem(Lado);
    DesenharCaixoteDestacado(Imagens.CaixotePerdido, false, true);
    Imagens.CaixoteDestinoPerdido = CriarImagem(Lado);
    DesenharCaixoteDestacado(Imagens.CaixoteDestinoPerdido, true, true);
    return Imagens;
}

QImage TDesenhoKaxo::CriarImagem(int ATamanho) {
    return QImage(ATamanho, ATamanho, FormatoImagem);
}

// Four courses of bricks. Each course has its bed joint along its bottom only: the tile above
// supplies the one along the top edge. Head joints alternate between courses as in real bond.
void TDesenhoKaxo::DesenharTijolo(QImage& AImagem) {
    const int W = AImagem.width();
    const int M = std::max(1, W / 20);
    AImagem.fill(CorTijolo);
    for (int I = 0; I < 4; ++I) {
        const int Topo = I * W / 4;
        const int Fundo = (I + 1) * W / 4;
        PreencherRectangulo(AImagem, 0, Fundo - M, W, Fundo, CorJunta);
        const int Juntas[2] = {(I % 2 == 0 ? 3 : 9) * W / 20, (I % 2 == 0 ? 12 : 17) * W / 20};
        for (const int X : Juntas)
            PreencherRectangulo(AImagem, X, Topo, X + M, Fundo - M, CorJunta);
    }
}

void TDesenhoKaxo::DesenharPadrao(QImage& AImagem, const TPadrao& APadrao,
                                  std::span<const QRgb> ACores) {
    QImage Temporaria(LadoPadrao, LadoPadrao, FormatoImagem);
    for (int Y = 0; Y < LadoPadrao; ++Y) {
        QRgb* Linha = reinterpret_cast<QRgb*>(Temporaria.scanLine(Y));
        for (int X = 0; X < LadoPadrao; ++X)
            Linha[X] = ACores[std::size_t(APadrao[std::size_t(Y)][std::size_t(X)] - 'a')];
    }
    EsticarSemMistura(Temporaria, AImagem);
}

void TDesenhoKaxo::DesenharChao(QImage& AImagem, bool ANoDestino) {
    DesenharPadrao(AImagem, PadraoChao, ANoDestino ? CoresDestino : CoresChao);
}

void TDesenhoKaxo::DesenharCaixote(QImage& AImagem, bool ANoDestino) {
    DesenharPadrao(AImagem, PadraoCaixote, ANoDestino ? CoresCaixoteDestino : CoresCaixote);
}

void TDesenhoKaxo::DesenharCaixoteDestacado(QImage& AImagem, bool ANoDestino, bool APerdido) {
    if (APerdido)
        DesenharPadrao(AImagem, PadraoCaixote,
                       ANoDestino ? CoresCaixoteDestinoPerdido : CoresCaixotePerdido);
    else
        DesenharPadrao(AImagem, PadraoCaixote,
                       ANoDestino ? CoresCaixoteDestinoSeleccionado : CoresCaixoteSeleccionado);
}

void TDesenhoKaxo::DesenharJogador(QImage& AImagem, bool ANoDestino) {
    DesenharPadrao(AImagem, PadraoJogador, ANoDestino ? CoresJogadorDestino : CoresJogador);
}

void TDesenhoKaxo::AjustarBuffer(int ALargura, int AAltura, qreal ARazao) {
    if (FBuffer.width() != ALargura || FBuffer.height() != AAltura)
        FBuffer = QImage(ALargura, AAltura, FormatoImagem);
    FBuffer.setDevicePixelRatio(ARazao);
}

// One tile per square of the grid: the wall texture, or the cell's own tile where the board has a
// cell that is not a wall. The grid runs from (AX0, AY0) in steps of the tile's side and is
// anchored at the board's corner, so its squares are exactly the cells; painting each square once
// gives the same picture as the wall background with the cells drawn over it, at half the copying.
void TDesenhoKaxo::PintarGrelha(QImage& ABuffer, const TImagens& AImagens, const TNivelJogo* ANivel,
                                const TDestaquesTabuleiro* ADestaques, int AOX, int AOY) {
    const int Lado = AImagens.Tijolo.width();
    for (int Y = InicioDoFundo(AOY, Lado); Y < ABuffer.height(); Y += Lado)
        for (int X = InicioDoFundo(AOX, Lado); X < ABuffer.width(); X += Lado)
            CopiarParaBuffer(
                ABuffer,
                ImagemDoQuadrado(AImagens, ANivel, ADestaques, (X - AOX) / Lado, (Y - AOY) / Lado),
                X, Y);
}

// Squares beyond the board are walls: Celula answers cParede outside it. The warning outranks
// the selection: a lost crate is the more urgent news.
const QImage& TDesenhoKaxo::ImagemDoQuadrado(const TImagens& AImagens, const TNivelJogo* ANivel,
                                             const TDestaquesTabuleiro* ADestaques, int X, int Y) {
    if (!ANivel || ANivel->Celula(X, Y) == cParede)
        return AImagens.Tijolo;
    const bool NoDestino = ANivel->Celula(X, Y) == cDestino;
    if (X == ANivel->JogadorX() && Y == ANivel->JogadorY())
        return NoDestino ? AImagens.JogadorDestino : AImagens.Jogador;
    if (ANivel->TemCaixote(X, Y)) {
        if (ADestaques && ADestaques->Perdidos.contains(QPoint(X, Y)))
            return NoDestino ? AImagens.CaixoteDestinoPerdido : AImagens.CaixotePerdido;
        if (ADestaques && ADestaques->Seleccionado == QPoint(X, Y))
            return NoDestino ? AImagens.CaixoteDestinoSeleccionado : AImagens.CaixoteSeleccionado;
        return NoDestino ? AImagens.CaixoteDestino : AImagens.Caixote;
    }
    return NoDestino ? AImagens.Destino : AImagens.Chao;
}

// Tiles are opaque and drawn at their own size, so a plain row copy is the whole job.
void TDesenhoKaxo::CopiarParaBuffer(QImage& ABuffer, const QImage& AImagem, int AX, int AY) {
    const QRect Alvo = QRect(AX, AY, AImagem.width(), AImagem.height()).intersected(ABuffer.rect());
    if (Alvo.isEmpty())
        return;
    const std::size_t Bytes = std::size_t(Alvo.width()) * BytesPorPixel;
    const qsizetype BytesPorLinha = ABuffer.bytesPerLine();
    uchar* Destino = ABuffer.bits() + Alvo.top() * BytesPorLinha + Alvo.left() * BytesPorPixel;
    const int ColunaOrigem = Alvo.left() - AX;
    for (int Y = Alvo.top(); Y <= Alvo.bottom(); ++Y, Destino += BytesPorLinha)
        std::memcpy(Destino, AImagem.constScanLine(Y - AY) + ColunaOrigem * BytesPorPixel, Bytes);
}

// One copy of the whole picture, so the window never shows a half-drawn board. The buffer has
// the target's pixel ratio, so this copy maps pixel to pixel; smoothing stays off regardless.
void TDesenhoKaxo::CopiarParaDestino(QPainter& ADestino) const {
    ADestino.save();
    ADestino.setRenderHint(QPainter::SmoothPixmapTransform, false);
    ADestino.setCompositionMode(QPainter::CompositionMode_Source);
    ADestino.drawImage(QPointF(0, 0), FBuffer);
    ADestino.restore();
}
