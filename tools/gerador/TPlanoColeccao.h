#pragma once

// The shape of the collection from level 2 on: stretches of level numbers, each with its
// crate counts, its board sizes and the solver effort its levels should need, rising from
// the first level of the stretch to its last. Small teaching levels come first; size, crates
// and effort rise with the level number.

#include <cstdint>
#include <string>
#include <vector>

struct TTrecho {
    int FUltimo = 0; // the last level number of the stretch; it starts after the one before
    int FCaixotesMinimo = 2;
    int FCaixotesMaximo = 2;
    double FEsforcoInicial = 1; // the effort aimed at for the stretch's first level
    double FEsforcoFinal = 1;   // and for its last
    double FEsforcoMinimo = 0;  // no level of the stretch may need less
    // The hardest stretches search further than the run's settings say; zero keeps those.
    std::uint64_t FOrcamento = 0; // nodes of the feature-space search, for a candidate and for
                                  // the measure of the finished level
    int FInicios = 0;             // starts of each board sent to the solver
    int FTabuleirosMaximos = 0;   // boards looked at, at most, before the floor gives way
    // The backward search: positions stored, and carried from layer to layer. A deeper search
    // pulls the crates further apart; its starts are then taken from several depths, since
    // the deepest are often past what the solver can solve.
    int FNosPuxadas = 0;
    int FLarguraPuxadas = 0;
    double FChaoPorCaixote = 0; // floor squares per crate on its boards
    // Every target in one store room, rather than in patches of four to six: the crates then
    // start far from home, and the order they go in matters.
    bool FUmArmazem = false;
};

struct TPedidoLugar {
    int FLugar = 0;
    int FTrecho = 0;
    TTrecho FRegras;
    double FEsforcoAlvo = 1;
};

class TPlanoColeccao {
public:
    static const std::vector<TTrecho>& Trechos();
    static int PrimeiroDoTrecho(int ATrecho);
    // For level numbers 2 to the last of the last stretch.
    static TPedidoLugar Pedido(int ALugar);
    static int UltimoLugar() { return Trechos().back().FUltimo; }
    // A rough cost of making a place, for the estimate of the time left.
    static double Peso(int ALugar);
    // The table as text, for the record of the settings: one line per stretch, so that a
    // folder can tell which of its places a change of the plan touches.
    static std::string Descricao();
    static std::string DescricaoTrecho(int APrimeiro, const TTrecho& ATrecho);
};
