/*
 * A crate is held when no direction offers a nearer square with both of the keeper's squares free;
 * where the keeper is now plays no part.
 */
#include "TPuxadosPresos.h"

bool TPuxadosPresos::Preso(TCasa ACaixote, const std::vector<std::uint8_t>& AOcupada) const {
    const std::uint16_t Agora = FMinimas[ACaixote];
    if (Agora == 0)
        return false;
    // A pull onto Para: the keeper stands there and steps back to Atras.
    for (const TCasa Passo : FTabuleiro.Deslocamentos()) {
        const TCasa Para = ACaixote + Passo;
        const TCasa Atras = Para + Passo;
        // From distance 5 only a square at 4 or less counts as nearer. A wall on Para ends the
        // test before Atras is looked up.
        if (FTabuleiro.Parede(Para) || AOcupada[Para] != 0 || FMinimas[Para] >= Agora)
            continue;
        if (!FTabuleiro.Parede(Atras) && AOcupada[Atras] == 0)
            return false;
    }
    return true;
}

int TPuxadosPresos::Quantos(const std::vector<TCasa>& ACaixotes,
                            const std::vector<std::uint8_t>& AOcupada) const {
    int N = 0;
    for (const TCasa Caixote : ACaixotes)
        N += Preso(Caixote, AOcupada) ? 1 : 0;
    return N;
}
