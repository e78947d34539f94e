#pragma once

// The game's own light sky-blue look, on Qt's Fusion style, and the stand-in for the
// "Segoe UI" face that the windows ask for.

#include <QApplication>

// The face installed that stands in for "Segoe UI", the closest in width first, so that every
// caption fits the field the layout gives it; empty when none is installed. The first call
// lists the installed fonts for Qt, a large part of the start; it may run on any thread once
// the application exists.
QString SubstitutoSegoeUi();

// Fusion with the sky palette, and "Segoe UI" made another name of ASubstituto (when there is
// one). Called once at start-up, before any window exists; the layout of the windows does not
// change.
void AplicarEstiloCeu(QApplication& AApp, const QString& ASubstituto = SubstitutoSegoeUi());
