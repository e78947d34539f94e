/*
 * Rejects a level early when some crate has no straight run to a target, then searches depth first
 * over which crate goes next, in which direction and to which target. TBuscaRecta keeps one
 * occupancy map, changed before a recursive call and put back after it. A placed crate leaves the
 * pending list and is not moved again, so the depth is bounded by the number of crates.
 */
#include "TVerificadorRecta.h"

#include "TInundacao.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace {

// Counted in calls to Procurar; the call past the limit answers true, and that answer passes
// straight up the recursion.
constexpr int OrcamentoNos = 20000;

class TBuscaRecta {
public:
    explicit TBuscaRecta(const TNivelGerado& ANivel) : FGrelha(ANivel.FGrelha) {
        FOcupado.assign(static_cast<std::size_t>(FGrelha.Tamanho()), 0);
        for (int C : ANivel.FCaixotes)
            FOcupado[C] = 1;
    }

    bool Procurar(std::vector<int> APendentes, int AJogador) {
        if (APendentes.empty())
            return true;
        if (++FNos > OrcamentoNos)
            return true;
        TInundacao Regiao;
        Regiao.Preencher(FGrelha, FOcupado, AJogador);
        std::vector<int> Chave = APendentes;
        std::sort(Chave.begin(), Chave.end());
        Chave.push_back(Regiao.Minimo());
        if (!FVistos.insert(Chave).second)
            return false;
        for (std::size_t I = 0; I < APendentes.size(); ++I) {
            const int Caixote = APendentes[I];
            for (int D = 0; D < 4; ++D) {
                const int Passo = FGrelha.Passo(D);
                if (!Regiao.Alcancado(Caixote - Passo))
                    continue;
                // The run goes on past a target, since a farther one on the same line may be the
                // one that lets the rest be solved. A wall or a crate ends it.
                for (int Para = Caixote + Passo; FGrelha.Livre(Para) && !FOcupado[Para];
                     Para += Passo) {
                    if (FGrelha.Piso(Para) != pDestino)
                        continue;
                    std::vector<int> Resto = APendentes;
                    Resto.erase(Resto.begin() + static_cast<std::ptrdiff_t>(I));
                    FOcupado[Caixote] = 0;
                    FOcupado[Para] = 1;
                    // After the run the keeper stands one square behind the crate.
                    const bool Resolve = Procurar(Resto, Para - Passo);
                    FOcupado[Para] = 0;
                    FOcupado[Caixote] = 1;
                    if (Resolve)
                        return true;
                }
            }
        }
        return false;
    }

private:
    // Held by reference, so the level must outlive the search.
    const TGrelha& FGrelha;
    std::vector<std::uint8_t> FOcupado;
    std::set<std::vector<int>> FVistos;
    int FNos = 0;
};

// A crate with no straight way to any target, whatever the other crates do, settles it.
bool TemLinhaPossivel(const TGrelha& AGrelha, int ACaixote) {
    for (int D = 0; D < 4; ++D) {
        const int Passo = AGrelha.Passo(D);
        // Other crates are ignored here, so false is certain while true means just that a run may
        // exist.
        if (!AGrelha.Livre(ACaixote - Passo))
            continue;
        for (int Para = ACaixote + Passo; AGrelha.Livre(Para); Para += Passo)
            if (AGrelha.Piso(Para) == pDestino)
                return true;
    }
    return false;
}

} // namespace

bool TVerificadorRecta::ResolvivelEmLinhaRecta(const TNivelGerado& ANivel) {
    std::vector<int> Pendentes;
    for (int C : ANivel.FCaixotes)
        if (ANivel.FGrelha.Piso(C) != pDestino) {
            if (!TemLinhaPossivel(ANivel.FGrelha, C))
                return false;
            Pendentes.push_back(C);
        }
    TBuscaRecta Busca(ANivel);
    return Busca.Procurar(Pendentes, ANivel.FJogador);
}
