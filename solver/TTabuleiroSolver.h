// The fixed part of a level as the search sees it: walls, targets, dead squares
// and the push distances from every square to every target.
//
// The board is surrounded by one ring of walls, so that every square the search
// looks at has four neighbours and no bounds test is ever needed. Squares are
// numbered row by row over the padded board.
#pragma once

#include "TAlocadorGrande.h"
#include "TLimitesBusca.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

using TCasa = std::int32_t;

inline constexpr std::uint16_t DistanciaInfinita = 0xFFFF;
inline constexpr char LetrasEmpurrao[4] = {'U', 'D', 'L', 'R'};
inline constexpr char LetrasPasso[4] = {'u', 'd', 'l', 'r'};

class TTabuleiroSolver {
public:
    // Reads the level lines in the game's own way: a short line ends in walls, any
    // unknown character is floor, the last keeper character gives the start.
    void Ler(const std::vector<std::string>& ALinhas);
    // What the search needs besides: unused floor walled off, the push distances and
    // the dead squares. The caller's limits are looked at after every target's
    // distances; false when they stopped it, and the board is then not for a search.
    bool Preparar(TLimitesBusca* ALimites);
    void Carregar(const std::vector<std::string>& ALinhas) {
        Ler(ALinhas);
        Preparar(nullptr);
    }

    int Largura() const { return FLargura; }
    int Altura() const { return FAltura; }
    int NumCasas() const { return FLargura * FAltura; }
    TCasa Deslocamento(int ADirecao) const { return FDeslocamentos[ADirecao]; }
    const std::array<TCasa, 4>& Deslocamentos() const { return FDeslocamentos; }
    bool Parede(TCasa ACasa) const { return FParede[ACasa] != 0; }
    // The walls by square, for floods that keep their own loop tight.
    const std::uint8_t* Paredes() const { return FParede.data(); }
    bool Destino(TCasa ACasa) const { return FIndiceDestino[ACasa] >= 0; }
    // A crate on a dead square can never reach any target.
    bool Morta(TCasa ACasa) const { return FMorta[ACasa] != 0; }
    const std::vector<TCasa>& Destinos() const { return FDestinos; }
    const std::vector<TCasa>& CaixotesIniciais() const { return FCaixotesIniciais; }
    TCasa JogadorInicial() const { return FJogadorInicial; }
    // Keeper characters in the lines: a level to search has exactly one.
    int NumJogadores() const { return FNumJogadores; }
    // Fewest pushes that carry a lone crate from ACasa to target number ADestino,
    // with the keeper free to walk anywhere; DistanciaInfinita when it cannot.
    std::uint16_t Distancia(int ADestino, TCasa ACasa) const {
        return FDistancias[static_cast<std::size_t>(ADestino) * NumCasas() + ACasa];
    }
    // The fewest pushes from ACasa to the nearest target; DistanciaInfinita on a dead square.
    std::uint16_t DistanciaMinima(TCasa ACasa) const { return FDistanciaMinima[ACasa]; }
    // The fewest pushes that bring a lone crate from each square to the nearest of
    // the ANum squares AFontes, found by pulls from them. ADistancia has a place per
    // square, DistanciaInfinita wherever nothing is known yet; AFila ends holding the
    // squares reached, nearest first.
    void DistanciasPorPuxoes(const TCasa* AFontes, std::size_t ANum, std::uint16_t* ADistancia,
                             std::vector<TCasa>& AFila) const;
    // Column and row of a square in the level's own coordinates.
    int Coluna(TCasa ACasa) const { return ACasa % FLargura - 1; }
    int Linha(TCasa ACasa) const { return ACasa / FLargura - 1; }

private:
    void MurarSobras();
    bool CalcularDistancias(TLimitesBusca* ALimites);

    int FLargura = 0;
    int FAltura = 0;
    std::array<TCasa, 4> FDeslocamentos{};
    std::vector<std::uint8_t> FParede;
    std::vector<std::int16_t> FIndiceDestino;
    std::vector<std::uint8_t> FMorta;
    std::vector<TCasa> FDestinos;
    std::vector<TCasa> FCaixotesIniciais;
    TCasa FJogadorInicial = 0;
    int FNumJogadores = 0;
    TVectorGrande<std::uint16_t> FDistancias; // one row of squares per target
    std::vector<std::uint16_t> FDistanciaMinima;
};
