/*
 * Weighs the starting crates' lower bound against an allowance of pushes per crate.
 */
#include "TApinhado.h"

#include "TEmparelhamento.h"

bool TabuleiroApinhado(const TTabuleiroSolver& ATabuleiro, int APorCaixote) {
    const std::vector<TCasa>& Caixotes = ATabuleiro.CaixotesIniciais();
    TEmparelhamento Emparelhamento(ATabuleiro);
    const int Limite =
        Emparelhamento.LimiteInferior(Caixotes.data(), static_cast<int>(Caixotes.size()));
    // A start without a finite bound is not crowded; four crates at 3 pass with 12, not 13.
    return Limite != LimiteInfinito && Apinhado(Limite, Caixotes.size(), APorCaixote);
}
