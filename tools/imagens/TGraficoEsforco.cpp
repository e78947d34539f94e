/*
 * Reads the curve text into points and plots them on an image of fixed size. Desenhar turns level
 * and effort into pixels through two lambdas, PX and PY, and paints in layers: grid, labels, dots,
 * then the median line, so later layers cover earlier ones. The points must be in ascending level
 * order, because the last one sets the width of the level axis.
 */
#include "TGraficoEsforco.h"

#include <QFile>
#include <QPainter>
#include <QTextStream>
#include <algorithm>
#include <cmath>

namespace {

constexpr int Largura = 1200;
constexpr int Altura = 600;
constexpr int Esquerda = 80;
constexpr int Direita = 30;
constexpr int Topo = 40;
constexpr int Baixo = 60;

// Dots are coloured by crates, from few (light) to many (dark).
QColor CorDosCaixotes(int ACaixotes) {
    // 2 crates or fewer give 0, 11 give 0.5 and 20 or more give 1; the hue then runs from blue
    // (0.58) to orange (0.08).
    const double T = std::clamp((ACaixotes - 2) / 18.0, 0.0, 1.0);
    return QColor::fromHsvF(0.58 - 0.5 * T, 0.7, 0.95 - 0.35 * T);
}

} // namespace

bool TGraficoEsforco::Ler(const QString& ACaminho, QList<TPontoEsforco>& APontos) {
    QFile Ficheiro(ACaminho);
    if (!Ficheiro.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream Entrada(&Ficheiro);
    APontos.clear();
    while (!Entrada.atEnd()) {
        const QStringList Campos = Entrada.readLine().split('\t');
        // Lines without exactly four fields are skipped; a field that is no number reads as 0.
        if (Campos.size() != 4)
            continue;
        APontos.append(
            {Campos[0].toInt(), Campos[1].toInt(), Campos[2].toDouble(), Campos[3].toInt() != 0});
    }
    return !APontos.isEmpty();
}

QImage TGraficoEsforco::Desenhar(const QList<TPontoEsforco>& APontos, double AOrcamento) {
    QImage Imagem(Largura, Altura, QImage::Format_RGB32);
    Imagem.fill(Qt::white);
    QPainter Pintor(&Imagem);
    Pintor.setRenderHint(QPainter::Antialiasing);
    const int Ultimo = APontos.isEmpty() ? 1 : APontos.back().FNivel;
    // A budget of 200000 has a logarithm of about 5.3 and gets 6 decades. The floor of 10 gives at
    // least one, so PY does not divide by zero.
    const double Decadas = std::ceil(std::log10(std::max(10.0, AOrcamento)));
    const auto PX = [&](double ANivel) {
        return Esquerda + (ANivel - 1) / std::max(1, Ultimo - 1) * (Largura - Esquerda - Direita);
    };
    // Pixel rows grow downwards: with 6 decades an effort of 1 lies at 540 and 1000 at 290.
    // Efforts below 1 count as 1, as the logarithm of 0 is not finite.
    const auto PY = [&](double AEsforco) {
        const double L = std::log10(std::max(1.0, AEsforco));
        return Altura - Baixo - L / Decadas * (Altura - Topo - Baixo);
    };
    // Axes, with a line for every power of ten and every 500 levels.
    Pintor.setPen(QColor(220, 220, 220));
    for (int D = 0; D <= Decadas; ++D)
        Pintor.drawLine(QPointF(Esquerda, PY(std::pow(10.0, D))),
                        QPointF(Largura - Direita, PY(std::pow(10.0, D))));
    for (int N = 500; N <= Ultimo; N += 500)
        Pintor.drawLine(QPointF(PX(N), Topo), QPointF(PX(N), Altura - Baixo));
    Pintor.setPen(Qt::black);
    for (int D = 0; D <= Decadas; ++D)
        Pintor.drawText(QRectF(0, PY(std::pow(10.0, D)) - 10, Esquerda - 8, 20),
                        Qt::AlignRight | Qt::AlignVCenter, QString("1e%1").arg(D));
    for (int N = 500; N <= Ultimo; N += 500)
        Pintor.drawText(QRectF(PX(N) - 40, Altura - Baixo + 4, 80, 20), Qt::AlignCenter,
                        QString::number(N));
    Pintor.drawText(QRectF(0, Altura - 26, Largura, 20), Qt::AlignCenter, "número do nível");
    Pintor.drawText(QRectF(0, 8, Largura, 24), Qt::AlignCenter,
                    QString("Esforço: posições da busca no espaço de características (orçamento "
                            "%1), escala logarítmica")
                        .arg(AOrcamento, 0, 'f', 0));
    Pintor.setPen(Qt::NoPen);
    for (const TPontoEsforco& P : APontos) {
        Pintor.setBrush(P.FResolvido ? CorDosCaixotes(P.FCaixotes) : QColor(200, 0, 0));
        Pintor.drawEllipse(QPointF(PX(P.FNivel), PY(P.FEsforco)), 1.6, 1.6);
    }
    // The median of every hundred levels.
    Pintor.setPen(QPen(QColor(20, 20, 20), 2));
    QPointF Anterior;
    for (qsizetype I = 0; I < APontos.size(); I += 100) {
        QList<double> Bloco;
        for (qsizetype J = I; J < std::min(APontos.size(), I + 100); ++J)
            Bloco << APontos[J].FEsforco;
        std::sort(Bloco.begin(), Bloco.end());
        // Blocks go by place in the list, not by level number. A full block takes the level of its
        // entry 49 and the 51st of its sorted efforts; a last block of 30 uses entries 14 and 15.
        const QPointF Ponto(PX(APontos[I + (Bloco.size() - 1) / 2].FNivel),
                            PY(Bloco[Bloco.size() / 2]));
        if (I > 0)
            Pintor.drawLine(Anterior, Ponto);
        Anterior = Ponto;
    }
    return Imagem;
}
