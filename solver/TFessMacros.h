// Macro moves: one crate carried from its square to any square it can reach by a
// run of pushes while the other crates stand still. A macro ends with the keeper
// in one region; the same square reached with the keeper in two different regions
// gives two macros, since the positions differ.
#pragma once

#include "TArticulacoes.h"
#include "TLimitesBusca.h"
#include "TTabuleiroSolver.h"

#include <cstdint>
#include <utility>
#include <vector>

struct TMacro {
    std::uint16_t Caixote;   // the crate's number in the sorted crates
    std::uint16_t Para;      // the square where it ends
    std::uint16_t Jogador;   // lowest square of the keeper's region afterwards
    std::uint16_t Empurroes; // fewest pushes that make it
    std::uint16_t Limite;    // lower bound of the position it leads to
    std::uint8_t Arrumados;  // targets filled in the planned order afterwards
    std::uint8_t Regioes;    // free regions of the board afterwards
    std::uint8_t Peso;       // 0 when an advisor recommends it, else 1
    std::uint8_t Primeira;   // direction of its first push
    std::uint8_t Ultima;     // direction of its last push, which says where the keeper ends
};

class TFessMacros {
public:
    // Each crate costs a pass over the whole board: ALimites, when given, is looked
    // at before every crate, and once they stop it the list of macros is cut short.
    explicit TFessMacros(const TTabuleiroSolver& ATabuleiro, TLimitesBusca* ALimites = nullptr);

    // Every macro of the position: AOcupada marks the crates (given back unchanged),
    // AVisita[Casa] == AMarca the keeper's region. When ARestritos is not null only
    // macros whose first push is in it, as (crate number, direction), are made. The
    // crate on AFora (a square that holds none, when every crate counts) is left out.
    // ARegioes, the free regions of the position, spares each crate a search of the
    // regions it cannot reach; -1 when unknown.
    void Gerar(std::vector<std::uint8_t>& AOcupada, const std::vector<std::uint32_t>& AVisita,
               std::uint32_t AMarca, const std::vector<TCasa>& ACaixotes,
               const std::vector<std::pair<int, int>>* ARestritos, TCasa AFora, int ARegioes,
               std::vector<TMacro>& AMacros);

    // The pushes of one macro, as (square left by the crate, direction), appended to
    // ASaida; false when no run of pushes gives it.
    bool Empurroes(std::vector<std::uint8_t>& AOcupada, const std::vector<std::uint32_t>& AVisita,
                   std::uint32_t AMarca, TCasa ACaixote, TCasa APara, std::uint16_t AJogador,
                   std::vector<std::pair<TCasa, int>>& ASaida);

private:
    // Breadth-first over (crate square, side of the last push) for the crate at
    // ACaixote; calls AVisitar(estado, menor casa da regiao) once per state, in order.
    // With AVigiar the limits may cut it short (never while a solution is written).
    // ABloqueada, when given, marks the walls and the crates in one table, for the
    // cut analysis of a region.
    template <class F>
    void Percorrer(std::vector<std::uint8_t>& AOcupada, const std::vector<std::uint32_t>& AVisita,
                   std::uint32_t AMarca, TCasa ACaixote, std::uint8_t APrimeiras, bool AVigiar,
                   int ARegioes, std::uint8_t* ABloqueada, F&& AVisitar);

    const TTabuleiroSolver& FTabuleiro;
    TLimitesBusca* FLimites;
    TArticulacoes FArticulacoes;
    std::vector<std::uint32_t> FEstadoMarca;
    std::vector<std::int32_t> FEstadoPai;
    std::vector<std::uint16_t> FEstadoEmpurroes;
    std::vector<std::uint32_t> FCoberto; // states whose region was already flooded
    std::uint32_t FMarcaEstado = 0;
    std::vector<std::int32_t> FFilaEstados;
    // Keeper regions already met at each square, so that a macro is made once.
    std::vector<std::uint32_t> FVistoMarca;
    std::vector<std::uint16_t> FVistoRegioes; // four per square
    std::vector<std::uint8_t> FVistoNum;
    std::vector<std::uint8_t> FBloqueada; // walls and crates, made by each Gerar
};
