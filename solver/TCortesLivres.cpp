#include "TCortesLivres.h"

void TCortesLivres::Preparar(int ANumQuadrados, const std::array<int, 4>& APassos) {
    FPassos = APassos;
    FRegioes = 0;
    const auto N = static_cast<std::size_t>(ANumQuadrados);
    if (FOrdem.size() != N) {
        FOrdem.assign(N, 0);
        FBaixo.assign(N, 0);
        FTamanho.assign(N, 0);
        FMenor.assign(N, 0);
        FPai.assign(N, -1);
        FInicioRegiao.assign(N, 0);
        FFimRegiao.assign(N, 0);
        // Discovery numbers run from 1 to N; the suffix minima are read one past a region.
        FMenorAte.assign(N + 2, Nenhum);
        FMenorDesde.assign(N + 2, Nenhum);
        FQuadradoDe.assign(N + 2, 0);
        FPilha.assign(N, {0, 0});
        FNumerados = 0;
    }
    // Only the squares the last search numbered are cleared: a search of one region
    // of a large board would otherwise pay for the whole board.
    for (std::uint32_t I = 1; I <= FNumerados; ++I)
        FOrdem[Indice(FQuadradoDe[I])] = 0;
    FNumerados = 0;
}

// The region just searched holds discovery numbers AInicio to AFim.
void TCortesLivres::FecharRegiao(std::uint32_t AInicio, std::uint32_t AFim) {
    if (!FUmaRegiao) {
        for (std::uint32_t I = AInicio; I <= AFim; ++I) {
            const auto Q = Indice(FQuadradoDe[I]);
            FInicioRegiao[Q] = AInicio;
            FFimRegiao[Q] = AFim;
        }
    }
    for (std::uint32_t I = AFim; I >= AInicio; --I)
        FMenorDesde[I] = std::min(I == AFim ? Nenhum : FMenorDesde[I + 1], FQuadradoDe[I]);
}

int TCortesLivres::RegioesSem(int AS) const {
    int Pecas = 0;
    for (const int Passo : FPassos) {
        const int Filho = AS + Passo;
        if (FilhoDe(Filho, AS) && FBaixo[Indice(Filho)] >= FOrdem[Indice(AS)])
            ++Pecas;
    }
    if (Resto(AS) != Nenhum)
        ++Pecas;
    return FRegioes - 1 + Pecas;
}
