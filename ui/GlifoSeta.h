#pragma once

// The curved arrow of the undo and redo buttons, drawn from a character pattern: one picture
// of two 20 x 20 halves, the dark arrow of the enabled button and the light arrow of the
// disabled one, on a fuchsia background that stands for "not drawn".

#include <QIcon>
#include <QImage>

// Undo's anticlockwise arrow; with AEspelhar, redo's clockwise one (mirrored inside each half).
QImage CriarGlifoSeta(bool AEspelhar);

// The left half as the enabled picture and the right half as the disabled one, with the
// glyph's background colour (its bottom-left pixel) turned transparent.
QIcon IconeDoGlifo(const QImage& AGlifo);
