#include "TCortesRegiao.h"

#include <algorithm>
#include <limits>

namespace {
constexpr int Nenhum = std::numeric_limits<int>::max();
}

void TCortesRegiao::Construir(const TGrelha& AGrelha, const std::vector<std::uint8_t>& AOcupado) {
    FGrelha = &AGrelha;
    const auto N = static_cast<std::size_t>(AGrelha.Tamanho());
    if (FOrdem.size() != N) {
        FBaixo.assign(N, 0);
        FTamanho.assign(N, 0);
        FMenor.assign(N, 0);
        FPai.assign(N, -1);
        FInicioRegiao.assign(N, 0);
        FFimRegiao.assign(N, 0);
        FMenorAte.assign(N + 2, Nenhum);
        FMenorDesde.assign(N + 2, Nenhum);
        FQuadradoDe.assign(N + 2, 0);
        FPilha.reserve(N);
    }
    FOrdem.assign(N, 0);
    const auto Aberto = [&](int AQuadrado) {
        return AGrelha.Livre(AQuadrado) && !AOcupado[static_cast<std::size_t>(AQuadrado)];
    };
    std::uint32_t Contador = 0;
    for (int Raiz = 0; Raiz < AGrelha.Tamanho(); ++Raiz) {
        const auto R = static_cast<std::size_t>(Raiz);
        if (!Aberto(Raiz) || FOrdem[R] != 0)
            continue;
        const std::uint32_t Inicio = Contador + 1;
        FPilha.clear();
        FPilha.emplace_back(Raiz, 0);
        FOrdem[R] = FBaixo[R] = ++Contador;
        FQuadradoDe[Contador] = Raiz;
        FPai[R] = -1;
        FTamanho[R] = 1;
        FMenor[R] = Raiz;
        while (!FPilha.empty()) {
            auto& [Quadrado, Direcao] = FPilha.back();
            const auto Q = static_cast<std::size_t>(Quadrado);
            if (Direcao < 4) {
                const int Vizinho = Quadrado + AGrelha.Passo(Direcao++);
                const auto V = static_cast<std::size_t>(Vizinho);
                if (!Aberto(Vizinho))
                    continue;
                if (FOrdem[V] == 0) {
                    FOrdem[V] = FBaixo[V] = ++Contador;
                    FQuadradoDe[Contador] = Vizinho;
                    FPai[V] = Quadrado;
                    FTamanho[V] = 1;
                    FMenor[V] = Vizinho;
                    FPilha.emplace_back(Vizinho, 0);
                } else if (Vizinho != FPai[Q]) {
                    FBaixo[Q] = std::min(FBaixo[Q], FOrdem[V]);
                }
                continue;
            }
            const int Acabado = Quadrado;
            FPilha.pop_back();
            const int Pai = FPai[static_cast<std::size_t>(Acabado)];
            if (Pai >= 0) {
                const auto P = static_cast<std::size_t>(Pai);
                const auto A = static_cast<std::size_t>(Acabado);
                FBaixo[P] = std::min(FBaixo[P], FBaixo[A]);
                FTamanho[P] += FTamanho[A];
                FMenor[P] = std::min(FMenor[P], FMenor[A]);
            }
        }
        const std::uint32_t Fim = Contador;
        for (std::uint32_t I = Inicio; I <= Fim; ++I) {
            const auto Q = static_cast<std::size_t>(FQuadradoDe[I]);
            FInicioRegiao[Q] = Inicio;
            FFimRegiao[Q] = Fim;
            FMenorAte[I] = std::min(I == Inicio ? Nenhum : FMenorAte[I - 1], FQuadradoDe[I]);
        }
        for (std::uint32_t I = Fim; I >= Inicio; --I)
            FMenorDesde[I] = std::min(I == Fim ? Nenhum : FMenorDesde[I + 1], FQuadradoDe[I]);
    }
}

int TCortesRegiao::Peca(int AS, int AX) const {
    const auto S = static_cast<std::size_t>(AS);
    const std::uint32_t OrdemX = FOrdem[static_cast<std::size_t>(AX)];
    if (OrdemX > FOrdem[S] && OrdemX < FOrdem[S] + FTamanho[S]) {
        for (int D = 0; D < 4; ++D) {
            const int Filho = AS + FGrelha->Passo(D);
            const auto F = static_cast<std::size_t>(Filho);
            if (FOrdem[F] == 0 || FPai[F] != AS || FOrdem[F] <= FOrdem[S])
                continue;
            if (OrdemX >= FOrdem[F] && OrdemX < FOrdem[F] + FTamanho[F]) {
                if (FBaixo[F] >= FOrdem[S])
                    return FMenor[F];
                break;
            }
        }
    }
    return Resto(AS);
}

// The lowest square of what stays joined to the region's root side when AS is filled: all
// of the region but AS and the subtrees it cuts off.
int TCortesRegiao::Resto(int AS) const {
    const auto S = static_cast<std::size_t>(AS);
    const std::uint32_t Ordem = FOrdem[S];
    const std::uint32_t Depois = Ordem + FTamanho[S];
    int Menor = Nenhum;
    if (Ordem > FInicioRegiao[S])
        Menor = FMenorAte[Ordem - 1];
    if (Depois <= FFimRegiao[S])
        Menor = std::min(Menor, FMenorDesde[Depois]);
    for (int D = 0; D < 4; ++D) {
        const int Filho = AS + FGrelha->Passo(D);
        const auto F = static_cast<std::size_t>(Filho);
        if (FOrdem[F] != 0 && FPai[F] == AS && FOrdem[F] > Ordem && FBaixo[F] < Ordem)
            Menor = std::min(Menor, FMenor[F]);
    }
    return Menor;
}

int TCortesRegiao::RegiaoDepoisDePuxar(int ACaixote, int AOnde, int AAtras) const {
    // With AOnde filled, the keeper has the piece of AAtras. The square the crate left joins
    // it when one of its other neighbours lies in that piece, and with it every piece and
    // every closed region that touches that square.
    const int Atras = Peca(AOnde, AAtras);
    bool Junta = false;
    int Menor = std::min(Atras, ACaixote);
    for (int D = 0; D < 4; ++D) {
        const int Vizinho = ACaixote + FGrelha->Passo(D);
        if (Vizinho == AOnde || !Livre(Vizinho))
            continue;
        if (MesmaRegiao(Vizinho, AOnde)) {
            const int P = Peca(AOnde, Vizinho);
            Junta = Junta || P == Atras;
            Menor = std::min(Menor, P);
        } else {
            Menor = std::min(Menor, MenorDaRegiao(Vizinho));
        }
    }
    return Junta ? Menor : Atras;
}
