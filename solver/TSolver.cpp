#include "TSolver.h"

#include "TBusca.h"
#include "TBuscaOtima.h"
#include "TCarteira.h"
#include "TEmparelhamento.h"
#include "TFessBusca.h"
#include "TTabuleiroSolver.h"

#include <algorithm>
#include <chrono>

namespace {
// Shortest walk from ADe to APara around walls and crates, written in lower case.
// Among walks of equal length the letters come in the order U, D, L, R, step by
// step, so the same level always gets the same text.
std::string Caminhar(const TTabuleiroSolver& ATabuleiro, const std::vector<std::uint8_t>& ACaixote,
                     TCasa ADe, TCasa APara) {
    std::vector<int> Distancia(ATabuleiro.NumCasas(), -1);
    std::vector<TCasa> Fila{APara};
    Distancia[APara] = 0;
    for (std::size_t I = 0; I < Fila.size() && Distancia[ADe] < 0; ++I) {
        for (int D = 0; D < 4; ++D) {
            const TCasa Vizinha = Fila[I] + ATabuleiro.Deslocamento(D);
            if (Distancia[Vizinha] >= 0 || ATabuleiro.Parede(Vizinha) || ACaixote[Vizinha])
                continue;
            Distancia[Vizinha] = Distancia[Fila[I]] + 1;
            Fila.push_back(Vizinha);
        }
    }
    std::string Letras;
    for (TCasa Casa = ADe; Casa != APara;) {
        for (int D = 0; D < 4; ++D) {
            const TCasa Vizinha = Casa + ATabuleiro.Deslocamento(D);
            if (Distancia[Vizinha] >= 0 && Distancia[Vizinha] == Distancia[Casa] - 1) {
                Letras += LetrasPasso[D];
                Casa = Vizinha;
                break;
            }
        }
    }
    return Letras;
}

std::string Escrever(const TTabuleiroSolver& ATabuleiro,
                     const std::vector<std::pair<TCasa, int>>& AEmpurroes) {
    std::vector<std::uint8_t> Caixote(ATabuleiro.NumCasas(), 0);
    for (const TCasa Casa : ATabuleiro.CaixotesIniciais())
        Caixote[Casa] = 1;
    TCasa Jogador = ATabuleiro.JogadorInicial();
    std::string Letras;
    for (const auto& [Casa, Direcao] : AEmpurroes) {
        const TCasa Passo = ATabuleiro.Deslocamento(Direcao);
        Letras += Caminhar(ATabuleiro, Caixote, Jogador, Casa - Passo);
        Letras += LetrasEmpurrao[Direcao];
        Caixote[Casa] = 0;
        Caixote[Casa + Passo] = 1;
        Jogador = Casa;
    }
    return Letras;
}
// The search names squares in 16 bits, and keeps one push distance per square and
// target outside the tables that grow: a board past either is refused at once.
bool Cabe(const std::vector<std::string>& ALinhas, std::size_t AMaxBytes) {
    std::size_t Largura = 0;
    std::size_t Destinos = 0;
    for (const std::string& Linha : ALinhas) {
        Largura = std::max(Largura, Linha.size());
        Destinos += static_cast<std::size_t>(std::count_if(
            Linha.begin(), Linha.end(), [](char C) { return C == '.' || C == '*' || C == '+'; }));
    }
    const std::size_t Casas = (Largura + 2) * (ALinhas.size() + 2);
    return Casas <= 0xFFFF && Destinos * Casas * sizeof(std::uint16_t) <= AMaxBytes;
}

int LimiteInicial(const TTabuleiroSolver& ATabuleiro) {
    std::vector<TCasa> Caixotes = ATabuleiro.CaixotesIniciais();
    std::sort(Caixotes.begin(), Caixotes.end());
    TEmparelhamento Emparelhamento(ATabuleiro);
    const int Limite =
        Emparelhamento.LimiteInferior(Caixotes.data(), static_cast<int>(Caixotes.size()));
    return Limite == LimiteInfinito ? -1 : Limite;
}
} // namespace

TResultadoSolver TSolver::Resolver(const std::vector<std::string>& ALinhas,
                                   const TOpcoesSolver& AOpcoes) {
    const auto Inicio = std::chrono::steady_clock::now();
    TResultadoSolver Resultado;
    if (!Cabe(ALinhas, AOpcoes.MaxBytes)) {
        Resultado.Estado = TEstadoSolver::esLimiteMemoria;
        return Resultado;
    }
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(ALinhas);
    const std::size_t Caixotes = Tabuleiro.CaixotesIniciais().size();
    // Without crates a level never counts as solved; with more crates than targets
    // one crate always stays off: both are answered without a search.
    if (Caixotes == 0 || Caixotes > Tabuleiro.Destinos().size()) {
        Resultado.Estado = TEstadoSolver::esSemSolucao;
    } else {
        std::vector<std::pair<TCasa, int>> Empurroes;
        if (AOpcoes.Modo == TModoSolver::msRapido) {
            Resultado = TCarteira::Procurar(Tabuleiro, AOpcoes, Empurroes);
        } else if (AOpcoes.Modo == TModoSolver::msCaracteristicas) {
            TFessBusca Busca(Tabuleiro, AOpcoes);
            Resultado = Busca.Procurar();
            Empurroes = Busca.Empurroes();
        } else if (AOpcoes.Modo == TModoSolver::msOtimo) {
            TBuscaOtima Busca(Tabuleiro, AOpcoes);
            Resultado = Busca.Procurar();
            Empurroes = Busca.Empurroes();
        } else {
            TBusca Busca(Tabuleiro, AOpcoes);
            Resultado = Busca.Procurar();
            Empurroes = Busca.Empurroes();
        }
        Resultado.LimiteInicial = LimiteInicial(Tabuleiro);
        if (Resultado.Estado == TEstadoSolver::esResolvido) {
            Resultado.Solucao = Escrever(Tabuleiro, Empurroes);
            Resultado.Empurroes = static_cast<int>(Empurroes.size());
            Resultado.Movimentos = static_cast<int>(Resultado.Solucao.size());
        }
    }
    Resultado.Segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Inicio).count();
    return Resultado;
}
