#pragma once

// The player's choices for the extras, kept beside the progress in the same settings group
// (organisation "Quelvarino", application "Kaxo", group "1.0"): value "AvisarPerdidas", a
// 32-bit integer, 0 when lost positions are not to be warned of. Missing or unreadable, the
// warning is on. Each value is read and written on its own, so the other values of the
// group are never touched; a save takes the group's lock like the progress's
// (TDefinicoesJogo). Failures are silent, like the other stores'.

class TPreferencias {
public:
    static bool AvisarPerdidas();
    static void DefinirAvisarPerdidas(bool AAvisar);
};
