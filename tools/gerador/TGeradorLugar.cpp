#include "TGeradorLugar.h"

#include "TBuscaPuxadas.h"
#include "TDestinos.h"
#include "TInundacao.h"
#include "TMontagem.h"
#include "TPlanta.h"
#include "TVerificadorRecta.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>

namespace {

// The share of floor a solution may leave untouched before it is walled in, in percent.
constexpr int IntocadosMaximo = 5;
// Past this share the board was too large for its level: walling in would leave a shape
// made by the solution rather than by the board, so the candidate is dropped.
constexpr int IntocadosMurar = 40;

TParametrosPuxadas ParametrosBusca(int ACaixotes, const TTrecho& ARegras) {
    TParametrosPuxadas P;
    if (ARegras.FNosPuxadas > 0) {
        P.FMaxNos = ARegras.FNosPuxadas;
        P.FLargura = ARegras.FLarguraPuxadas;
        P.FModoPoda = 3;
        P.FEspalharInicios = true;
        return P;
    }
    if (ACaixotes <= 4) {
        // Few crates: the whole space, so that the layers give the exact fewest pushes.
        P.FMaxNos = 300000;
        P.FLargura = 300000;
    } else {
        P.FMaxNos = 40000;
        P.FLargura = 1000;
        P.FModoPoda = 3;
    }
    return P;
}

// Floor in proportion to the crates, as in boards drawn by hand: a little over seven squares
// per crate on middling boards, more on the smallest, fewer on the largest.
TParametrosPlanta ParametrosPlanta(TAleatorio& AAleatorio, int ACaixotes, double APorCaixote) {
    const double PorCaixote = APorCaixote > 0  ? APorCaixote
                              : ACaixotes <= 3 ? 10.0
                              : ACaixotes <= 4 ? 9.0
                              : ACaixotes <= 8 ? 7.5
                                               : 6.5;
    const double Alvo = std::max(14.0, ACaixotes * PorCaixote);
    TParametrosPlanta P;
    P.FChaoMinimo = static_cast<int>(Alvo * 0.75);
    P.FChaoMaximo = static_cast<int>(Alvo * 1.3);
    // The pieces keep a little over half their squares as floor. A board at most twice as
    // wide as it is high: a long strip of rooms reads as a corridor.
    const double Pecas = Alvo / 5.0;
    const int AlturaMinima = std::max(2, static_cast<int>(std::ceil(std::sqrt(Pecas / 2))));
    const int AlturaMaxima =
        std::clamp(static_cast<int>(std::floor(std::sqrt(Pecas * 2))), AlturaMinima, 5);
    P.FBlocosAltura = AAleatorio.Inteiro(AlturaMinima, AlturaMaxima);
    P.FBlocosLargura = std::clamp(static_cast<int>(std::lround(Pecas / P.FBlocosAltura)), 2, 7);
    return P;
}

int IniciosPorTabuleiro(const TEsforcoGerador& AEsforco, int ACaixotes) {
    return ACaixotes <= 4 ? std::max(1, AEsforco.FInicios * 3 / 4) : AEsforco.FInicios;
}

// A candidate that needs twice the effort aimed at, or more, is no use to this place; in a
// stretch with its own budget, one the budget solves is.
std::uint64_t OrcamentoCandidato(const TPedidoLugar& APedido) {
    if (APedido.FRegras.FOrcamento > 0)
        return APedido.FRegras.FOrcamento;
    return std::max<std::uint64_t>(2000, static_cast<std::uint64_t>(APedido.FEsforcoAlvo * 2));
}

// The squares a solution leaves idle: the crates it never moves, and the floor it never
// touches when that is more than the share allowed. Empty when there are none.
std::vector<std::uint8_t> Ociosos(const TNivelGerado& ANivel, const TMedida& AMedida) {
    std::vector<std::uint8_t> Murar(static_cast<std::size_t>(ANivel.FGrelha.Tamanho()), 0);
    bool Muda = false;
    const bool MurarIntocados = AMedida.FIntocados * 100 > AMedida.FChao * IntocadosMaximo;
    for (int I = 0; I < ANivel.FGrelha.Tamanho() && MurarIntocados; ++I)
        if (ANivel.FGrelha.Livre(I) && !AMedida.FTocados[static_cast<std::size_t>(I)]) {
            Murar[static_cast<std::size_t>(I)] = 1;
            Muda = true;
        }
    for (const int C : AMedida.FCaixotesParados) {
        Murar[static_cast<std::size_t>(C)] = 1;
        Muda = true;
    }
    if (!Muda)
        Murar.clear();
    return Murar;
}

double Distancia(std::uint64_t AEsforco, double AAlvo) {
    return std::fabs(std::log(static_cast<double>(std::max<std::uint64_t>(AEsforco, 1))) -
                     std::log(AAlvo));
}

} // namespace

