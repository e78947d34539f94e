#include "TTabelaNos.h"

#include <algorithm>

TTabelaNos::TTabelaNos(TOrcamentoMemoria& AOrcamento, int ANumCaixotes)
    : FOrcamento(AOrcamento), FNumCaixotes(static_cast<std::size_t>(ANumCaixotes)) {}

std::uint32_t TTabelaNos::Procurar(std::uint64_t AChave, const std::uint16_t* ACaixotes,
                                   std::uint16_t AJogador) const {
    if (FIndice.empty())
        return NoNenhum;
    const std::size_t Mascara = FIndice.size() - 1;
    for (std::size_t I = AChave & Mascara;; I = (I + 1) & Mascara) {
        const std::uint64_t Entrada = FIndice[I];
        if (Entrada == 0)
            return NoNenhum;
        const auto Indice = static_cast<std::uint32_t>(Entrada) - 1;
        if ((Entrada >> 32) == (AChave >> 32) && FNos[Indice].Chave == AChave &&
            Iguais(Indice, ACaixotes, AJogador))
            return Indice;
    }
}

std::uint32_t TTabelaNos::Acrescentar(const TNo& ANo, const std::uint16_t* ACaixotes) {
    if (FNos.size() >= NoNenhum - 1)
        return NoNenhum;
    if ((FNos.size() + 1) * 2 > FIndice.size() && !AlargarIndice())
        return NoNenhum;
    if (!FOrcamento.Garantir(FNos, FNos.size() + 1) ||
        !FOrcamento.Garantir(FCaixotes, FCaixotes.size() + FNumCaixotes))
        return NoNenhum;
    const auto Indice = static_cast<std::uint32_t>(FNos.size());
    FNos.push_back(ANo);
    FCaixotes.insert(FCaixotes.end(), ACaixotes, ACaixotes + FNumCaixotes);
    Indexar(Indice);
    return Indice;
}

bool TTabelaNos::Iguais(std::uint32_t AIndice, const std::uint16_t* ACaixotes,
                        std::uint16_t AJogador) const {
    return FNos[AIndice].Jogador == AJogador &&
           std::equal(ACaixotes, ACaixotes + FNumCaixotes, Caixotes(AIndice));
}

bool TTabelaNos::AlargarIndice() {
    const std::size_t Novo = std::max<std::size_t>(FIndice.size() * 2, 1024);
    const std::size_t BytesNovos = Novo * sizeof(std::uint64_t);
    if (!FOrcamento.Cabe(BytesNovos))
        return false;
    FOrcamento.Registar(FIndice.size() * sizeof(std::uint64_t), BytesNovos);
    FIndice.assign(Novo, 0);
    FIndice.shrink_to_fit();
    for (std::uint32_t I = 0; I < FNos.size(); ++I)
        Indexar(I);
    return true;
}

void TTabelaNos::Indexar(std::uint32_t AIndice) {
    const std::size_t Mascara = FIndice.size() - 1;
    const std::uint64_t Chave = FNos[AIndice].Chave;
    std::size_t I = Chave & Mascara;
    while (FIndice[I] != 0)
        I = (I + 1) & Mascara;
    FIndice[I] = (Chave & 0xFFFFFFFF00000000ULL) | (AIndice + 1u);
}
