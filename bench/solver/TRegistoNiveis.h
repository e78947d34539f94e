// The results of a long run, one line per level, appended and flushed as each
// level ends, so that a run stopped at any moment starts again where it stopped:
// the levels already in the file are not solved again, and their results count.
// A second run can also take from it the levels that a first left unsolved.
//
// A line: set, level, state number, seconds, nodes, peak bytes of the tables,
// peak KiB of the process (-1 when not measured), then the state's name.
#pragma once

#include "TResultadoSolver.h"

#include <fstream>
#include <map>
#include <string>
#include <utility>

struct TNivelRegistado {
    TResultadoSolver Resultado;
    long RssKiB = -1;
};

class TRegistoNiveis {
public:
    // Reads what the file holds, if it exists, and keeps it open for appending.
    explicit TRegistoNiveis(const std::string& ACaminho);

    const TNivelRegistado* Procurar(const std::string& AConjunto, int ANivel) const;
    void Acrescentar(const std::string& AConjunto, int ANivel, const TNivelRegistado& ANivelR);

private:
    std::map<std::pair<std::string, int>, TNivelRegistado> FNiveis;
    std::ofstream FFicheiro;
};
