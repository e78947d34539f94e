#pragma once

// Breadth-first play backwards from the solved position: the keeper pulls crates off the
// targets and away. A position is the crates' squares and the keeper's region (named by its
// lowest square), so positions that differ by a walk are one. When a layer grows past its
// width, only that many of its positions go on, the ones whose crates lie furthest from
// the targets and a random share of the rest; with no layer cut and the search run to its
// end, the layer of a position is exactly the fewest pushes that solve it.
//
// The starts it offers come from the deepest layers; the solver then says which are hard.

#include "TAleatorio.h"
#include "TCortesRegiao.h"
#include "TGrelha.h"
#include "TInundacao.h"

#include <cstdint>
#include <vector>

struct TInicio {
    std::vector<int> FCaixotes; // sorted
    int FJogador = 0;           // the lowest square of the keeper's region
    int FProfundidade = 0;      // the layer the position was first met in
    int FLimite = 0;            // the pushes if every crate went home alone
};

struct TParametrosPuxadas {
    int FMaxNos = 200000;  // positions stored, at most
    int FLargura = 100000; // positions carried from one layer to the next, at most
    // How much a push beyond the bound weighs against a push of depth when starts are chosen.
    int FPesoFolga = 3;
    int FModoPoda = 0; // 0 far + random, 1 nearest (most pushes per distance), 2 random
    // The starts from depths spread between a third of the deepest layer and the deepest,
    // rather than all from the deepest layers.
    bool FEspalharInicios = false;
};

class TBuscaPuxadas {
public:
    TBuscaPuxadas(const TGrelha& AGrelha, const TParametrosPuxadas& AParametros);

    void Explorar(TAleatorio& AAleatorio);
    int ProfundidadeMaxima() const { return FProfundidadeMaxima; }
    // True when no layer was cut and the search ran out of positions before its budget.
    bool Completa() const { return FCompleta; }
    int Nos() const { return static_cast<int>(FProfundidade.size()); }

    // Up to AQuantos starts from the deepest layers, the best first by their depth and by
    // how far it exceeds the bound: a start whose crates must make way for each other.
    std::vector<TInicio> Inicios(TAleatorio& AAleatorio, int AQuantos) const;
    // The targets no position of the search ever emptied: their crates are stuck for good,
    // as far as the search can tell.
    std::vector<int> DestinosPresos() const;
    // The wall-only bound of a position: each crate's own push distance, crates assigned to
    // distinct targets.
    int Limite(const std::uint16_t* ACaixotes) const;

private:
    void CriarRaizes();
    void Expandir(int ANo, std::vector<int>& AProxima);
    bool Inserir(const std::vector<std::uint16_t>& ACaixotes, int AJogador, int AProfundidade);
    int Procurar(std::uint64_t AChave, const std::uint16_t* ACaixotes, int AJogador) const;
    std::uint64_t Chave(const std::uint16_t* ACaixotes, int AJogador) const;
    const std::uint16_t* Caixotes(int ANo) const {
        return &FCaixotes[static_cast<std::size_t>(ANo) * static_cast<std::size_t>(FN)];
    }
    int Afastamento(int ANo) const;
    int NaMeta(int ANo) const;
    // Every position, those with the fewest crates on targets first, then the deepest.
    std::vector<int> OrdemPreferida() const;
    // The best of ANos (already in order of preference, first AExaminados looked at) by
    // crates on targets, then by depth and by how far it exceeds the bound.
    std::vector<int> Melhores(TAleatorio& AAleatorio, const std::vector<int>& ANos,
                              std::size_t AExaminados, int AQuantos) const;
    std::vector<int> Espalhados(TAleatorio& AAleatorio, int AQuantos) const;
    TInicio Inicio(int ANo) const;
    void Podar(TAleatorio& AAleatorio, std::vector<int>& ACamada) const;
    void CalcularDistancias();
    void Crescer();

    const TGrelha& FGrelha;
    TParametrosPuxadas FParametros;
    int FN = 0;
    int FProfundidadeMaxima = 0;
    bool FCompleta = false;
    std::vector<int> FDestinos;
    // Fewest pulls from a target to each square for a lone crate, keeper free: a crate's
    // distance from home.
    std::vector<int> FDistancia;
    // The same per target: FDistanciaDestino[T * size + S].
    std::vector<int> FDistanciaDestino;
    std::vector<std::uint64_t> FZobrist;
    std::vector<std::uint16_t> FCaixotes;
    std::vector<std::uint16_t> FJogador;
    std::vector<std::uint16_t> FProfundidade;
    std::vector<std::uint64_t> FChaves;
    std::vector<std::int32_t> FTabela;
    std::vector<std::uint8_t> FOcupado;
    TInundacao FRegiao;
    TCortesRegiao FCortes;
};
