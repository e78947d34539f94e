#pragma once

// The start-up counted in instructions, which the load of a shared machine does not change:
// one start of a program under valgrind's callgrind, each thread counted apart, the count of
// the window's thread taken just before the program asks the display whether its first picture
// has arrived (the QGuiApplication::sync of the start-up measure).

#include <QList>
#include <QProcessEnvironment>
#include <QString>

struct TContagemFio {
    qint64 Processo = 0;
    int Fio = 0;                    // 1 is the process's first thread, the window's
    bool AtePrimeiraImagem = false; // counted until the first picture, not to the end
    qint64 Instrucoes = 0;
};

// Runs APrograma once under callgrind with AAmbiente, its counts written to APasta, and reads
// them; empty when valgrind or the program fails. A process that the program forks is counted
// too, under its own number, from the counts it inherits at the fork.
QList<TContagemFio> ContarInstrucoes(const QString& APrograma, const QProcessEnvironment& AAmbiente,
                                     const QString& APasta);

// The headers of the callgrind files in APasta.
QList<TContagemFio> LerContagens(const QString& APasta);
