// The lost-position test as the window runs it after a push, timed after every push of the
// stored solutions (positions that are never lost, so every test runs to its end).
#pragma once

#include "NivelMedido.h"

#include <QList>

// Prints the times per push, in microseconds of this thread's processor time and of the wall
// clock; false when a position was warned of, which would be a false warning.
bool MedirAviso(const char* ANome, const QList<TNivelMedido>& ANiveis);
