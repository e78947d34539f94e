/*
 * Digs floor out of a solid block of wall, then marks some of that floor as targets. A new room
 * either joins the floor already there or is linked to it by a corridor, so the floor stays one
 * connected piece, and the pillar and dead-end steps that follow keep it so. Targets must go down
 * last, on the finished grid, since digging or walling would overwrite them. The choices are drawn
 * from the one random source passed along, so adding or reordering a draw changes the maps a seed
 * gives.
 */
#include "TGeradorMapa.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

// Two extra columns and rows hold the outer wall. The loop stops after 200 rooms, so a cramped
// interior can end below FChaoAlvo, and the pillars and filled dead ends then take away more.
TGrelha TGeradorMapa::Criar(TAleatorio& AAleatorio, const TParametrosMapa& AParametros) {
    TGrelha Grelha(AParametros.FLarguraInterior + 2, AParametros.FAlturaInterior + 2);
    for (int Tentativa = 0; Tentativa < 200 && Grelha.ContarLivres() < AParametros.FChaoAlvo;
         ++Tentativa)
        EscavarSala(Grelha, AAleatorio, AParametros);
    PorPilares(Grelha, AAleatorio);
    TaparBecos(Grelha, AAleatorio.Inteiro(1, 3));
    return Grelha;
}

void TGeradorMapa::EscavarSala(TGrelha& AGrelha, TAleatorio& AAleatorio,
                               const TParametrosMapa& AP) {
    const int Largura = AAleatorio.Inteiro(2, std::min(AP.FSalaMaxima, AP.FLarguraInterior));
    const int Altura = AAleatorio.Inteiro(2, std::min(AP.FSalaMaxima - 1, AP.FAlturaInterior));
    // With an interior 9 wide and a room 4 wide, X0 runs from 1 to 6, so the last column dug is at
    // most 9 and the wall in column 10 stays.
    const int X0 = AAleatorio.Inteiro(1, AP.FLarguraInterior - Largura + 1);
    const int Y0 = AAleatorio.Inteiro(1, AP.FAlturaInterior - Altura + 1);
    // Read before the digging below, as is the touching test: afterwards the room's own floor
    // would count.
    const bool Primeira = AGrelha.ContarLivres() == 0;
    // A room that overlaps or touches the floor already dug needs no corridor.
    bool Toca = false;
    for (int Y = Y0 - 1; Y <= Y0 + Altura; ++Y)
        for (int X = X0 - 1; X <= X0 + Largura; ++X) {
            // The ring around the room is scanned too, but its corners meet the room only
            // diagonally, which is no way through.
            const bool Canto =
                (Y == Y0 - 1 || Y == Y0 + Altura) && (X == X0 - 1 || X == X0 + Largura);
            if (!Canto && AGrelha.Livre(AGrelha.Indice(X, Y)))
                Toca = true;
        }
    for (int Y = Y0; Y < Y0 + Altura; ++Y)
        for (int X = X0; X < X0 + Largura; ++X)
            AGrelha.DefinirPiso(AGrelha.Indice(X, Y), pChao);
    if (Primeira || Toca)
        return;
    const int De = AGrelha.Indice(AAleatorio.Inteiro(X0, X0 + Largura - 1),
                                  AAleatorio.Inteiro(Y0, Y0 + Altura - 1));
    // The corridor runs to the nearest floor outside this room.
    int Melhor = -1;
    int MelhorDistancia = 1 << 30;
    for (int I = 0; I < AGrelha.Tamanho(); ++I) {
        const int X = AGrelha.Coluna(I);
        const int Y = AGrelha.Linha(I);
        const bool NaSala = X >= X0 && X < X0 + Largura && Y >= Y0 && Y < Y0 + Altura;
        if (NaSala || !AGrelha.Livre(I))
            continue;
        const int Distancia = std::abs(X - AGrelha.Coluna(De)) + std::abs(Y - AGrelha.Linha(De));
        // Among equally near squares the lowest index wins.
        if (Distancia < MelhorDistancia) {
            MelhorDistancia = Distancia;
            Melhor = I;
        }
    }
    if (Melhor >= 0)
        EscavarCorredor(AGrelha, AAleatorio, De, Melhor, AAleatorio.Chance(AP.FCorredorLargo));
}

void TGeradorMapa::EscavarCorredor(TGrelha& AGrelha, TAleatorio& AAleatorio, int ADe, int APara,
                                   bool ALargo) {
    int X = AGrelha.Coluna(ADe);
    int Y = AGrelha.Linha(ADe);
    const int XF = AGrelha.Coluna(APara);
    const int YF = AGrelha.Linha(APara);
    const bool PrimeiroNaHorizontal = AAleatorio.Chance(50);
    for (int Perna = 0; Perna < 2; ++Perna) {
        // One leg per axis, in the order drawn above, which gives a straight or L-shaped way. Each
        // step moves before it digs, since the start is floor already.
        const bool Horizontal = (Perna == 0) == PrimeiroNaHorizontal;
        while (Horizontal ? X != XF : Y != YF) {
            if (Horizontal)
                X += XF > X ? 1 : -1;
            else
                Y += YF > Y ? 1 : -1;
            AGrelha.DefinirPiso(AGrelha.Indice(X, Y), pChao);
            // A wide corridor has a second lane beside the first, inside the outer wall.
            const int XL = Horizontal ? X : X + 1;
            const int YL = Horizontal ? Y + 1 : Y;
            if (ALargo && XL < AGrelha.Largura() - 1 && YL < AGrelha.Altura() - 1)
                AGrelha.DefinirPiso(AGrelha.Indice(XL, YL), pChao);
        }
    }
}

