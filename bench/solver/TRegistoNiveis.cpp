/*
 * Keeps results in a map by set and level, loaded from a text file at construction and extended in
 * step with it afterwards.
 */
#include "TRegistoNiveis.h"

#include <sstream>

TRegistoNiveis::TRegistoNiveis(const std::string& ACaminho) {
    std::ifstream Entrada(ACaminho);
    std::string Linha;
    while (std::getline(Entrada, Linha)) {
        std::istringstream Campos(Linha);
        std::string Conjunto;
        int Nivel = 0;
        int Estado = 0;
        TNivelRegistado N;
        // A line without seven readable fields is skipped. The state's name at the end is not
        // read, and pushes and solution are not in the line, so a reloaded result lacks them.
        if (Campos >> Conjunto >> Nivel >> Estado >> N.Resultado.Segundos >> N.Resultado.Nos >>
            N.Resultado.BytesPico >> N.RssKiB) {
            N.Resultado.Estado = static_cast<TEstadoSolver>(Estado);
            // When a level has several lines, the last one wins.
            FNiveis[{Conjunto, Nivel}] = N;
        }
    }
    FFicheiro.open(ACaminho, std::ios::app);
}

const TNivelRegistado* TRegistoNiveis::Procurar(const std::string& AConjunto, int ANivel) const {
    const auto Posicao = FNiveis.find({AConjunto, ANivel});
    return Posicao == FNiveis.end() ? nullptr : &Posicao->second;
}

void TRegistoNiveis::Acrescentar(const std::string& AConjunto, int ANivel,
                                 const TNivelRegistado& ANivelR) {
    FNiveis[{AConjunto, ANivel}] = ANivelR;
    const TResultadoSolver& R = ANivelR.Resultado;
    FFicheiro << AConjunto << ' ' << ANivel << ' ' << static_cast<int>(R.Estado) << ' '
              << R.Segundos << ' ' << R.Nos << ' ' << R.BytesPico << ' ' << ANivelR.RssKiB << ' '
              << NomeEstado(R.Estado) << std::endl;
}
