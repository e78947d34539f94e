#pragma once

// For the start-up measure: once a widget has been painted for the first time and that picture
// has reached the display, print the moment on the monotonic clock and end the program. The
// game's board and the measure's empty window use this same code, so that both are timed alike.

class QWidget;

// The environment variable that asks for it; the program runs as usual without it.
inline constexpr const char* VariavelMedirArranque = "KAXO_MEDIR_ARRANQUE";

// True when the variable is set.
bool MedirArranquePedido();

// Watches AAlvo: after its first paint, once the picture has been sent to the display and the
// display has answered, writes "primeira-imagem <now> <cpu>" on the standard output and quits:
// now on CLOCK_MONOTONIC, the clock the measure reads before it starts the program, and the
// processor time the program has used so far, both in nanoseconds. The steps marked on the
// way come first, one "fase <name> <when>" line each, and "pintada" when the window has been
// painted and sent, before the display is asked.
void AvisarPrimeiraImagem(QWidget* AAlvo);

// When the measure is asked for, notes that the start-up step ANome (a name that lives as long
// as the program) has just ended, on the same clock; from any thread. Otherwise nothing.
void MarcarFaseArranque(const char* ANome);
