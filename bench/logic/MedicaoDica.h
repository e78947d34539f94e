// The hint's answer time, as the window gets it: from the request to the queued signal, from
// the start of each level. One line per level, "level;answer;milliseconds", is appended to a
// file as soon as it is known, so that a long run can stop and go on where it stopped.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

void MedirDica(const QList<QStringList>& ANiveis, int ADe, int AAte, const QString& AFicheiro);

// Median, 95th percentile and worst of the times in the file, and how many answers of each kind.
void ResumirDica(const QString& AFicheiro);
