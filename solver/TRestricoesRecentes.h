// The PI-corral pushes of the positions made lately, by the position's number, in
// a store where each number has one place. The feature-space search looks for a
// position's corral when it makes the position and again when it expands it, and
// most positions are expanded soon after they were made (classic-90 30 and 23,
// 200,000 positions: three quarters of them within 1,024 positions). The corral's
// pushes depend on the position alone, so the ones kept are the ones the second
// look would find.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class TRestricoesRecentes {
public:
    static constexpr std::size_t NumLugares = 4096;
    // Pushes a place holds; a corral with more is looked for again.
    static constexpr std::size_t MaxEmpurroes = 14;

    struct TLugar {
        std::uint32_t Numero = 0xFFFFFFFF; // of the position, none at first
        std::uint16_t Quantos = 0;
        // Crate number times four plus the direction.
        std::array<std::uint16_t, MaxEmpurroes> Empurroes{};
    };
    static constexpr std::size_t Bytes = NumLugares * sizeof(TLugar);

    // Until then it keeps nothing and finds nothing.
    void Activar() { FLugares.assign(NumLugares, TLugar{}); }

    // AEmpurroes: (crate number, direction) pairs.
    void Guardar(std::uint32_t ANumero, const std::vector<std::pair<int, int>>& AEmpurroes) {
        if (FLugares.empty() || AEmpurroes.size() > MaxEmpurroes)
            return;
        TLugar& Lugar = FLugares[ANumero % NumLugares];
        for (const auto& [Caixote, Direcao] : AEmpurroes)
            if (Caixote < 0 || Caixote >= 0x4000)
                return;
        Lugar.Numero = ANumero;
        Lugar.Quantos = static_cast<std::uint16_t>(AEmpurroes.size());
        for (std::size_t I = 0; I < AEmpurroes.size(); ++I)
            Lugar.Empurroes[I] =
                static_cast<std::uint16_t>(AEmpurroes[I].first * 4 + AEmpurroes[I].second);
    }

    // True, with the pushes in AEmpurroes, when the position's are kept.
    bool Procurar(std::uint32_t ANumero, std::vector<std::pair<int, int>>& AEmpurroes) const {
        if (FLugares.empty())
            return false;
        const TLugar& Lugar = FLugares[ANumero % NumLugares];
        if (Lugar.Numero != ANumero)
            return false;
        AEmpurroes.clear();
        for (std::size_t I = 0; I < Lugar.Quantos; ++I)
            AEmpurroes.emplace_back(Lugar.Empurroes[I] / 4, Lugar.Empurroes[I] % 4);
        return true;
    }

private:
    std::vector<TLugar> FLugares;
};
