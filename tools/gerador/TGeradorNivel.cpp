#include "TGeradorNivel.h"

#include "TAleatorio.h"
#include "TBuscaInversa.h"
#include "TFinalizador.h"
#include "TGeradorMapa.h"
#include "TLimites.h"
#include "TPasseioInverso.h"

#include <algorithm>
#include <stdexcept>

namespace {

enum TClasse { clPequeno, clMedio, clGrande };

struct TPlano {
    TClasse FClasse = clPequeno;
    int FCaixotes = 0;
    TParametrosMapa FMapa;
};

// Mostly small and medium levels, a few large ones, mixed all through the collection.
TPlano Planear(TAleatorio& AAleatorio) {
    TPlano Plano;
    const int Sorte = AAleatorio.Inteiro(0, 99);
    if (Sorte < 44) {
        Plano.FClasse = clPequeno;
        Plano.FCaixotes = AAleatorio.Inteiro(2, 5);
        Plano.FMapa.FLarguraInterior = AAleatorio.Inteiro(4, 9);
        Plano.FMapa.FAlturaInterior = AAleatorio.Inteiro(3, 7);
        Plano.FMapa.FChaoAlvo = Plano.FCaixotes * 4 + AAleatorio.Inteiro(4, 12);
    } else if (Sorte < 87) {
        Plano.FClasse = clMedio;
        Plano.FCaixotes = AAleatorio.Inteiro(6, 15);
        Plano.FMapa.FLarguraInterior = AAleatorio.Inteiro(8, 15);
        Plano.FMapa.FAlturaInterior = AAleatorio.Inteiro(6, 11);
        Plano.FMapa.FChaoAlvo = Plano.FCaixotes * 4 + AAleatorio.Inteiro(8, 20);
        Plano.FMapa.FSalaMaxima = 6;
        Plano.FMapa.FCorredorLargo = 40;
    } else {
        Plano.FClasse = clGrande;
        Plano.FCaixotes = 16 + AAleatorio.Inteiro(0, 40) * AAleatorio.Inteiro(0, 40) / 40;
        Plano.FMapa.FLarguraInterior = AAleatorio.Inteiro(14, 22);
        Plano.FMapa.FAlturaInterior = AAleatorio.Inteiro(10, 17);
        Plano.FMapa.FChaoAlvo = Plano.FCaixotes * 4 + AAleatorio.Inteiro(10, 25);
        Plano.FMapa.FSalaMaxima = 7;
        Plano.FMapa.FCorredorLargo = 70;
    }
    // The rooms leave wall between them: a board needs room to spare for its floor.
    auto& Mapa = Plano.FMapa;
    while (Mapa.FLarguraInterior * Mapa.FAlturaInterior * 62 / 100 < Mapa.FChaoAlvo) {
        if (Mapa.FLarguraInterior < TLimites::LarguraMaxima - 2)
            ++Mapa.FLarguraInterior;
        else if (Mapa.FAlturaInterior < TLimites::AlturaMaxima - 2)
            ++Mapa.FAlturaInterior;
        else {
            Mapa.FChaoAlvo = Mapa.FLarguraInterior * Mapa.FAlturaInterior * 62 / 100;
            break;
        }
    }
    return Plano;
}

// Pushes per crate that the hardest start of a small board must ask for; boards with four
// or five crates rarely reach six, and their search costs most, so they get a lower bar.
int EmpurroesPorCaixotePequeno(int ACaixotes) {
    return ACaixotes <= 3 ? 6 : 5;
}

std::vector<TCandidato> ProcurarCandidatos(TAleatorio& AAleatorio, const TPlano& APlano,
                                           const TGrelha& AGrelha, int ALimiteNos) {
    std::vector<TCandidato> Candidatos;
    if (APlano.FClasse == clPequeno) {
        TBuscaInversa Busca(AGrelha, ALimiteNos);
        Busca.Explorar();
        // The search gives the fewest pushes exactly, so a small level is kept only when
        // its hardest start asks for many pushes per crate; most boards offer less.
        if (Busca.ProfundidadeMaxima() >=
            EmpurroesPorCaixotePequeno(APlano.FCaixotes) * APlano.FCaixotes)
            Candidatos = Busca.Candidatos(AAleatorio, 16);
        return Candidatos;
    }
    TPasseioInverso Passeio(AGrelha);
    const int Passeios = 2;
    for (int P = 0; P < Passeios; ++P) {
        const int PorCaixote =
            APlano.FClasse == clMedio ? AAleatorio.Inteiro(6, 11) : AAleatorio.Inteiro(5, 8);
        TCandidato Candidato;
        if (Passeio.Executar(AAleatorio, APlano.FCaixotes * PorCaixote, TLimites::LetrasMaximo,
                             Candidato))
            Candidatos.push_back(std::move(Candidato));
    }
    return Candidatos;
}

} // namespace

TNivelGerado TGeradorNivel::Gerar(std::uint64_t ASemente, int ALimiteNos) {
    TAleatorio Aleatorio(ASemente);
    const TPlano Plano = Planear(Aleatorio);
    for (int Tentativa = 0; Tentativa < 5000; ++Tentativa) {
        TGrelha Grelha = TGeradorMapa::Criar(Aleatorio, Plano.FMapa);
        if (!TGeradorMapa::PorDestinos(Grelha, Aleatorio, Plano.FCaixotes))
            continue;
        TNivelGerado Melhor;
        int MelhorPontuacao = -1;
        for (const auto& Candidato : ProcurarCandidatos(Aleatorio, Plano, Grelha, ALimiteNos)) {
            TNivelGerado Nivel;
            TMetricas Metricas;
            if (!TFinalizador::Finalizar(Grelha, Candidato, Nivel, Metricas))
                continue;
            if (Pontuacao(Metricas) > MelhorPontuacao) {
                MelhorPontuacao = Pontuacao(Metricas);
                Melhor = std::move(Nivel);
            }
        }
        if (MelhorPontuacao >= 0)
            return Melhor;
    }
    throw std::runtime_error("nenhum nivel encontrado para esta semente");
}

int TGeradorNivel::Pontuacao(const TMetricas& AMetricas) {
    // Pushes alone favour long shuffles; lines and crate changes reward a start whose
    // solution has to go back and forth between crates.
    return AMetricas.FEmpurroes + 2 * AMetricas.FLinhasCaixote + 3 * AMetricas.FTrocasCaixote;
}
