#pragma once

// The difficulty curve: the effort of every level (positions the feature-space search
// generates, on a logarithmic scale) against its number, one dot per level and a line through
// the median of every hundred levels.

#include <QImage>
#include <QList>
#include <QString>

struct TPontoEsforco {
    int FNivel = 0;
    int FCaixotes = 0;
    double FEsforco = 0;
    bool FResolvido = false;
};

class TGraficoEsforco {
public:
    // Reads the lines "level crates effort solved" that kaxo-gerador --relatorio --curva
    // writes; false when the file cannot be read or holds no such line.
    static bool Ler(const QString& ACaminho, QList<TPontoEsforco>& APontos);
    static QImage Desenhar(const QList<TPontoEsforco>& APontos, double AOrcamento);
};
