#pragma once

// The fixed squares of a level while it is made: wall, floor or target, row by row.
// Every grid keeps a wall all round, so a step from a floor square never leaves it.

#include <cstdint>
#include <vector>

enum TPiso : std::uint8_t { pParede, pChao, pDestino };

// Directions in the order of the history letters "U", "D", "L", "R"; the opposite of D is D ^ 1.
inline constexpr char LetrasGrelha[5] = "UDLR";
inline constexpr int Oposta(int ADirecao) {
    return ADirecao ^ 1;
}

class TGrelha {
public:
    TGrelha() = default;
    TGrelha(int ALargura, int AAltura);

    int Largura() const { return FLargura; }
    int Altura() const { return FAltura; }
    int Tamanho() const { return FLargura * FAltura; }
    int Indice(int X, int Y) const { return Y * FLargura + X; }
    int Coluna(int AIndice) const { return AIndice % FLargura; }
    int Linha(int AIndice) const { return AIndice / FLargura; }
    // The step to the next square in a direction, in the order of LetrasGrelha.
    int Passo(int ADirecao) const {
        return ADirecao == 0 ? -FLargura : ADirecao == 1 ? FLargura : ADirecao == 2 ? -1 : 1;
    }

    TPiso Piso(int AIndice) const { return FPisos[AIndice]; }
    void DefinirPiso(int AIndice, TPiso APiso) { FPisos[AIndice] = APiso; }
    bool Livre(int AIndice) const { return FPisos[AIndice] != pParede; }
    bool NaBorda(int AIndice) const;
    int VizinhosLivres(int AIndice) const;
    int ContarLivres() const;
    std::vector<int> Destinos() const;

private:
    int FLargura = 0;
    int FAltura = 0;
    std::vector<TPiso> FPisos;
};
