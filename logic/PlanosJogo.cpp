/*
 * Each plan builds a new TPlaneador from the rows of LinhasParaSolver, has it write into a
 * std::string and converts that only on success, so ALetras keeps its old value when there is no
 * way.
 */
#include "PlanosJogo.h"

#include "TPlaneador.h"
#include "TextoPosicao.h"

bool PlanearCaminho(const TNivelJogo& ANivel, QPoint ADestino, QString& ALetras) {
    std::string Letras;
    if (!TPlaneador(LinhasParaSolver(ANivel)).Caminhar({ADestino.x(), ADestino.y()}, Letras))
        return false;
    ALetras = QString::fromStdString(Letras);
    return true;
}

bool PlanearEmpurroes(const TNivelJogo& ANivel, QPoint ACaixote, QPoint ADestino,
                      QString& ALetras) {
    std::string Letras;
    if (!TPlaneador(LinhasParaSolver(ANivel))
             .Empurrar({ACaixote.x(), ACaixote.y()}, {ADestino.x(), ADestino.y()}, Letras))
        return false;
    ALetras = QString::fromStdString(Letras);
    return true;
}