void TGeradorLugar::MedirTabuleiro(std::uint64_t ASemente, const TPedidoLugar& APedido,
                                   std::vector<TCandidato>& ACandidatos) {
    TAleatorio Aleatorio(ASemente);
    const TTrecho& Regras = APedido.FRegras;
    // Crates that can never leave their targets, or never need to, become wall: a larger
    // board may start with a couple more.
    const int Caixotes = Aleatorio.Inteiro(Regras.FCaixotesMinimo, Regras.FCaixotesMaximo) +
                         (Regras.FCaixotesMaximo >= 5 ? Aleatorio.Inteiro(0, 2) : 0);
    const TParametrosPlanta Planta = ParametrosPlanta(Aleatorio, Caixotes, Regras.FChaoPorCaixote);
    TGrelha Grelha;
    bool Feita = false;
    for (int Tentativa = 0; Tentativa < 100 && !Feita; ++Tentativa)
        Feita = TPlanta::Criar(Aleatorio, Planta, Grelha) &&
                TDestinos::Por(Grelha, Aleatorio, Caixotes, Regras.FUmArmazem ? Caixotes : 0);
    if (!Feita)
        return;
    auto Busca = std::make_unique<TBuscaPuxadas>(Grelha, ParametrosBusca(Caixotes, Regras));
    Busca->Explorar(Aleatorio);
    // Crates that can never leave their targets are wall in all but name: they become
    // wall, and the search runs again on the board that is left.
    if (const auto Presos = Busca->DestinosPresos(); !Presos.empty()) {
        if (Caixotes - static_cast<int>(Presos.size()) < Regras.FCaixotesMinimo)
            return;
        for (const int D : Presos)
            Grelha.DefinirPiso(D, pParede);
        Busca = std::make_unique<TBuscaPuxadas>(
            Grelha, ParametrosBusca(Caixotes - static_cast<int>(Presos.size()), Regras));
        Busca->Explorar(Aleatorio);
    }
    MedirInicios(Grelha, *Busca, Caixotes, Aleatorio, APedido, ACandidatos, true);
}

void TGeradorLugar::MedirInicios(const TGrelha& AGrelha, const TBuscaPuxadas& ABusca, int ACaixotes,
                                 TAleatorio& AAleatorio, const TPedidoLugar& APedido,
                                 std::vector<TCandidato>& ACandidatos, bool ARecomecar) {
    const TTrecho& Regras = APedido.FRegras;
    // The walled level of the hardest start that walling took below the floor: its board
    // is what the solution needed, and new starts on it use every square from the outset.
    TNivelGerado Recomeco;
    std::uint64_t EsforcoRecomeco = 0;
    for (const TInicio& Inicio :
         ABusca.Inicios(AAleatorio, IniciosPorTabuleiro(FDefinicoes.FEsforco, ACaixotes))) {
        TCandidato Candidato;
        if (!TMontagem::Montar(AGrelha, Inicio, AAleatorio, Candidato.FNivel))
            continue;
        if (TVerificadorRecta::ResolvivelEmLinhaRecta(Candidato.FNivel))
            continue;
        Candidato.FMedida = FAvaliador.MedirEsforco(Candidato.FNivel, OrcamentoCandidato(APedido));
        if (!Candidato.FMedida.FResolvido)
            continue;
        // Found with every crate going home alone: no crate is in another's way.
        if (Candidato.FMedida.FEmpurroes == Candidato.FMedida.FLimite)
            continue;
        if (static_cast<double>(Candidato.FMedida.FEsforco) < Regras.FEsforcoMinimo)
            continue;
        // A cheap look before any proof: when even the search's own solution leaves too many
        // crates idle, or too much floor untouched, finishing would only wall the level away.
        TMedida Previa;
        const bool Analisada =
            TAvaliador::Analisar(Candidato.FNivel, Candidato.FMedida.FSolucao, Previa);
        if (Analisada && (static_cast<int>(Candidato.FNivel.FCaixotes.size()) - Previa.FParados <
                              Regras.FCaixotesMinimo ||
                          static_cast<int>(Candidato.FNivel.FCaixotes.size()) - Previa.FParados >
                              Regras.FCaixotesMaximo ||
                          Previa.FIntocados * 100 > Previa.FChao * IntocadosMurar))
            continue;
        // Where the effort has a floor, the level is judged as it will be kept: walling in
        // what the solution leaves idle often takes most of the effort away.
        if (Regras.FEsforcoMinimo > 0) {
            const std::uint64_t Antes = Candidato.FMedida.FEsforco;
            bool Murado = false;
            if (!Analisada)
                continue;
            if (!MedirMurado(APedido, Previa, Candidato, Murado)) {
                if (Murado && Antes > EsforcoRecomeco) {
                    EsforcoRecomeco = Antes;
                    Recomeco = Candidato.FNivel;
                }
                continue;
            }
        }
        Candidato.FDistancia = Distancia(Candidato.FMedida.FEsforco, APedido.FEsforcoAlvo);
        ACandidatos.push_back(std::move(Candidato));
    }
    if (ARecomecar && Regras.FNosPuxadas > 0 && EsforcoRecomeco > 0)
        MedirRecomeco(Recomeco, AAleatorio, APedido, ACandidatos);
}

