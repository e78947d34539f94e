// Checks the solver's answers with the game's own rules engine, so that nothing
// is reported as solved unless the game itself would accept it.
#pragma once

#include <string>
#include <vector>

class TVerificadorJogo {
public:
    // True when the game makes every step of ASolucao, records pushes and walks
    // exactly as they are written, and ends with the level solved.
    static bool Aceita(const std::vector<std::string>& ALinhas, const std::string& ASolucao);

    // The level as it stands after the steps AInicio, written back as level lines,
    // and those steps as the game records them (pushes in upper case, walks in
    // lower case, whatever case they were given in); false when the game refuses one.
    static bool PosicaoApos(const std::vector<std::string>& ALinhas, const std::string& AInicio,
                            std::vector<std::string>& APosicao, std::string& AHistorico);
};
