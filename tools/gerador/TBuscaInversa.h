#pragma once

// Breadth-first play backwards from the solved position: the keeper pulls crates away from
// the targets. A position first met at depth N needs exactly N pushes to be solved, so the
// deepest positions are the hardest starts this board offers, and the path back to the
// solved position is a solution with the fewest pushes. Used for boards with few crates,
// where the search can go deep enough; the node limit keeps it bounded.

#include "TAleatorio.h"
#include "TCandidato.h"
#include "TGrelha.h"
#include "TInundacao.h"

#include <cstdint>
#include <vector>

class TBuscaInversa {
public:
    TBuscaInversa(const TGrelha& AGrelha, int ALimiteNos);

    void Explorar();
    int ProfundidadeMaxima() const { return FProfundidadeMaxima; }
    // Up to AQuantos starts taken from the two deepest layers.
    std::vector<TCandidato> Candidatos(TAleatorio& AAleatorio, int AQuantos) const;

private:
    void CriarRaizes();
    void Expandir(int ANo);
    bool Inserir(const std::vector<std::uint16_t>& AChave, int APai, int ADe, int ADirecao,
                 int AChegada);
    std::uint64_t Dispersao(const std::uint16_t* AChave) const;
    const std::uint16_t* Chave(int ANo) const {
        return &FChaves[static_cast<std::size_t>(ANo) * FTamanhoChave];
    }
    TCandidato Reconstruir(int ANo) const;

    const TGrelha& FGrelha;
    int FLimiteNos;
    int FNumCaixotes;
    std::size_t FTamanhoChave;
    int FProfundidadeMaxima = 0;
    // Per node: the crates (sorted) and the keeper's region, then how it was reached.
    std::vector<std::uint16_t> FChaves;
    std::vector<std::int32_t> FPai;
    std::vector<std::uint16_t> FPuxadoDe;
    std::vector<std::uint8_t> FDirecao;
    std::vector<std::uint16_t> FChegada;
    std::vector<std::uint16_t> FProfundidade;
    std::vector<std::int32_t> FTabela;
    std::vector<std::uint8_t> FOcupado;
    TInundacao FRegiao;
    TInundacao FRegiaoFilho;
};