void TGeradorLugar::MedirRecomeco(const TNivelGerado& AMurado, TAleatorio& AAleatorio,
                                  const TPedidoLugar& APedido,
                                  std::vector<TCandidato>& ACandidatos) {
    const int Caixotes = static_cast<int>(AMurado.FCaixotes.size());
    TBuscaPuxadas Busca(AMurado.FGrelha, ParametrosBusca(Caixotes, APedido.FRegras));
    Busca.Explorar(AAleatorio);
    if (!Busca.DestinosPresos().empty())
        return;
    MedirInicios(AMurado.FGrelha, Busca, Caixotes, AAleatorio, APedido, ACandidatos, false);
}

bool TGeradorLugar::MedirMurado(const TPedidoLugar& APedido, const TMedida& APrevia,
                                TCandidato& ACandidato, bool& AMurado) {
    const std::vector<std::uint8_t> Murar = Ociosos(ACandidato.FNivel, APrevia);
    if (Murar.empty())
        return true;
    TNivelGerado Murado;
    if (!TMontagem::Murar(ACandidato.FNivel, Murar, Murado))
        return false;
    const int Caixotes = static_cast<int>(Murado.FCaixotes.size());
    if (Caixotes < APedido.FRegras.FCaixotesMinimo || Caixotes > APedido.FRegras.FCaixotesMaximo ||
        TVerificadorRecta::ResolvivelEmLinhaRecta(Murado))
        return false;
    ACandidato.FNivel = std::move(Murado);
    AMurado = true;
    ACandidato.FMedida = FAvaliador.MedirEsforco(ACandidato.FNivel, OrcamentoCandidato(APedido));
    return ACandidato.FMedida.FResolvido &&
           ACandidato.FMedida.FEmpurroes != ACandidato.FMedida.FLimite &&
           static_cast<double>(ACandidato.FMedida.FEsforco) >= APedido.FRegras.FEsforcoMinimo;
}

TDefinicoesGerador TGeradorLugar::DoTrecho(const TDefinicoesGerador& ADefinicoes,
                                           const TTrecho& ATrecho) {
    TDefinicoesGerador Definicoes = ADefinicoes;
    if (ATrecho.FOrcamento > 0)
        Definicoes.FOrcamentos.FEsforco = ATrecho.FOrcamento;
    if (ATrecho.FInicios > 0)
        Definicoes.FEsforco.FInicios = ATrecho.FInicios;
    if (ATrecho.FTabuleirosMaximos > 0)
        Definicoes.FEsforco.FTabuleirosMaximos = ATrecho.FTabuleirosMaximos;
    return Definicoes;
}

