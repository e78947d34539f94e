/*
 * Preparar builds the TPosicaoPerdida for a level, and Examinar hands it the rows of each position
 * to test.
 */
#include "TAvisoPerda.h"

#include "TPosicaoPerdida.h"
#include "TextoPosicao.h"

TAvisoPerda::TAvisoPerda() = default;
// Defined here because unique_ptr needs the complete TPosicaoPerdida to delete it.
TAvisoPerda::~TAvisoPerda() = default;

void TAvisoPerda::Preparar(const TNivelJogo& ANivel) {
    FPosicao = std::make_unique<TPosicaoPerdida>(LinhasParaSolver(ANivel));
}

QList<QPoint> TAvisoPerda::Examinar(const TNivelJogo& ANivel) {
    QList<QPoint> Caixotes;
    if (!FPosicao)
        return Caixotes;
    for (const TPontoNivel& Ponto : FPosicao->Provar(LinhasParaSolver(ANivel)))
        Caixotes.append(QPoint(Ponto.Coluna, Ponto.Linha));
    return Caixotes;
}
