// The fixed part of a level as the search sees it: walls, targets, dead squares
// and the push distances from every square to every target.
//
// The board is surrounded by one ring of walls, so that every square the search
// looks at has four neighbours and no bounds test is ever needed. Squares are
// numbered row by row over the padded board.
#pragma once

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
    void Carregar(const std::vector<std::string>& ALinhas);

    int Largura() const { return FLargura; }
    int Altura() const { return FAltura; }
    int NumCasas() const { return FLargura * FAltura; }
    TCasa Deslocamento(int ADirecao) const { return FDeslocamentos[ADirecao]; }
    bool Parede(TCasa ACasa) const { return FParede[ACasa] != 0; }
    bool Destino(TCasa ACasa) const { return FIndiceDestino[ACasa] >= 0; }
    // A crate on a dead square can never reach any target.
    bool Morta(TCasa ACasa) const { return FMorta[ACasa] != 0; }
    const std::vector<TCasa>& Destinos() const { return FDestinos; }
    const std::vector<TCasa>& CaixotesIniciais() const { return FCaixotesIniciais; }
    TCasa JogadorInicial() const { return FJogadorInicial; }
    // Fewest pushes that carry a lone crate from ACasa to target number ADestino,
    // with the keeper free to walk anywhere; DistanciaInfinita when it cannot.
    std::uint16_t Distancia(int ADestino, TCasa ACasa) const {
        return FDistancias[static_cast<std::size_t>(ADestino) * NumCasas() + ACasa];
    }
    // Column and row of a square in the level's own coordinates.
    int Coluna(TCasa ACasa) const { return ACasa % FLargura - 1; }
    int Linha(TCasa ACasa) const { return ACasa / FLargura - 1; }

private:
    void LerCasas(const std::vector<std::string>& ALinhas);
    void MurarSobras();
    void CalcularDistancias();
    void MarcarMortas();

    int FLargura = 0;
    int FAltura = 0;
    std::array<TCasa, 4> FDeslocamentos{};
    std::vector<std::uint8_t> FParede;
    std::vector<std::int16_t> FIndiceDestino;
    std::vector<std::uint8_t> FMorta;
    std::vector<TCasa> FDestinos;
    std::vector<TCasa> FCaixotesIniciais;
    TCasa FJogadorInicial = 0;
    std::vector<std::uint16_t> FDistancias;
};