TLugarGerado TGeradorLugar::Gerar(const TPedidoLugar& APedido) {
    TLugarGerado Lugar = GerarComPiso(APedido);
    if (!Lugar.FEscolhas.empty() || APedido.FRegras.FEsforcoMinimo <= 0)
        return Lugar;
    std::fprintf(stderr, "\nlugar %d: nenhum nivel com o esforco minimo; piso reduzido\n",
                 APedido.FLugar);
    TPedidoLugar Reduzido = APedido;
    Reduzido.FRegras.FEsforcoMinimo = std::floor(APedido.FRegras.FEsforcoMinimo / 4);
    if (Reduzido.FRegras.FEsforcoMinimo >= 100)
        return Gerar(Reduzido);
    // The floor has given way altogether: the place may look at as many boards as a place of
    // a stretch without a floor, rather than be left empty.
    Reduzido.FRegras.FEsforcoMinimo = 0;
    TDefinicoesGerador Definicoes = FDefinicoes;
    Definicoes.FEsforco.FTabuleirosMaximos =
        std::max(Definicoes.FEsforco.FTabuleirosMaximos, TEsforcoGerador{}.FTabuleirosMaximos);
    TGeradorLugar Alargado(Definicoes, FCache);
    return Alargado.GerarComPiso(Reduzido);
}

TLugarGerado TGeradorLugar::GerarComPiso(const TPedidoLugar& APedido) {
    TLugarGerado Lugar;
    Lugar.FLugar = APedido.FLugar;
    Lugar.FTrecho = APedido.FTrecho;
    std::vector<TCandidato> Candidatos;
    std::vector<std::pair<double, TEscolha>> Feitas;
    int Finalizacoes = 0;
    // The smallest levels are the likeliest to repeat another: they keep spares.
    const int Escolhas = APedido.FRegras.FCaixotesMaximo <= 3 ? 3 : 1;
    const TEsforcoGerador& Esforco = FDefinicoes.FEsforco;
    for (int Tabuleiro = 0; Tabuleiro < Esforco.FTabuleirosMaximos; ++Tabuleiro) {
        const std::uint64_t Semente = TAleatorio::Misturar(
            TAleatorio::Misturar(FDefinicoes.FSemente, static_cast<std::uint64_t>(APedido.FLugar)),
            static_cast<std::uint64_t>(Tabuleiro));
        MedirTabuleiro(Semente, APedido, Candidatos);
        // How near the aim a level must come grows with the boards already looked at.
        const double Janela = Tabuleiro < Esforco.FTabuleirosMinimos   ? std::log(1.5)
                              : Tabuleiro < Esforco.FTabuleirosNormais ? std::log(3.0)
                                                                       : 1e9;
        std::stable_sort(
            Candidatos.begin(), Candidatos.end(),
            [](const TCandidato& A, const TCandidato& B) { return A.FDistancia < B.FDistancia; });
        // Finishing costs a proof: only candidates near the aim are finished, and only so
        // many per place while none has passed.
        const auto Boas = [&] {
            return static_cast<int>(
                std::count_if(Feitas.begin(), Feitas.end(),
                              [Janela](const auto& AFeita) { return AFeita.first <= Janela; }));
        };
        while (!Candidatos.empty() && Candidatos.front().FDistancia <= Janela &&
               (Finalizacoes < Esforco.FFinalizacoes || Feitas.empty()) && Boas() < Escolhas) {
            // Of those within a finite window, the one whose crates start furthest from
            // home goes first: as hard for the solver, and more of a journey for the player.
            auto Escolhido = Candidatos.begin();
            for (auto It = Candidatos.begin();
                 Janela < 1e8 && It != Candidatos.end() && It->FDistancia <= Janela; ++It)
                if (It->FMedida.FLimite > Escolhido->FMedida.FLimite)
                    Escolhido = It;
            TCandidato Candidato = std::move(*Escolhido);
            Candidatos.erase(Escolhido);
            ++Finalizacoes;
            TEscolha Escolha;
            if (Finalizar(Candidato.FNivel, Candidato.FMedida, APedido, Escolha)) {
                // Walling in may change the effort: the level is judged by the new one.
                const double Nova = Distancia(Escolha.FMedida.FEsforco, APedido.FEsforcoAlvo);
                if (static_cast<double>(Escolha.FMedida.FEsforco) >= APedido.FRegras.FEsforcoMinimo)
                    Feitas.emplace_back(Nova, std::move(Escolha));
            }
        }
        std::stable_sort(Feitas.begin(), Feitas.end(),
                         [](const auto& A, const auto& B) { return A.first < B.first; });
        if (Boas() >= Escolhas)
            break;
    }
    for (std::size_t K = 0; K < Feitas.size() && static_cast<int>(K) < Escolhas; ++K)
        Lugar.FEscolhas.push_back(std::move(Feitas[K].second));
    return Lugar;
}

