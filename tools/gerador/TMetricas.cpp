/*
 * Derives the push figures by comparing each push with the one before it; the other fields are
 * left alone, and an empty list gives zeros.
 */
#include "TMetricas.h"

void TMetricas::ContarLinhasETrocas(const TGrelha& AGrelha,
                                    const std::vector<TEmpurrao>& AEmpurroes) {
    FEmpurroes = static_cast<int>(AEmpurroes.size());
    FLinhasCaixote = 0;
    FTrocasCaixote = 0;
    for (std::size_t I = 0; I < AEmpurroes.size(); ++I) {
        if (I == 0) {
            FLinhasCaixote = 1;
            continue;
        }
        const auto& Antes = AEmpurroes[I - 1];
        // The last crate now stands one step beyond where it was pushed from. Pushes A right, A
        // right, A down, B down give 3 lines and 1 change.
        const bool MesmoCaixote = AEmpurroes[I].FDe == Antes.FDe + AGrelha.Passo(Antes.FDirecao);
        if (!MesmoCaixote)
            ++FTrocasCaixote;
        if (!MesmoCaixote || AEmpurroes[I].FDirecao != Antes.FDirecao)
            ++FLinhasCaixote;
    }
}
