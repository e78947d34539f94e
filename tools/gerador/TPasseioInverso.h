#pragma once

// A random walk backwards from the solved position, for boards with too many crates for
// a full search: the keeper pulls crates away from the targets, mostly keeping to one
// crate and one direction for a while. Whenever the walk comes back to a position it has
// already passed, the loop is cut out, and a pull never undoes the one just made; so the
// pushes that replay the walk forwards never go round in circles.

#include "TAleatorio.h"
#include "TCandidato.h"
#include "TGrelha.h"
#include "TInundacao.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TPasseioInverso {
public:
    explicit TPasseioInverso(const TGrelha& AGrelha);

    // False when the walk found no start in which every crate has moved, with at least
    // three pushes per crate and a solution of at most AMaxLetras letters.
    bool Executar(TAleatorio& AAleatorio, int APuxadas, int AMaxLetras, TCandidato& ACandidato);

private:
    struct TPasso {
        std::uint64_t FDispersao = 0;
        std::vector<std::uint16_t> FCaixotes;
        // The same crates, in the order that keeps each crate's number.
        std::vector<int> FOrdem;
        int FRegiao = 0;
        int FDe = -1;
        int FIndice = 0;
        int FDirecao = 0;
        int FChegada = 0;
    };
    struct TPuxada {
        int FCaixote;
        int FDirecao;
    };

    std::vector<TPuxada> PuxadasPossiveis();
    TPuxada Escolher(TAleatorio& AAleatorio, const std::vector<TPuxada>& APossiveis);
    void Puxar(const TPuxada& APuxada);
    void Comecar();
    void Recuar();
    void Recontar();
    static std::uint64_t ChaveBeco(std::uint64_t APosicao, int ADe, int ADirecao);
    bool TemSaida(const TPuxada& APuxada);
    bool Escolher(int AMaxLetras, TCandidato& ACandidato);

    const TGrelha& FGrelha;
    std::vector<std::uint64_t> FZobrist;
    std::vector<std::uint8_t> FOcupado;
    std::vector<int> FCaixotes;
    std::vector<int> FContagem;
    int FJogador = 0;
    std::vector<TPasso> FPilha;
    std::unordered_map<std::uint64_t, int> FPosicoes;
    // Pulls, each from one position, that led only to being shut in.
    std::unordered_set<std::uint64_t> FBecos;
    TInundacao FRegiao;
    TInundacao FRegiaoTeste;
};
