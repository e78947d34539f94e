#pragma once

// Work that can wait until the player sees the window: it runs once, from the event loop,
// right after a widget has been painted for the first time and that picture has gone to the
// display with the rest of its window.

#include <functional>

class QWidget;

void DepoisDaPrimeiraImagem(QWidget* AAlvo, std::function<void()> AAccao);
