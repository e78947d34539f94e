#pragma once

// The game's own light sky-blue look, on Qt's Fusion style, and the stand-in for the
// "Segoe UI" face that the windows ask for.

#include <QApplication>

// Fusion with the sky palette, and "Segoe UI" resolved to the closest face installed. Called once
// at start-up, before any window exists; the layout of the windows does not change.
void AplicarEstiloCeu(QApplication& AApp);

// Registers the faces that take the place of "Segoe UI" where it is not installed, the closest
// in width first, so that every caption fits the field the layout gives it.
void SubstituirSegoeUi();
