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

// Solutions longer than this are taken a stretch at a time, stretches of this
// many pushes, each starting half a stretch after the one before.
constexpr std::size_t TamanhoTrecho = 40;

bool Melhor(std::size_t AEmpurroes, int AMovimentos, std::size_t AOutros, int AOutros2) {
    return AEmpurroes < AOutros || (AEmpurroes == AOutros && AMovimentos < AOutros2);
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
    for (const TPasso& Passo : Passos) {
        while (!FParado && (AEmpurroes.size() <= TamanhoTrecho
                                ? Ronda(AEmpurroes, Passo.Caixotes, Passo.Raio, ANos)
                                : Trechos(AEmpurroes, Passo.Caixotes, Passo.Raio, ANos))) {
        }
    }
}

// One search around the whole solution; true when it found a better one.
bool TOtimizador::Ronda(std::vector<TEmpurrao>& AEmpurroes, int ACaixotes, int ARaio,
                        std::uint64_t& ANos) {
    const int Empurroes = static_cast<int>(AEmpurroes.size());
    const int Movimentos = MovimentosEmpurroes(FTabuleiro, AEmpurroes);
    const std::size_t Antes = FOrcamento.Usados();
    TVizinhanca Vizinhanca(FTabuleiro, AEmpurroes, ACaixotes, ARaio);
    auto Caminhos =
        std::make_unique<TCaminhosOtimos>(FTabuleiro, FOrcamento, FLimites, FImpasse, FLados);
    const TResultadoSolver R =
        Caminhos->Procurar({Empurroes, Movimentos, false}, &Vizinhanca, ANos);
    ANos += R.Nos;
    const bool Melhorou =
        R.Estado == TEstadoSolver::esResolvido &&
        Melhor(Caminhos->Empurroes().size(), Caminhos->Movimentos(), AEmpurroes.size(), Movimentos);
    if (Melhorou)
        AEmpurroes = Caminhos->Empurroes();
    Caminhos.reset();
    FOrcamento.Libertar(FOrcamento.Usados() - Antes);
    FParado = R.Estado != TEstadoSolver::esResolvido && R.Estado != TEstadoSolver::esSemSolucao;
    return Melhorou;
}

// One pass over the stretches of a long solution; true when one was shortened.
bool TOtimizador::Trechos(std::vector<TEmpurrao>& AEmpurroes, int ACaixotes, int ARaio,
                          std::uint64_t& ANos) {
    bool Melhorou = false;
    for (std::size_t Inicio = 0; Inicio < AEmpurroes.size() && !FParado;
         Inicio += TamanhoTrecho / 2) {
        const std::size_t Fim = std::min(AEmpurroes.size(), Inicio + TamanhoTrecho);
        Melhorou = Trecho(AEmpurroes, Inicio, Fim, ACaixotes, ARaio, ANos) || Melhorou;
        if (Fim == AEmpurroes.size())
            break;
    }
    return Melhorou;
}

// The pushes from AInicio to AFim as the solution of a level of their own, made
// better there and put back when the whole solution is then better.
bool TOtimizador::Trecho(std::vector<TEmpurrao>& AEmpurroes, std::size_t AInicio, std::size_t AFim,
                         int ACaixotes, int ARaio, std::uint64_t& ANos) {
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(NivelDoTrecho(AEmpurroes, AInicio, AFim));
    const std::size_t Antes = FOrcamento.Usados();
    std::unique_ptr<TDistanciasLados> Lados;
    if (FOrcamento.Cabe(TDistanciasLados::Bytes(Tabuleiro) * 4)) {
        FOrcamento.Registar(0, TDistanciasLados::Bytes(Tabuleiro));
        Lados = std::make_unique<TDistanciasLados>(Tabuleiro, &FLimites);
        if (Lados->Cortada())
            Lados.reset();
    }
    const auto Primeiro = AEmpurroes.begin() + static_cast<std::ptrdiff_t>(AInicio);
    const auto Ultimo = AEmpurroes.begin() + static_cast<std::ptrdiff_t>(AFim);
    std::vector<TEmpurrao> Parte(Primeiro, Ultimo);
    TOtimizador Otimizador(Tabuleiro, FOrcamento, FLimites, nullptr, Lados.get());
    const bool Encurtado = Otimizador.Ronda(Parte, ACaixotes, ARaio, ANos);
    FParado = Otimizador.FParado;
    Lados.reset();
    FOrcamento.Libertar(FOrcamento.Usados() - Antes);
    if (!Encurtado)
        return false;
    std::vector<TEmpurrao> Novos(AEmpurroes.begin(), Primeiro);
    Novos.insert(Novos.end(), Parte.begin(), Parte.end());
    Novos.insert(Novos.end(), Ultimo, AEmpurroes.end());
    // The stretch may end with the keeper elsewhere: the rest must still play.
    const int Movimentos = MovimentosEmpurroes(FTabuleiro, Novos);
    if (Movimentos < 0 || !Melhor(Novos.size(), Movimentos, AEmpurroes.size(),
                                  MovimentosEmpurroes(FTabuleiro, AEmpurroes)))
        return false;
    AEmpurroes = Novos;
    return true;
}

// The level whose start is the position after the first AInicio pushes and
// whose targets are the crates after the first AFim, on the same squares.
std::vector<std::string> TOtimizador::NivelDoTrecho(const std::vector<TEmpurrao>& AEmpurroes,
                                                    std::size_t AInicio, std::size_t AFim) const {
    std::vector<std::uint8_t> Caixote(static_cast<std::size_t>(FTabuleiro.NumCasas()), 0);
    std::vector<std::uint8_t> Destino(Caixote.size(), 0);
    for (const TCasa Casa : CaixotesApos(FTabuleiro, AEmpurroes, AInicio))
        Caixote[Casa] = 1;
    for (const TCasa Casa : CaixotesApos(FTabuleiro, AEmpurroes, AFim))
        Destino[Casa] = 1;
    const TCasa Jogador =
        AInicio == 0 ? FTabuleiro.JogadorInicial() : AEmpurroes[AInicio - 1].first;
    std::vector<std::string> Linhas;
    for (int Y = 1; Y + 1 < FTabuleiro.Altura(); ++Y) {
        std::string Linha;
        for (int X = 1; X + 1 < FTabuleiro.Largura(); ++X) {
            const TCasa Casa = Y * FTabuleiro.Largura() + X;
            const char Chao = Casa == Jogador ? '@' : ' ';
            const char Alvo = Casa == Jogador ? '+' : '.';
            Linha += FTabuleiro.Parede(Casa) ? '#'
                     : Caixote[Casa]         ? (Destino[Casa] ? '*' : '$')
                     : Destino[Casa]         ? Alvo
                                             : Chao;
        }
        Linhas.push_back(Linha);
    }
    return Linhas;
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
        Lados = std::make_unique<TDistanciasLados>(Tabuleiro, &Limites);
        if (Lados->Cortada())
            Lados.reset();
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
