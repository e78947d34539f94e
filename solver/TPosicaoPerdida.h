// Proofs that a position is lost, from the cheap tests alone: a crate on a dead
// square, a group of frozen crates with one of them off its target, and a corral
// that can no longer be filled (its barrier can never move while it still needs a
// push, or a small bounded search on the barrier and its neighbours runs out). Every test
// is sound: a position called lost has no solution. Many lost positions pass
// unnoticed, which is the price of answering in microseconds; a false alarm never
// happens.
#pragma once

#include "TCongelamento.h"
#include "TImpasseCurral.h"
#include "TPontoNivel.h"
#include "TTabuleiroSolver.h"

#include <cstdint>
#include <string>
#include <vector>

class TPosicaoPerdida {
public:
    // The walls and targets of a level, from the lines of any position of it.
    explicit TPosicaoPerdida(const std::vector<std::string>& ALinhas);

    // The crates whose places prove the position lost, in reading order; empty when
    // no test proves it. ALinhas is a position of the same level: only its crates
    // and its keeper are read.
    std::vector<TPontoNivel> Provar(const std::vector<std::string>& ALinhas);

    // The small searches cost far more than the rest: at most this many for one position,
    // each of at most this many positions, on barriers of at most this many crates. Measured
    // over the pushes of the stored solutions, this keeps nearly every push far below a
    // millisecond (kaxo-bench-extras aviso).
    static constexpr std::size_t MaxBuscas = 4;
    static constexpr std::size_t OrcamentoBusca = 100;
    static constexpr std::size_t MaxBarreiraBusca = 8;

private:
    void LerPosicao(const std::vector<std::string>& ALinhas);
    void ProvarCaixotes(std::vector<TCasa>& AProva);
    void ProvarCurrais(std::vector<TCasa>& AProva);
    void BuscarCurrais(std::vector<TCasa>& AProva);
    void InundarJogador();
    void InundarCurral(TCasa ADe);
    bool BarreiraPresa() const;
    bool PrecisaEmpurrao() const;

    TTabuleiroSolver FTabuleiro;
    TCongelamento FCongelamento;
    TImpasseCurral FImpasse;
    std::vector<TCasa> FCaixotes;
    std::vector<std::uint8_t> FOcupada;
    TCasa FJogador = 0;
    // Squares marked with the current mark: the keeper's region, and the corral
    // being examined with its barrier crates.
    std::vector<std::uint32_t> FRegiao;
    std::vector<std::uint32_t> FArea;
    std::vector<std::uint32_t> FBarreira;
    std::uint32_t FMarcaRegiao = 0;
    std::uint32_t FMarcaArea = 0;
    std::vector<TCasa> FFila;
    std::vector<TCasa> FCaixotesBarreira;
    // The corrals left for the small search: their mark in FArea and their barrier's place
    // in FBarreirasPorBuscar.
    struct TCurralPorBuscar {
        std::uint32_t Marca;
        std::size_t Inicio;
        std::size_t Tamanho;
    };
    std::vector<TCurralPorBuscar> FPorBuscar;
    std::vector<TCasa> FBarreirasPorBuscar;
};
