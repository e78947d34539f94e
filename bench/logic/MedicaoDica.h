// The hint's answer time, as the window gets it: from the request to the queued signal, from
// the start of each level or from the position a share of its solution's pushes into it, where
// a player stuck halfway would ask. One line per level, "level;answer;wall milliseconds;processor
// milliseconds of the whole process", is appended to a file as soon as it is known, so that a
// long run can stop and go on where it stopped. The processor time, which the search's two
// threads share, is the figure that the machine's other load does not inflate.
#pragma once

#include "NivelMedido.h"

#include <QList>
#include <QString>

// AParte: the share of the solution's pushes made before the hint is asked, 0 for the start.
// Levels ADe, ADe + APasso, ... up to AAte: a step above one gives an evenly spread sample.
void MedirDica(const QList<TNivelMedido>& ANiveis, double AParte, int ADe, int AAte, int APasso,
               const QString& AFicheiro);

// Median, 95th percentile and worst of the times in the file, and how many answers of each kind.
void ResumirDica(const QString& AFicheiro);
