// Push distances of a lone crate that know where the keeper stands. With walls
// only, a crate on a square S cuts the floor around it into up to four pieces; the
// keeper can push it only from a side in its own piece, and after a push it stands
// on the square the crate left. So the fewest pushes from S to a target depend on
// S and the keeper's piece: a crate in a corridor with the keeper on the wrong
// side may need a long way round, or be lost, which the distances that let the
// keeper walk anywhere miss.
//
// Still a lower bound for every crate of a real position: the other crates only
// take squares away from the keeper's walks, and the keeper reaches the side of
// its first push through its own piece. One push of a crate moves it to the next
// state of its own table, and leaves every other crate's piece as it was (the
// keeper got to the push through that piece, and stands next to where it was), so
// the assignment over these distances stays consistent.
//
// A crate's state is a code, 5 per square: the piece of the keeper (0 to 3), or 4
// when the keeper cannot reach the crate at all and it never moves.
#pragma once

#include "TAlocadorGrande.h"
#include "TArticulacoes.h"
#include "TLimitesBusca.h"
#include "TTabuleiroSolver.h"

#include <cstdint>
#include <vector>

class TDistanciasLados {
public:
    // ALimites, when given, is looked at before every target's distances, five
    // times the board's own; a table they cut short is not to be used (Cortada).
    explicit TDistanciasLados(const TTabuleiroSolver& ATabuleiro,
                              TLimitesBusca* ALimites = nullptr);
    bool Cortada() const { return FCortada; }

    static constexpr int CodigosPorCasa = 5;
    int NumCodigos() const { return CodigosPorCasa * FTabuleiro.NumCasas(); }
    const std::uint16_t* Tabela() const { return FDistancias.data(); }
    // The fewest pushes from each state to the nearest target.
    const std::uint16_t* Minimas() const { return FMinimas.data(); }
    std::uint16_t Distancia(int ADestino, int ACodigo) const {
        return FDistancias[static_cast<std::size_t>(ADestino) * NumCodigos() + ACodigo];
    }

    // The state of a crate on ACasa with the keeper on AJogador.
    int Codigo(TCasa ACasa, TCasa AJogador) const;
    // The state of a crate just pushed onto ACasa in direction ADirecao: the keeper
    // stands on the square behind it.
    int CodigoEmpurrado(TCasa ACasa, int ADirecao) const {
        return CodigosPorCasa * ACasa + FPecaLado[4 * ACasa + (ADirecao ^ 1)];
    }

    // Bytes the table takes for a board, to see whether it fits a bound first.
    static std::size_t Bytes(const TTabuleiroSolver& ATabuleiro);

private:
    void MarcarPecas();
    void CalcularDistancias(TLimitesBusca* ALimites);

    const TTabuleiroSolver& FTabuleiro;
    TArticulacoes FArticulacoes;            // of the floor with walls only
    std::vector<std::uint32_t> FComponente; // which walls-only region, from 1; 0 on walls
    std::vector<std::uint8_t> FPecaLado;    // 4 per square: the piece of that side
    std::vector<TCasa> FMenorPeca;          // 4 per square: each piece's lowest square
    std::vector<std::uint8_t> FNumPecas;
    TVectorGrande<std::uint16_t> FDistancias; // one row of codes per target
    std::vector<std::uint16_t> FMinimas;
    bool FCortada = false;
};

// The crates as the assignment reads them: their states when ALados is given, their
// squares when the search uses the board's own distances.
void CodificarCaixotes(const TDistanciasLados* ALados, const std::vector<TCasa>& ACaixotes,
                       TCasa AJogador, std::vector<TCasa>& ACodigos);
inline TCasa CodigoEmpurrado(const TDistanciasLados* ALados, TCasa APara, int ADirecao) {
    return ALados != nullptr ? ALados->CodigoEmpurrado(APara, ADirecao) : APara;
}
