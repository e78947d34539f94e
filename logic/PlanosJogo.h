#pragma once

// The mouse's plans on the level in play, as history letters ready to be played one by one
// through TNivelJogo::AplicarLetra: a walk of the keeper, or one crate carried to a square.

#include <QPoint>
#include <QString>

class TNivelJogo;

// The shortest walk of the keeper to ADestino (column, row); false when he cannot get there.
bool PlanearCaminho(const TNivelJogo& ANivel, QPoint ADestino, QString& ALetras);

// The fewest pushes, then the fewest steps, that bring the crate on ACaixote to ADestino with
// every other crate standing still; false when there is no such way.
bool PlanearEmpurroes(const TNivelJogo& ANivel, QPoint ACaixote, QPoint ADestino, QString& ALetras);
