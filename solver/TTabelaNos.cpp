#include "TTabelaNos.h"

#include <algorithm>

TTabelaNos::TTabelaNos(TOrcamentoMemoria& AOrcamento, const TTabuleiroSolver& ATabuleiro,
                       TLimitesBusca* ALimites)
    : FOrcamento(AOrcamento), FLimites(ALimites),
      FNumCaixotes(ATabuleiro.CaixotesIniciais().size()),
      FCompactos(TCaixotesCompactos::CasasPossiveis(ATabuleiro), ATabuleiro.NumCasas(),
                 static_cast<int>(FNumCaixotes)),
      FCaixotes(FCompactos.BytesLinha()), FLinha(FCompactos.BytesLinha()) {}

std::uint32_t TTabelaNos::Procurar(std::uint64_t AChave, const std::uint16_t* ACaixotes,
                                   std::uint16_t AJogador) const {
    return Procurar(AChave, ACaixotes, AJogador, FLinha.data());
}

std::uint32_t TTabelaNos::Procurar(std::uint64_t AChave, const std::uint16_t* ACaixotes,
                                   std::uint16_t AJogador, std::uint8_t* ALinha) const {
    if (FIndice.empty())
        return NoNenhum;
    const std::size_t Tamanho = FIndice.size();
    bool Codificada = false; // the row is made only for a position with the same key
    for (std::size_t I = Casa(AChave, Tamanho);; I = I + 1 == Tamanho ? 0 : I + 1) {
        const std::uint64_t Entrada = FIndice[I];
        if (Entrada == 0)
            return NoNenhum;
        const auto Indice = static_cast<std::uint32_t>(Entrada) - 1;
        if ((Entrada >> 32) != (AChave >> 32) || FNos[Indice].Chave != AChave)
            continue;
        if (!Codificada) {
            FCompactos.Codificar(ACaixotes, ALinha);
            Codificada = true;
        }
        if (Iguais(Indice, ALinha, AJogador))
            return Indice;
    }
}

std::uint32_t TTabelaNos::Acrescentar(const TNo& ANo, const std::uint16_t* ACaixotes) {
    if (FNos.size() >= NoNenhum - 1)
        return NoNenhum;
    if (FIndexados != NoNenhum) {
        FCortada = true;
        return NoNenhum;
    }
    // At most three quarters full: linear probing still finds a free slot within
    // a cache line or two, and growing by halves the slots take 13 bytes a
    // position on average, where at most half full and doubling they took 21.
    if ((FNos.size() + 1) * 4 > FIndice.size() * 3 && !AlargarIndice())
        return NoNenhum;
    if (!FOrcamento.Garantir(FNos, FNos.size() + 1) ||
        !FOrcamento.Garantir(FCaixotes, FCaixotes.size() + 1))
        return NoNenhum;
    const auto Indice = static_cast<std::uint32_t>(FNos.size());
    FNos.push_back(ANo);
    FCompactos.Codificar(ACaixotes, FLinha.data());
    FCaixotes.push_back(FLinha.data());
    Indexar(FIndice, ANo.Chave, Indice);
    return Indice;
}

bool TTabelaNos::Iguais(std::uint32_t AIndice, const std::uint8_t* ALinha,
                        std::uint16_t AJogador) const {
    const std::uint8_t* Guardada = FCaixotes.Linha(AIndice);
    return FNos[AIndice].Jogador == AJogador &&
           std::equal(ALinha, ALinha + FCompactos.BytesLinha(), Guardada);
}

// The new index is built beside the old one, which stays in use if the limits
// cut the rebuild short; both are counted while both are alive. It is cleared a
// piece at a time too: the first touch of memory the process never used can be
// slow on a loaded machine, and a large index is hundreds of megabytes.
//
// Near the memory bound there may be no room for both: the old one then goes
// first and the new one is made from the positions' keys alone, so that the
// growth asks for only the slots it adds. A cut there leaves the index without
// the positions after the cut, and the table takes no more.
bool TTabelaNos::AlargarIndice() {
    const std::size_t Tamanho = std::max<std::size_t>(FIndice.size() + FIndice.size() / 2, 1024);
    const std::size_t BytesNovos = Tamanho * sizeof(std::uint64_t);
    const std::size_t BytesVelhos = FIndice.size() * sizeof(std::uint64_t);
    const bool Lado = FOrcamento.Reservar(BytesNovos);
    if (!Lado && (BytesVelhos == 0 || !FOrcamento.Reservar(BytesNovos - BytesVelhos)))
        return false;
    TVectorGrande<std::uint64_t> Novo;
    if (!Lado)
        TVectorGrande<std::uint64_t>().swap(FIndice);
    const auto Cortar = [&](std::uint32_t AIndexados) {
        FCortada = true;
        if (Lado) {
            Novo = {};
            FOrcamento.Libertar(BytesNovos);
        } else {
            // No old index to go back to: the part made so far (its size is
            // what its slots are found by) serves the look-ups that remain.
            FIndice.swap(Novo);
            FIndexados = AIndexados;
        }
        return false;
    };
    constexpr std::size_t Pedaco = std::size_t{1} << 18;
    Novo.reserve(Tamanho);
    while (Novo.size() < Tamanho) {
        if (!Novo.empty() && FLimites != nullptr && FLimites->Parar())
            return Cortar(0);
        Novo.resize(std::min(Tamanho, Novo.size() + Pedaco), 0);
    }
    for (std::uint32_t I = 0; I < FNos.size(); ++I) {
        if ((I & 0xFFFF) == 0xFFFF && FLimites != nullptr && FLimites->Parar())
            return Cortar(I);
        Indexar(Novo, FNos[I].Chave, I);
    }
    if (Lado)
        FOrcamento.Libertar(BytesVelhos);
    FIndice.swap(Novo);
    return true;
}

// Any size of index, not just powers of two, so that it grows by halves: the
// home slot scales the key's low half to the size. The high half, which the
// slot keeps, must play no part in choosing it, or it would tell apart fewer
// of the positions that meet there.
std::size_t TTabelaNos::Casa(std::uint64_t AChave, std::size_t ATamanho) {
    return static_cast<std::size_t>(((AChave & 0xFFFFFFFFULL) * ATamanho) >> 32);
}

void TTabelaNos::Indexar(TVectorGrande<std::uint64_t>& AIndice, std::uint64_t AChave,
                         std::uint32_t ANo) {
    const std::size_t Tamanho = AIndice.size();
    std::size_t I = Casa(AChave, Tamanho);
    while (AIndice[I] != 0)
        I = I + 1 == Tamanho ? 0 : I + 1;
    AIndice[I] = (AChave & 0xFFFFFFFF00000000ULL) | (ANo + 1u);
}
