/*
 * Keeps lost positions as pairs of a crate set and a keeper region, and tells whether a board
 * matches one. Aprender and Importar both build the key in FChave, have Caber admit it, and then
 * let Acrescentar store the pattern, which reads the crates back from FChave, so that order must
 * hold. The region's words are filled in last, at the index Acrescentar returns. Lookups go
 * through Casa, either for the patterns indexed under one square or for the whole store.
 */
#include "TPadroesAprendidos.h"

#include <algorithm>
#include <bit>

// The word count rounds up: 100 squares give (100 + 63) / 64 = 2 words.
TPadroesAprendidos::TPadroesAprendidos(const TTabuleiroSolver& ATabuleiro)
    : FPalavras((static_cast<std::size_t>(ATabuleiro.NumCasas()) + 63) / 64),
      FPorCasa(static_cast<std::size_t>(ATabuleiro.NumCasas())) {}

bool TPadroesAprendidos::Aprender(const std::vector<TCasa>& ACaixotes,
                                  const std::vector<std::uint32_t>& AVisita, std::uint32_t AMarca) {
    if (ACaixotes.empty())
        return false;
    // Regions of one board with the same crates share no square, so the lowest square is enough to
    // name the region in the key.
    TCasa Menor = -1;
    for (TCasa Casa = 0; Casa < static_cast<TCasa>(AVisita.size()) && Menor < 0; ++Casa)
        if (AVisita[Casa] == AMarca)
            Menor = Casa;
    if (Menor < 0)
        return false;
    FChave.clear();
    for (const TCasa Casa : ACaixotes)
        FChave.push_back(static_cast<char16_t>(Casa));
    // Sorted before the region's square is appended: the same crates in another order give the
    // same key, and Acrescentar takes the first N entries as crates.
    std::sort(FChave.begin(), FChave.end());
    FChave.push_back(static_cast<char16_t>(Menor));
    const std::size_t N = ACaixotes.size();
    if (!Caber(N))
        return false;
    const std::size_t Inicio = Acrescentar(N, false);
    for (std::size_t Casa = 0; Casa < AVisita.size(); ++Casa)
        if (AVisita[Casa] == AMarca)
            FRegioes[Inicio + Casa / 64] |= std::uint64_t{1} << (Casa % 64);
    return true;
}

bool TPadroesAprendidos::Importar(std::span<const std::uint16_t> ACaixotes,
                                  std::span<const std::uint64_t> ARegiao) {
    // Every region takes exactly FPalavras words in FRegioes; a longer one would be copied past
    // the space made for it.
    if (ACaixotes.empty() || ARegiao.size() != FPalavras)
        return false;
    std::size_t Palavra = 0;
    while (Palavra < FPalavras && ARegiao[Palavra] == 0)
        ++Palavra;
    if (Palavra == FPalavras)
        return false;
    FChave.assign(ACaixotes.begin(), ACaixotes.end());
    std::sort(FChave.begin(), FChave.end());
    // With word 0 empty and bit 6 the lowest set in word 1, the square is 1 * 64 + 6 = 70, the
    // same one Aprender would find by scanning.
    FChave.push_back(static_cast<char16_t>(
        Palavra * 64 + static_cast<std::size_t>(std::countr_zero(ARegiao[Palavra]))));
    const std::size_t N = ACaixotes.size();
    if (!Caber(N))
        return false;
    const std::size_t Inicio = Acrescentar(N, true);
    std::copy(ARegiao.begin(), ARegiao.end(),
              FRegioes.begin() + static_cast<std::ptrdiff_t>(Inicio));
    return true;
}

bool TPadroesAprendidos::Caber(std::size_t ANumCaixotes) {
    // The pattern, its index entries and its key in the set, twice over for the
    // stores' growth, and a hash node.
    const std::size_t Custo =
        2 * (sizeof(TPadrao) + ANumCaixotes * (sizeof(std::uint16_t) + sizeof(std::uint32_t)) +
             FPalavras * sizeof(std::uint64_t) + (ANumCaixotes + 1) * sizeof(char16_t)) +
        64;
    // A refusal leaves the key set and the byte count as they were.
    if (FBytes + Custo > FMaxBytes || FPadroes.size() >= UINT32_MAX / 2 ||
        FConhecidos.count(FChave) > 0)
        return false;
    FConhecidos.insert(FChave);
    FBytes += Custo;
    return true;
}

std::size_t TPadroesAprendidos::Acrescentar(std::size_t ANumCaixotes, bool AImportado) {
    const auto Numero = static_cast<std::uint32_t>(FPadroes.size());
    // Offsets, not pointers, since both stores may move as they grow.
    FPadroes.push_back({static_cast<std::uint32_t>(FCaixotes.size()),
                        static_cast<std::uint32_t>(FRegioes.size()),
                        static_cast<std::uint16_t>(ANumCaixotes), AImportado});
    for (std::size_t I = 0; I < ANumCaixotes; ++I) {
        FCaixotes.push_back(FChave[I]);
        FPorCasa[FChave[I]].push_back(Numero);
    }
    // The new words start at zero, which Aprender needs because it only sets bits.
    const std::size_t Inicio = FRegioes.size();
    FRegioes.resize(Inicio + FPalavras, 0);
    return Inicio;
}

bool TPadroesAprendidos::Casa(const TPadrao& APadrao, const std::vector<std::uint8_t>& AOcupada,
                              TCasa AJogador) const {
    const auto Jogador = static_cast<std::size_t>(AJogador);
    // One bit test rejects a keeper outside the region before any crate is looked at.
    if ((FRegioes[APadrao.Regiao + Jogador / 64] >> (Jogador % 64) & 1) == 0)
        return false;
    const std::uint16_t* Caixotes = FCaixotes.data() + APadrao.Caixotes;
    for (std::uint16_t I = 0; I < APadrao.NumCaixotes; ++I)
        if (!AOcupada[Caixotes[I]])
            return false;
    return true;
}

TPadroesAprendidos::TOrigem TPadroesAprendidos::Acerto(const std::vector<std::uint8_t>& AOcupada,
                                                       TCasa AJogador, TCasa AMovido) const {
    // The earliest stored match decides the origin, as numbers are appended in storing order.
    for (const std::uint32_t Numero : FPorCasa[static_cast<std::size_t>(AMovido)])
        if (Casa(FPadroes[Numero], AOcupada, AJogador))
            return FPadroes[Numero].Importado ? TOrigem::orImportado : TOrigem::orProprio;
    return TOrigem::orNenhum;
}

bool TPadroesAprendidos::PerdidaToda(const std::vector<std::uint8_t>& AOcupada,
                                     TCasa AJogador) const {
    for (const TPadrao& Padrao : FPadroes)
        if (Casa(Padrao, AOcupada, AJogador))
            return true;
    return false;
}
