// Levels that several solver tests share, and the way to write one inline.
#pragma once

#include <QStringList>
#include <string>
#include <vector>

inline std::vector<std::string> Nivel(const QStringList& ALinhas) {
    std::vector<std::string> Linhas;
    for (const QString& Linha : ALinhas)
        Linhas.push_back(Linha.toStdString());
    return Linhas;
}

// The crate beside the dead corner can never move: only into the corner, or from
// the corner, which the keeper cannot reach while the crate is there. Nothing is
// frozen (the crate to its right moves up and down) and every crate reaches a
// target alone, so only the corral of the corner shows the loss.
inline std::vector<std::string> Bolso() {
    return Nivel({"########", "##    .#", "# $$  @#", "###   .#", "########"});
}

// Ten crates in an open room: far more positions than any test lets the
// push-optimal search visit, and too many for any search to run out of.
inline const std::vector<std::string> SalaGrande = {
    "##############", "#            #", "# $ $ $ $ $  #", "#            #", "#  $ $ $ $ $ #",
    "#            #", "#  ......    #", "#  ......  @ #", "#            #", "##############"};