void TGeradorMapa::PorPilares(TGrelha& AGrelha, TAleatorio& AAleatorio) {
    // A pillar stands only where all eight neighbours are floor, so it never cuts a way.
    for (int I = 0; I < AGrelha.Tamanho(); ++I) {
        // Border squares are left out first, so that the eight neighbours read below are inside
        // the array.
        if (!AGrelha.Livre(I) || AGrelha.NaBorda(I))
            continue;
        bool Aberto = true;
        for (int DY = -1; DY <= 1; ++DY)
            for (int DX = -1; DX <= 1; ++DX)
                Aberto = Aberto && AGrelha.Livre(I + DY * AGrelha.Largura() + DX);
        // A new pillar is wall for the squares tested after it, so no two pillars touch, even at a
        // corner.
        if (Aberto && AAleatorio.Chance(22))
            AGrelha.DefinirPiso(I, pParede);
    }
}

void TGeradorMapa::TaparBecos(TGrelha& AGrelha, int APassagens) {
    for (int Passagem = 0; Passagem < APassagens; ++Passagem) {
        // Dead ends are gathered first and filled afterwards, so a pass shortens each by one
        // square: a blind corridor of 5 keeps 3 after two passes. Filling during the scan could
        // eat a whole corridor at once.
        std::vector<int> Becos;
        for (int I = 0; I < AGrelha.Tamanho(); ++I)
            if (AGrelha.Livre(I) && AGrelha.VizinhosLivres(I) <= 1)
                Becos.push_back(I);
        for (int I : Becos)
            AGrelha.DefinirPiso(I, pParede);
    }
}

// Adds up to ATamanho connected squares, taking random entries from a frontier that starts at one
// random square of AChao, which must not be empty. If an earlier blob already holds that square,
// the frontier runs dry and nothing is added.
void TGeradorMapa::CrescerBloco(const TGrelha& AGrelha, TAleatorio& AAleatorio,
                                const std::vector<int>& AChao, int ATamanho,
                                std::vector<int>& AEscolhidos) {
    std::vector<int> Fronteira{
        AChao[static_cast<std::size_t>(AAleatorio.Inteiro(0, static_cast<int>(AChao.size()) - 1))]};
    for (int Postos = 0; Postos < ATamanho && !Fronteira.empty();) {
        const auto Pos =
            static_cast<std::size_t>(AAleatorio.Inteiro(0, static_cast<int>(Fronteira.size()) - 1));
        const int Celula = Fronteira[Pos];
        Fronteira.erase(Fronteira.begin() + static_cast<std::ptrdiff_t>(Pos));
        // A square can enter the frontier from several neighbours; repeats are dropped without
        // counting towards the size.
        if (std::find(AEscolhidos.begin(), AEscolhidos.end(), Celula) != AEscolhidos.end())
            continue;
        AEscolhidos.push_back(Celula);
        ++Postos;
        for (int D = 0; D < 4; ++D) {
            const int Vizinho = Celula + AGrelha.Passo(D);
            if (AGrelha.Livre(Vizinho))
                Fronteira.push_back(Vizinho);
        }
    }
}

bool TGeradorMapa::PorDestinos(TGrelha& AGrelha, TAleatorio& AAleatorio, int AQuantos) {
    std::vector<int> Chao;
    for (int I = 0; I < AGrelha.Tamanho(); ++I)
        if (AGrelha.Livre(I))
            Chao.push_back(I);
    // Four targets need at least 11 floor squares. The margin also guarantees that the last loop
    // below finds enough unused squares to end.
    if (static_cast<int>(Chao.size()) < AQuantos * 2 + 3)
        return false;
    std::vector<int> Escolhidos;
    if (AAleatorio.Chance(55)) {
        // Store rooms: the targets grow in blobs of a few squares each from random squares.
        for (int Blocos = 0; Blocos < 40 && static_cast<int>(Escolhidos.size()) < AQuantos;
             ++Blocos) {
            const int Tamanho =
                std::min(AQuantos - static_cast<int>(Escolhidos.size()), AAleatorio.Inteiro(3, 9));
            CrescerBloco(AGrelha, AAleatorio, Chao, Tamanho, Escolhidos);
        }
    }
    // Places every target singly when no blobs were drawn, and otherwise fills whatever 40 blobs
    // left short.
    while (static_cast<int>(Escolhidos.size()) < AQuantos) {
        const int Celula = Chao[static_cast<std::size_t>(
            AAleatorio.Inteiro(0, static_cast<int>(Chao.size()) - 1))];
        if (std::find(Escolhidos.begin(), Escolhidos.end(), Celula) == Escolhidos.end())
            Escolhidos.push_back(Celula);
    }
    for (int Celula : Escolhidos)
        AGrelha.DefinirPiso(Celula, pDestino);
    return true;
}
