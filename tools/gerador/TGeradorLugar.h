#pragma once

// Makes the level of one place of the collection. Board after board (each from its own seed),
// the start positions that the backward search offers are measured by the solver; those whose
// effort comes nearest the place's aim are then finished: solved for good, idle crates and
// untouched floor walled in, measured again, and kept when they pass every rule of a good
// level. A few of the best are kept, in order, so that a level that turns out to repeat an
// earlier one can give way to the next.

#include "TAvaliador.h"
#include "TBuscaPuxadas.h"
#include "TCacheSolver.h"
#include "TNivelGerado.h"
#include "TPlanoColeccao.h"

#include <cstdint>
#include <string>
#include <vector>

struct TEscolha {
    TNivelGerado FNivel; // with its solution
    TMedida FMedida;
};

struct TLugarGerado {
    int FLugar = 0;
    int FTrecho = 0;
    std::vector<TEscolha> FEscolhas; // the best first
};

// How much search each place may take: boards measured before the best may be taken (a
// narrow window around the aim first, a wider one after the usual number), the most boards
// looked at when none comes near the aim, the starts of each board that go to the solver,
// and the candidates finished (proved) per place.
struct TEsforcoGerador {
    int FTabuleirosMinimos = 4;
    int FTabuleirosNormais = 16;
    int FTabuleirosMaximos = 400;
    int FInicios = 4;
    int FFinalizacoes = 2;
};

struct TDefinicoesGerador {
    std::uint64_t FSemente = 1;
    TOrcamentos FOrcamentos;
    TEsforcoGerador FEsforco;
};

class TGeradorLugar {
public:
    TGeradorLugar(const TDefinicoesGerador& ADefinicoes, TCacheSolver& ACache)
        : FDefinicoes(ADefinicoes), FCache(ACache), FAvaliador(ADefinicoes.FOrcamentos, ACache) {}

    // The settings a place of this stretch is made with: the run's, with the stretch's own
    // budget, starts and boards where it has them.
    static TDefinicoesGerador DoTrecho(const TDefinicoesGerador& ADefinicoes,
                                       const TTrecho& ATrecho);

    // Made with the settings given to the constructor (see DoTrecho). When no board up to
    // the last gives a level that needs the stretch's floor of effort, the floor gives way
    // to a quarter of itself rather than leave the place empty.
    TLugarGerado Gerar(const TPedidoLugar& APedido);

    // A finished level: solved, its idle squares walled in, measured again. False when it
    // breaks a rule of the collection.
    bool Finalizar(const TNivelGerado& ANivel, const TMedida& AEsforco, const TPedidoLugar& APedido,
                   TEscolha& AEscolha);

    // Every floor square is one the keeper could walk to, or a crate stands on, at some
    // moment of the solution: no floor is there for nothing.
    static bool TodoChaoAlcancado(const TNivelGerado& ANivel, const std::string& ASolucao);

    struct TCandidato {
        TNivelGerado FNivel;
        TMedida FMedida;
        double FDistancia = 0; // from the aim, on a logarithmic scale
    };

    // The starts of one board (made from ASemente), measured: those the feature-space search
    // solves within the place's budget and that are no straight walk home.
    void MedirTabuleiro(std::uint64_t ASemente, const TPedidoLugar& APedido,
                        std::vector<TCandidato>& ACandidatos);

private:
    TLugarGerado GerarComPiso(const TPedidoLugar& APedido);
    // The starts ABusca offers on AGrelha, measured. With ARecomecar, in a stretch whose
    // rows set the backward search, the board of the hardest start that walling in took
    // below the floor gets a search and starts of its own (once).
    void MedirInicios(const TGrelha& AGrelha, const TBuscaPuxadas& ABusca, int ACaixotes,
                      TAleatorio& AAleatorio, const TPedidoLugar& APedido,
                      std::vector<TCandidato>& ACandidatos, bool ARecomecar);
    void MedirRecomeco(const TNivelGerado& AMurado, TAleatorio& AAleatorio,
                       const TPedidoLugar& APedido, std::vector<TCandidato>& ACandidatos);
    // The candidate with what APrevia (its search's own solution) leaves idle walled in,
    // measured again; false when it no longer fits the place. AMurado is set once the
    // candidate holds the walled level.
    bool MedirMurado(const TPedidoLugar& APedido, const TMedida& APrevia, TCandidato& ACandidato,
                     bool& AMurado);

    TDefinicoesGerador FDefinicoes;
    TCacheSolver& FCache;
    TAvaliador FAvaliador;
};
