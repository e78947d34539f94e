#pragma once

// Keeps two copies of the game from saving the same store at once. A save holds it from
// reading what is on disk to the end of writing, so that no other copy's save can fall in
// between and be overwritten. It is a lock file beside the store, which a copy that
// crashed leaves behind harmlessly: a lock whose process is gone is taken over.

#include <QLockFile>
#include <QString>

class TTrincoGravacao {
public:
    // Longer than any save takes; a copy stopped in the middle of one holds up the others
    // no longer than this before they give up their own save.
    static constexpr int EsperaMs = 3000;

    explicit TTrincoGravacao(const QString& ACaminhoTrinco);

    // True when the save may go on: the lock is held, or no lock file can be made where it
    // belongs (a read-only folder), where no other copy can make one either. False when
    // another copy held the lock for the whole wait.
    bool PodeGravar() const { return FPodeGravar; }

private:
    QLockFile FTrinco;
    bool FPodeGravar = false;
};