bool TGeradorLugar::Finalizar(const TNivelGerado& ANivel, const TMedida& AEsforco,
                              const TPedidoLugar& APedido, TEscolha& AEscolha) {
    TMedida Medida = AEsforco;
    const bool Ok = FAvaliador.Completar(ANivel, Medida);
    if (!Ok)
        return false;
    // Idle crates, and untouched floor past the share allowed, become wall: the stored
    // solution still solves the level, and nothing it did not need is left standing.
    if (Medida.FIntocados * 100 > Medida.FChao * IntocadosMurar)
        return false;
    const std::vector<std::uint8_t> Murar = Ociosos(ANivel, Medida);
    TNivelGerado Nivel = ANivel;
    if (!Murar.empty()) {
        if (!TMontagem::Murar(ANivel, Murar, Nivel))
            return false;
        const std::string Solucao = Medida.FSolucao;
        const bool EmpurroesOtimos = Medida.FEmpurroesOtimos;
        const bool MovimentosOtimos = Medida.FMovimentosOtimos;
        Medida = FAvaliador.MedirEsforco(Nivel);
        if (!Medida.FResolvido || !TAvaliador::Analisar(Nivel, Solucao, Medida))
            return false;
        // Wall only takes ways away: a proof on the open board holds on the walled one.
        Medida.FEmpurroesOtimos = EmpurroesOtimos || Medida.FEmpurroes == Medida.FLimite;
        Medida.FMovimentosOtimos = MovimentosOtimos;
    }
    const int Caixotes = static_cast<int>(Nivel.FCaixotes.size());
    if (Caixotes < APedido.FRegras.FCaixotesMinimo || Caixotes > APedido.FRegras.FCaixotesMaximo)
        return false;
    if (Medida.Folga() <= 0)
        return false;
    if (Medida.FParados > 0)
        return false;
    if (Medida.FIntocados * 100 > Medida.FChao * IntocadosMaximo)
        return false;
    if (TVerificadorRecta::ResolvivelEmLinhaRecta(Nivel))
        return false;
    if (!TodoChaoAlcancado(Nivel, Medida.FSolucao))
        return false;
    Nivel.FSolucao = Medida.FSolucao;
    AEscolha.FNivel = std::move(Nivel);
    AEscolha.FMedida = std::move(Medida);
    return true;
}

bool TGeradorLugar::TodoChaoAlcancado(const TNivelGerado& ANivel, const std::string& ASolucao) {
    const TGrelha& Grelha = ANivel.FGrelha;
    std::vector<std::uint8_t> Caixotes(static_cast<std::size_t>(Grelha.Tamanho()), 0);
    for (const int C : ANivel.FCaixotes)
        Caixotes[static_cast<std::size_t>(C)] = 1;
    // A square a crate stands on counts too: a target at the end of a blind alley is used,
    // though the keeper never gets past the crate he pushes in.
    std::vector<std::uint8_t> Alcancado = Caixotes;
    TInundacao Regiao;
    const auto Marcar = [&](int AJogador) {
        Regiao.Preencher(Grelha, Caixotes, AJogador);
        for (const int C : Regiao.Celulas())
            Alcancado[static_cast<std::size_t>(C)] = 1;
    };
    int Jogador = ANivel.FJogador;
    Marcar(Jogador);
    for (const char Letra : ASolucao) {
        const int D =
            static_cast<int>(std::find(LetrasGrelha, LetrasGrelha + 4, Letra) - LetrasGrelha);
        if (D >= 4)
            return false;
        const int Seguinte = Jogador + Grelha.Passo(D);
        if (Caixotes[static_cast<std::size_t>(Seguinte)]) {
            Caixotes[static_cast<std::size_t>(Seguinte)] = 0;
            Caixotes[static_cast<std::size_t>(Seguinte + Grelha.Passo(D))] = 1;
            Alcancado[static_cast<std::size_t>(Seguinte + Grelha.Passo(D))] = 1;
            Jogador = Seguinte;
            Marcar(Jogador);
        } else {
            Jogador = Seguinte;
        }
    }
    for (int I = 0; I < Grelha.Tamanho(); ++I)
        if (Grelha.Livre(I) && !Alcancado[static_cast<std::size_t>(I)])
            return false;
    return true;
}
