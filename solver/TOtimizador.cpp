#include "TOtimizador.h"

#include "TCaminhosOtimos.h"
#include "TVizinhanca.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace {
struct TPasso {
    int Caixotes; // crates that may stand elsewhere
    int Raio;     // how far from the crates they stand in for
};

// Each step is tried around the solution in hand until it brings nothing more.
constexpr TPasso Passos[] = {{1, 1000}, {2, 4}, {2, 8}, {3, 3}, {3, 6}, {4, 3}};

int Movimentos(const TTabuleiroSolver& ATabuleiro, const std::vector<TEmpurrao>& AEmpurroes) {
    return static_cast<int>(EscreverEmpurroes(ATabuleiro, AEmpurroes).size());
}

// The start's lower bound on pushes: by the board's own distances, or by the
// distances that know the keeper's side when ALados is given; -1 without one.
int LimiteInicial(const TTabuleiroSolver& ATabuleiro, const TDistanciasLados* ALados) {
    std::vector<TCasa> Caixotes = ATabuleiro.CaixotesIniciais();
    std::sort(Caixotes.begin(), Caixotes.end());
    std::vector<TCasa> Codigos;
    CodificarCaixotes(ALados, Caixotes, ATabuleiro.JogadorInicial(), Codigos);
    TEmparelhamento Emparelhamento(ATabuleiro);
    if (ALados != nullptr)
        Emparelhamento.UsarDistancias(ALados->Tabela(), ALados->NumCodigos());
    const int Limite =
        Emparelhamento.LimiteInferior(Codigos.data(), static_cast<int>(Codigos.size()));
    return Limite == LimiteInfinito ? -1 : Limite;
}
} // namespace

TOtimizador::TOtimizador(const TTabuleiroSolver& ATabuleiro, TOrcamentoMemoria& AOrcamento,
                         TLimitesBusca& ALimites, TImpasseCurral* AImpasse,
                         const TDistanciasLados* ALados)
    : FTabuleiro(ATabuleiro), FOrcamento(AOrcamento), FLimites(ALimites), FImpasse(AImpasse),
      FLados(ALados) {}

void TOtimizador::Melhorar(std::vector<TEmpurrao>& AEmpurroes, std::uint64_t& ANos) {
    int Empurroes = static_cast<int>(AEmpurroes.size());
    int Total = Movimentos(FTabuleiro, AEmpurroes);
    for (const TPasso& Passo : Passos) {
        for (bool Melhorou = true; Melhorou;) {
            Melhorou = false;
            const std::size_t Antes = FOrcamento.Usados();
            TVizinhanca Vizinhanca(FTabuleiro, AEmpurroes, Passo.Caixotes, Passo.Raio);
            auto Caminhos = std::make_unique<TCaminhosOtimos>(FTabuleiro, FOrcamento, FLimites,
                                                              FImpasse, FLados);
            const TResultadoSolver R =
                Caminhos->Procurar({Empurroes, Total, false}, &Vizinhanca, ANos);
            ANos += R.Nos;
            if (R.Estado == TEstadoSolver::esResolvido) {
                const int NovosEmpurroes = static_cast<int>(Caminhos->Empurroes().size());
                const int NovoTotal = Caminhos->Movimentos();
                if (NovosEmpurroes < Empurroes ||
                    (NovosEmpurroes == Empurroes && NovoTotal < Total)) {
                    AEmpurroes = Caminhos->Empurroes();
                    Empurroes = NovosEmpurroes;
                    Total = NovoTotal;
                    Melhorou = true;
                }
            }
            Caminhos.reset();
            FOrcamento.Libertar(FOrcamento.Usados() - Antes);
            if (R.Estado != TEstadoSolver::esResolvido && R.Estado != TEstadoSolver::esSemSolucao)
                return;
        }
    }
}

TResultadoSolver TOtimizador::Otimizar(const std::vector<std::string>& ALinhas,
                                       const std::string& ASolucao, const TOpcoesSolver& AOpcoes) {
    const auto Inicio = std::chrono::steady_clock::now();
    TResultadoSolver Resultado;
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(ALinhas);
    std::vector<TEmpurrao> Empurroes;
    if (!LerEmpurroes(Tabuleiro, ASolucao, Empurroes)) {
        Resultado.Estado = TEstadoSolver::esSemSolucao;
        return Resultado;
    }
    TOpcoesSolver Opcoes = AOpcoes;
    TLimitesBusca Limites(Opcoes);
    TOrcamentoMemoria Orcamento(Opcoes.MaxBytes);
    std::unique_ptr<TDistanciasLados> Lados;
    if (Orcamento.Cabe(TDistanciasLados::Bytes(Tabuleiro) * 4)) {
        Orcamento.Registar(0, TDistanciasLados::Bytes(Tabuleiro));
        Lados = std::make_unique<TDistanciasLados>(Tabuleiro);
    }
    TOtimizador Otimizador(Tabuleiro, Orcamento, Limites, nullptr, Lados.get());
    Otimizador.Melhorar(Empurroes, Resultado.Nos);
    Resultado.Estado = TEstadoSolver::esResolvido;
    Resultado.Solucao = EscreverEmpurroes(Tabuleiro, Empurroes);
    Resultado.Empurroes = static_cast<int>(Empurroes.size());
    Resultado.Movimentos = static_cast<int>(Resultado.Solucao.size());
    Resultado.LimiteInicial = LimiteInicial(Tabuleiro, nullptr);
    Resultado.EmpurroesOtimos = Resultado.Empurroes == Resultado.LimiteInicial ||
                                Resultado.Empurroes == LimiteInicial(Tabuleiro, Lados.get());
    Resultado.BytesPico = Orcamento.Pico();
    Resultado.Segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Inicio).count();
    return Resultado;
}
