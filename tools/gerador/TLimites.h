/*
 * Holds limits only; TMontagem::Recortar pads a board below the minimum size with wall and refuses
 * one above the maximum, both limits being allowed sizes.
 */
#pragma once

// The bounds every level of the collection keeps.
struct TLimites {
    static constexpr int LarguraMinima = 6;
    static constexpr int LarguraMaxima = 24;
    static constexpr int AlturaMinima = 5;
    static constexpr int AlturaMaxima = 19;
    static constexpr int CaixotesMinimo = 2;
    static constexpr int CaixotesMaximo = 56;
    static constexpr int LetrasMinimo = 21;
    static constexpr int LetrasMaximo = 5000;
    static constexpr int EmpurroesPorCaixoteMinimo = 3;
};
