#pragma once

// How one item of the level list is drawn, given a painter already set up with the item's
// font, background brush and text pen: the owner of the list decides what goes in it.

#include <QRect>
#include <functional>

class QPainter;

using TDesenharItemNivel = std::function<void(QPainter& ACanvas, int AIndice, const QRect& ARect)>;
