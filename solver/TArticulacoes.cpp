/*
 * Numbers the free squares by depth-first search, so that every subtree is an unbroken run of
 * numbers, and answers from those runs what filling one square does. Construir has to run first,
 * and again when the occupied squares change, since the queries only read its tables. RegioesSem
 * and Peca look at the search children around the square and leave the remainder to Resto, which
 * combines stored minima, so no query floods the board.
 */
#include "TArticulacoes.h"

#include <algorithm>
#include <limits>

namespace {
// The largest TCasa is neutral in std::min; coming out of Resto it means that nothing is left on
// the root's side.
constexpr TCasa CasaNenhuma = std::numeric_limits<TCasa>::max();
}

TArticulacoes::TArticulacoes(const TTabuleiroSolver& ATabuleiro) : FTabuleiro(ATabuleiro) {
    const auto N = static_cast<std::size_t>(ATabuleiro.NumCasas());
    FOrdem.assign(N, 0);
    FBaixo.assign(N, 0);
    FTamanho.assign(N, 0);
    FMenor.assign(N, 0);
    FPai.assign(N, -1);
    FInicioRegiao.assign(N, 0);
    FFimRegiao.assign(N, 0);
    FMenorAte.assign(N + 2, CasaNenhuma);
    FMenorDesde.assign(N + 2, CasaNenhuma);
    FCasaDe.assign(N + 2, 0);
    FPilha.reserve(N);
}

void TArticulacoes::Construir(const std::vector<std::uint8_t>& AOcupada) {
    // Only the numbers are reset. The other tables may hold values from an earlier call, so they
    // count only where FOrdem is not 0.
    std::fill(FOrdem.begin(), FOrdem.end(), 0);
    FRegioes = 0;
    std::uint32_t Contador = 0;
    for (TCasa Raiz = 0; Raiz < FTabuleiro.NumCasas(); ++Raiz) {
        if (FTabuleiro.Parede(Raiz) || AOcupada[Raiz] || FOrdem[Raiz] != 0)
            continue;
        ++FRegioes;
        const std::uint32_t Inicio = Contador + 1;
        FPilha.clear();
        FPilha.emplace_back(Raiz, 0);
        FOrdem[Raiz] = FBaixo[Raiz] = ++Contador;
        FCasaDe[Contador] = Raiz;
        FPai[Raiz] = -1;
        FTamanho[Raiz] = 1;
        FMenor[Raiz] = Raiz;
        while (!FPilha.empty()) {
            auto& [Casa, Direcao] = FPilha.back();
            if (Direcao < 4) {
                // The direction advances inside the stack entry, so the square resumes with its
                // next neighbour once a child is finished.
                const TCasa Vizinha = Casa + FTabuleiro.Deslocamento(Direcao++);
                if (FTabuleiro.Parede(Vizinha) || AOcupada[Vizinha])
                    continue;
                if (FOrdem[Vizinha] == 0) {
                    FOrdem[Vizinha] = FBaixo[Vizinha] = ++Contador;
                    FCasaDe[Contador] = Vizinha;
                    FPai[Vizinha] = Casa;
                    FTamanho[Vizinha] = 1;
                    FMenor[Vizinha] = Vizinha;
                    FPilha.emplace_back(Vizinha, 0);
                } else if (Vizinha != FPai[Casa]) {
                    FBaixo[Casa] = std::min(FBaixo[Casa], FOrdem[Vizinha]);
                }
                continue;
            }
            // Copied first, because Casa refers to the entry that pop_back destroys.
            const TCasa Acabada = Casa;
            FPilha.pop_back();
            const TCasa Pai = FPai[Acabada];
            if (Pai >= 0) {
                FBaixo[Pai] = std::min(FBaixo[Pai], FBaixo[Acabada]);
                FTamanho[Pai] += FTamanho[Acabada];
                FMenor[Pai] = std::min(FMenor[Pai], FMenor[Acabada]);
            }
        }
        const std::uint32_t Fim = Contador;
        for (std::uint32_t I = Inicio; I <= Fim; ++I) {
            FInicioRegiao[FCasaDe[I]] = Inicio;
            FFimRegiao[FCasaDe[I]] = Fim;
            FMenorAte[I] = std::min(I == Inicio ? CasaNenhuma : FMenorAte[I - 1], FCasaDe[I]);
        }
        for (std::uint32_t I = Fim; I >= Inicio; --I)
            FMenorDesde[I] = std::min(I == Fim ? CasaNenhuma : FMenorDesde[I + 1], FCasaDe[I]);
    }
}

int TArticulacoes::RegioesSem(TCasa AS) const {
    int Pecas = 0;
    for (int D = 0; D < 4; ++D) {
        const TCasa Filho = AS + FTabuleiro.Deslocamento(D);
        if (FOrdem[Filho] != 0 && FPai[Filho] == AS && FOrdem[Filho] > FOrdem[AS] &&
            FBaixo[Filho] >= FOrdem[AS])
            ++Pecas;
    }
    if (Resto(AS) != CasaNenhuma)
        ++Pecas;
    // The pieces replace the region of AS: filling the middle of a lone three-square corridor
    // gives 1 - 1 + 2 = 2, filling a lone single square gives 0.
    return FRegioes - 1 + Pecas;
}

TCasa TArticulacoes::Peca(TCasa AS, TCasa AX) const {
    const std::uint32_t OrdemX = FOrdem[AX];
    if (OrdemX > FOrdem[AS] && OrdemX < FOrdem[AS] + FTamanho[AS]) {
        for (int D = 0; D < 4; ++D) {
            const TCasa Filho = AS + FTabuleiro.Deslocamento(D);
            if (FOrdem[Filho] == 0 || FPai[Filho] != AS || FOrdem[Filho] <= FOrdem[AS])
                continue;
            if (OrdemX >= FOrdem[Filho] && OrdemX < FOrdem[Filho] + FTamanho[Filho]) {
                // A child with a back edge above AS is not cut off, so AX then belongs to the
                // rest.
                if (FBaixo[Filho] >= FOrdem[AS])
                    return FMenor[Filho];
                break;
            }
        }
    }
    return Resto(AS);
}

// The lowest square of what stays joined to the region's root side when AS is
// filled: all of the region but AS and the subtrees it cuts off.
TCasa TArticulacoes::Resto(TCasa AS) const {
    const std::uint32_t Ordem = FOrdem[AS];
    // First number past the subtree: with Ordem 3 and four squares, the subtree is 3 to 6 and the
    // outside resumes at 7.
    const std::uint32_t Depois = Ordem + FTamanho[AS];
    TCasa Menor = CasaNenhuma;
    if (Ordem > FInicioRegiao[AS])
        Menor = FMenorAte[Ordem - 1];
    if (Depois <= FFimRegiao[AS])
        Menor = std::min(Menor, FMenorDesde[Depois]);
    for (int D = 0; D < 4; ++D) {
        const TCasa Filho = AS + FTabuleiro.Deslocamento(D);
        if (FOrdem[Filho] != 0 && FPai[Filho] == AS && FOrdem[Filho] > Ordem &&
            FBaixo[Filho] < Ordem)
            Menor = std::min(Menor, FMenor[Filho]);
    }
    return Menor;
}
