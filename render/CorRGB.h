#pragma once

// The colour word of the board's images, from red, green and blue components 0 to 255.
// Always opaque: every image the renderer makes is plain 24-bit colour.

#include <QRgb>

constexpr QRgb CorRGB(int R, int G, int B) {
    return qRgb(R, G, B);
}
