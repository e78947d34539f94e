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
    if (FIndice.empty())
        return NoNenhum;
    const std::size_t Mascara = FIndice.size() - 1;
    bool Codificada = false; // the row is made only for a position with the same key
    for (std::size_t I = AChave & Mascara;; I = (I + 1) & Mascara) {
        const std::uint64_t Entrada = FIndice[I];
        if (Entrada == 0)
            return NoNenhum;
        const auto Indice = static_cast<std::uint32_t>(Entrada) - 1;
        if ((Entrada >> 32) != (AChave >> 32) || FNos[Indice].Chave != AChave)
            continue;
        if (!Codificada) {
            FCompactos.Codificar(ACaixotes, FLinha.data());
            Codificada = true;
        }
        if (Iguais(Indice, FLinha.data(), AJogador))
            return Indice;
    }
}

std::uint32_t TTabelaNos::Acrescentar(const TNo& ANo, const std::uint16_t* ACaixotes) {
    if (FNos.size() >= NoNenhum - 1)
        return NoNenhum;
    if ((FNos.size() + 1) * 2 > FIndice.size() && !AlargarIndice())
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
bool TTabelaNos::AlargarIndice() {
    const std::size_t Tamanho = std::max<std::size_t>(FIndice.size() * 2, 1024);
    const std::size_t BytesNovos = Tamanho * sizeof(std::uint64_t);
    if (!FOrcamento.Reservar(BytesNovos))
        return false;
    TVectorGrande<std::uint64_t> Novo;
    const auto Cortar = [&] {
        FCortada = true;
        Novo = {};
        FOrcamento.Libertar(BytesNovos);
        return false;
    };
    constexpr std::size_t Pedaco = std::size_t{1} << 18;
    Novo.reserve(Tamanho);
    while (Novo.size() < Tamanho) {
        if (!Novo.empty() && FLimites != nullptr && FLimites->Parar())
            return Cortar();
        Novo.resize(std::min(Tamanho, Novo.size() + Pedaco), 0);
    }
    for (std::uint32_t I = 0; I < FNos.size(); ++I) {
        if ((I & 0xFFFF) == 0xFFFF && FLimites != nullptr && FLimites->Parar())
            return Cortar();
        Indexar(Novo, FNos[I].Chave, I);
    }
    FOrcamento.Libertar(FIndice.size() * sizeof(std::uint64_t));
    FIndice.swap(Novo);
    return true;
}

void TTabelaNos::Indexar(TVectorGrande<std::uint64_t>& AIndice, std::uint64_t AChave,
                         std::uint32_t ANo) {
    const std::size_t Mascara = AIndice.size() - 1;
    std::size_t I = AChave & Mascara;
    while (AIndice[I] != 0)
        I = (I + 1) & Mascara;
    AIndice[I] = (AChave & 0xFFFFFFFF00000000ULL) | (ANo + 1u);
}
