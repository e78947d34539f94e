// The positions a small search has seen, as indices into its own store of positions
// (each a run of AComprimento squares). A search of a few hundred positions starts
// thousands of times per second: the table is never cleared, each slot carrying the
// number of the search that filled it, and it holds no key of its own, so filing a
// position allocates nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class TConjuntoPosicoes {
public:
    // Forgets every position: a new search, of positions of AComprimento squares.
    void Comecar(std::size_t AComprimento) {
        FComprimento = AComprimento;
        FQuantas = 0;
        if (++FSelo == 0) {
            std::fill(FSelos.begin(), FSelos.end(), 0);
            FSelo = 1;
        }
    }

    // Files the position that starts at AInicio of AStore; false when it was there.
    bool Inserir(const std::vector<std::uint16_t>& AStore, std::size_t AInicio) {
        if ((FQuantas + 1) * 2 > FSelos.size())
            Crescer(AStore);
        const std::uint16_t* Posicao = AStore.data() + AInicio;
        const std::size_t Mascara = FSelos.size() - 1;
        for (std::size_t I = Dispersar(Posicao) & Mascara;; I = (I + 1) & Mascara) {
            if (FSelos[I] != FSelo) {
                FSelos[I] = FSelo;
                FInicios[I] = static_cast<std::uint32_t>(AInicio);
                ++FQuantas;
                return true;
            }
            if (std::equal(Posicao, Posicao + FComprimento, AStore.data() + FInicios[I]))
                return false;
        }
    }

    // A hash of ANum squares, ASemente mixed in first: the small searches' positions
    // and their questions.
    template <class T>
    static std::uint64_t Dispersar(const T* ACasas, std::size_t ANum, std::uint64_t ASemente = 0) {
        std::uint64_t H = 0x9E3779B97F4A7C15ull ^ ASemente;
        for (std::size_t K = 0; K < ANum; ++K)
            H = (H ^ static_cast<std::uint64_t>(ACasas[K])) * 0x100000001B3ull;
        return H ^ (H >> 29);
    }

private:
    std::uint64_t Dispersar(const std::uint16_t* APosicao) const {
        return Dispersar(APosicao, FComprimento);
    }

    // Twice the slots, the positions of this search filed again.
    void Crescer(const std::vector<std::uint16_t>& AStore) {
        std::vector<std::uint32_t> Inicios;
        for (std::size_t I = 0; I < FSelos.size(); ++I)
            if (FSelos[I] == FSelo)
                Inicios.push_back(FInicios[I]);
        const std::size_t Novo = std::max<std::size_t>(1024, FSelos.size() * 2);
        FSelos.assign(Novo, 0);
        FInicios.assign(Novo, 0);
        FSelo = 1;
        FQuantas = 0;
        const std::size_t Mascara = Novo - 1;
        for (const std::uint32_t Inicio : Inicios) {
            std::size_t I = Dispersar(AStore.data() + Inicio) & Mascara;
            while (FSelos[I] == FSelo)
                I = (I + 1) & Mascara;
            FSelos[I] = FSelo;
            FInicios[I] = Inicio;
            ++FQuantas;
        }
    }

    std::vector<std::uint32_t> FSelos;
    std::vector<std::uint32_t> FInicios;
    std::uint32_t FSelo = 0;
    std::size_t FQuantas = 0;
    std::size_t FComprimento = 0;
};
