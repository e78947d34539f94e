/*
 * Lays the chosen levels out in a grid of fixed-size cells, row by row, loading each one and
 * painting its board above a caption. Escolhidos decides the level numbers and, through their
 * count, the number of rows.
 */
#include "TFolhaContactos.h"

#include "TDesenhoKaxo.h"
#include "TNivelJogo.h"

#include <QPainter>
#include <cmath>

namespace {

constexpr int LarguraCelula = 300;
constexpr int AlturaTabuleiro = 240;
constexpr int AlturaLegenda = 26;
constexpr int Margem = 8;

} // namespace

QList<int> TFolhaContactos::Escolhidos(int ANiveis, int AQuantos) {
    QList<int> Numeros;
    // 5 cells over 101 levels give 1, 26, 51, 76 and 101. The divisor is at least 1, so a single
    // cell shows level 1; more cells than levels repeat some, and no levels give an empty list.
    for (int K = 0; K < AQuantos && ANiveis > 0; ++K)
        Numeros << 1 + static_cast<int>(std::lround(static_cast<double>(K) * (ANiveis - 1) /
                                                    std::max(1, AQuantos - 1)));
    return Numeros;
}

QImage TFolhaContactos::Desenhar(const QList<QStringList>& ANiveis, int AQuantos, int AColunas) {
    const QList<int> Numeros = Escolhidos(static_cast<int>(ANiveis.size()), AQuantos);
    // Rounded up: 25 levels in 6 columns need 5 rows. AColunas must be at least 1.
    const int Linhas = (static_cast<int>(Numeros.size()) + AColunas - 1) / AColunas;
    const int AlturaCelula = AlturaTabuleiro + AlturaLegenda;
    QImage Folha(AColunas * (LarguraCelula + Margem) + Margem,
                 Linhas * (AlturaCelula + Margem) + Margem, QImage::Format_RGB32);
    Folha.fill(QColor(40, 44, 52));
    QPainter Pintor(&Folha);
    TDesenhoKaxo Desenho;
    for (int K = 0; K < Numeros.size(); ++K) {
        const int Numero = Numeros[K];
        TNivelJogo Nivel;
        Nivel.Carregar(ANiveis[Numero - 1]);
        const int X = Margem + (K % AColunas) * (LarguraCelula + Margem);
        const int Y = Margem + (K / AColunas) * (AlturaCelula + Margem);
        // The restore undoes the shift and the clip, so the caption below uses sheet coordinates
        // and is not cut off.
        Pintor.save();
        Pintor.translate(X, Y);
        Pintor.setClipRect(0, 0, LarguraCelula, AlturaTabuleiro);
        Desenho.Pintar(Pintor, LarguraCelula, AlturaTabuleiro, &Nivel);
        Pintor.restore();
        Pintor.setPen(QColor(230, 230, 230));
        Pintor.drawText(QRect(X, Y + AlturaTabuleiro, LarguraCelula, AlturaLegenda),
                        Qt::AlignCenter,
                        QString("nível %1 · %2 caixotes · %3×%4")
                            .arg(Numero)
                            .arg(Nivel.NumCaixotes())
                            .arg(Nivel.Largura())
                            .arg(Nivel.Altura()));
    }
    return Folha;
}
