#pragma once

// What a text pasted from the clipboard holds for the game: a level, solution letters, or
// neither. Levels come in the forms players share them in: "-" or "_" for floor, "p"/"P"
// for the keeper (on a target), "b"/"B" for a crate (on a target), a count before a
// character to repeat it, "|" between rows, and any lines of other text around the level.
// Solutions are direction letters of either case, with counts allowed in the same way.
// Everything is bounded, so that a clipboard of any size gives an answer at once.

#include <QString>
#include <QStringList>
#include <cstdint>

enum TTipoColagem : std::uint8_t { tcNenhum, tcNivel, tcSolucao };

struct TColagem {
    TTipoColagem Tipo = tcNenhum;
    QStringList Linhas; // tcNivel: the rows in the game's own characters
    QString Letras;     // tcSolucao: one letter per step
    QString Erro;       // tcNenhum: what is wrong, in a sentence for the player
};

// Texts longer than this are not looked at: no level or solution comes near it.
inline constexpr qsizetype MaxCaracteresColagem = qsizetype{1} << 20;
// The largest board the window shows whole at its smallest tiles (8 pixels in 928 x 647).
inline constexpr int MaxColunasColagem = 116;
inline constexpr int MaxLinhasColagem = 80;
// Far beyond the longest stored solution (4618 steps), and still a small text.
inline constexpr int MaxPassosColagem = 100000;

TColagem LerColagem(const QString& ATexto);
