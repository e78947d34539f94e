#include "TDestinos.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

bool TDestinos::Por(TGrelha& AGrelha, TAleatorio& AAleatorio, int AQuantos, int AMaiorMancha) {
    // Room for the crates to leave the targets and for the keeper to walk round them.
    if (AGrelha.ContarLivres() < AQuantos * 2 + 4)
        return false;
    // Mostly store rooms of a few targets each: one for a small level, several for a large
    // one, since a single large patch on these boards wedges its inner crates in for good.
    // Now and then the targets are spread one by one.
    if (AQuantos >= 4 && AAleatorio.Chance(10)) {
        for (int K = 0; K < AQuantos; ++K)
            CrescerMancha(AGrelha, AAleatorio, 1);
    } else {
        const int Maior = AMaiorMancha > 0 ? AMaiorMancha : AAleatorio.Inteiro(4, 6);
        for (int Faltam = AQuantos; Faltam > 0;) {
            const int Mancha = Faltam <= Maior ? Faltam : AAleatorio.Inteiro(3, Maior);
            CrescerMancha(AGrelha, AAleatorio, Mancha);
            Faltam -= Mancha;
        }
    }
    return static_cast<int>(AGrelha.Destinos().size()) == AQuantos;
}

bool TDestinos::Puxavel(const TGrelha& AGrelha, int AQuadrado) {
    // The keeper beside the crate, and a square behind him to step back onto.
    for (int D = 0; D < 4; ++D)
        if (AGrelha.Livre(AQuadrado + AGrelha.Passo(D)) &&
            AGrelha.Livre(AQuadrado + 2 * AGrelha.Passo(D)))
            return true;
    return false;
}

int TDestinos::Abertura(const TGrelha& AGrelha, int AQuadrado) {
    int Total = 0;
    const int X = AGrelha.Coluna(AQuadrado);
    const int Y = AGrelha.Linha(AQuadrado);
    for (int DY = -2; DY <= 2; ++DY)
        for (int DX = -2; DX <= 2; ++DX) {
            const int QX = X + DX;
            const int QY = Y + DY;
            if ((DX != 0 || DY != 0) && std::abs(DX) + std::abs(DY) <= 2 && QX >= 0 && QY >= 0 &&
                QX < AGrelha.Largura() && QY < AGrelha.Altura())
                Total += AGrelha.Piso(AGrelha.Indice(QX, QY)) == pChao ? 1 : 0;
        }
    return Total;
}

void TDestinos::CrescerMancha(TGrelha& AGrelha, TAleatorio& AAleatorio, int AQuantos) {
    // The patch starts in the more open half of the floor: a store room wedged into a blind
    // corridor leaves its crates no way out.
    std::vector<std::pair<int, int>> Chao;
    for (int I = 0; I < AGrelha.Tamanho(); ++I)
        if (AGrelha.Piso(I) == pChao && Puxavel(AGrelha, I))
            Chao.emplace_back(-Abertura(AGrelha, I), I);
    if (Chao.empty())
        return;
    std::stable_sort(Chao.begin(), Chao.end());
    const int Metade = std::max(0, static_cast<int>(Chao.size() + 1) / 2 - 1);
    std::vector<int> Mancha{Chao[static_cast<std::size_t>(AAleatorio.Inteiro(0, Metade))].second};
    AGrelha.DefinirPiso(Mancha[0], pDestino);
    while (static_cast<int>(Mancha.size()) < AQuantos) {
        // The free floor beside the patch, scored by how many patch squares it touches and
        // by how much free floor lies round it.
        std::vector<int> Melhores;
        int MelhorPontos = -1;
        for (const int M : Mancha)
            for (int D = 0; D < 4; ++D) {
                const int Vizinho = M + AGrelha.Passo(D);
                if (AGrelha.Piso(Vizinho) != pChao || !Puxavel(AGrelha, Vizinho))
                    continue;
                int Toques = 0;
                for (int E = 0; E < 4; ++E)
                    Toques += AGrelha.Piso(Vizinho + AGrelha.Passo(E)) == pDestino ? 1 : 0;
                const int Pontos = 3 * Toques + Abertura(AGrelha, Vizinho);
                if (Pontos > MelhorPontos) {
                    MelhorPontos = Pontos;
                    Melhores.clear();
                }
                if (Pontos == MelhorPontos)
                    Melhores.push_back(Vizinho);
            }
        if (Melhores.empty())
            return;
        const int Escolhido = Melhores[static_cast<std::size_t>(
            AAleatorio.Inteiro(0, static_cast<int>(Melhores.size()) - 1))];
        AGrelha.DefinirPiso(Escolhido, pDestino);
        Mancha.push_back(Escolhido);
    }
}
