#pragma once

// The level in play written back as level text, for the clipboard and for the solver's
// pieces: the position as it stands now (not the level's start), in the game's own
// characters: "#" wall, " " floor, "." target, "$" crate, "*" crate on a target, "@" the
// keeper, "+" the keeper on a target.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class TNivelJogo;

// One line per row. Walls that touch no other square, even corner to corner, are left off
// the end of a row: a short row ends in walls when it is read back, so nothing changes.
// Floor at the very end of a row is written "-", the usual floor character of shared levels,
// so that it survives programs that strip blanks at the ends of lines.
QStringList LinhasDaPosicao(const TNivelJogo& ANivel);

// The same lines in the solver's 8-bit text.
std::vector<std::string> LinhasParaSolver(const TNivelJogo& ANivel);

// What Ctrl+C copies: the position's lines, an empty line, and the history letters so far.
QString TextoParaCopiar(const TNivelJogo& ANivel);
