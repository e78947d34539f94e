#pragma once

// The stores' files may find anything at their paths: a pipe that would keep a reader
// waiting for ever, a link to a device that never ends, a folder, a file of gigabytes.
// Only a regular file is read, only up to a bound, and only a regular file (or nothing)
// is ever replaced.

#include <QByteArray>
#include <QString>

// Reads the whole file at ACaminho into AConteudo when it is a regular file (or a link to
// one) of at most ALimite bytes. False, with AConteudo empty, for anything else: no file,
// something that is not a regular file, a larger file, or a failure to read. Never waits
// on a pipe or a device.
bool LerFicheiroRegular(const QString& ACaminho, qint64 ALimite, QByteArray& AConteudo);

// True when a save may put a new file at ACaminho: there is nothing there, or a regular
// file (or a link to one).
bool PodeSubstituir(const QString& ACaminho);
