#pragma once

// The game's own group of the per-user native settings: on Windows the registry key
// HKEY_CURRENT_USER\Software\Quelvarino\Kaxo\1.0, elsewhere the settings file of
// organisation "Quelvarino", application "Kaxo", group "1.0". The progress and the
// player's choices keep their values there, each store its own.
//
// Two copies of the game may save at once. Every save of the group goes through Gravar:
// under one lock file beside the settings it reads again what the other copies saved,
// puts this copy's own changes on top of that, writes, and leaves the file a later time of
// change than before, so that another copy's settings object sees that it changed (it
// reads a file again only when its size or its time is not what it was).

#include <QSettings>
#include <functional>

class TDefinicoesJogo {
public:
    // ALer gets the group open, only this player's own values in it.
    static void Ler(const std::function<void(const QSettings&)>& ALer);
    // AAplicar gets the group open with what is stored at this moment and sets this copy's
    // changes. False when the save did not happen: another copy held the lock for the
    // whole wait, or the store refused the writing.
    static bool Gravar(const std::function<void(QSettings&)>& AAplicar);
};
