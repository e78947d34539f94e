#include "TCaminhosOtimos.h"

#include <algorithm>
#include <limits>

namespace {
std::uint16_t Curto(int AValor) {
    return static_cast<std::uint16_t>(std::clamp(AValor, 0, 0xFFFF));
}
} // namespace

TCaminhosOtimos::TCaminhosOtimos(const TTabuleiroSolver& ATabuleiro, TOrcamentoMemoria& AOrcamento,
                                 TLimitesBusca& ALimites, TImpasseCurral* AImpasse,
                                 const TDistanciasLados* ALados)
    : FTabuleiro(ATabuleiro), FOrcamento(AOrcamento), FLimites(ALimites), FImpasse(AImpasse),
      FLados(ALados), FTabela(AOrcamento, ATabuleiro, &ALimites),
      FEmparelhamento(ATabuleiro, &ALimites), FCongelamento(ATabuleiro), FCurral(ATabuleiro),
      FRegiao(ATabuleiro), FChaves(static_cast<std::size_t>(ATabuleiro.NumCasas())) {
    if (ALados != nullptr)
        FEmparelhamento.UsarDistancias(ALados->Tabela(), ALados->NumCodigos(), ALados->Minimas());
    const auto N = static_cast<std::size_t>(ATabuleiro.NumCasas());
    FOcupada.assign(N, 0);
    FPassos.assign(N, 0);
    FOrigem.assign(N, 0);
    FMarcaPasso.assign(N, 0);
}

TResultadoSolver TCaminhosOtimos::Procurar(TTeto ATeto, TFiltroPosicoes* AFiltro,
                                           std::uint64_t ANosAntes) {
    FTeto = ATeto;
    FFiltro = AFiltro;
    FNosAntes = ANosAntes;
    if (CriarRaiz()) {
        // The table is the queue: positions are stored in the order they are found.
        for (std::uint32_t I = 0; I < FTabela.Tamanho() && !DeveParar(); ++I) {
            const TNo& No = FTabela.No(I);
            if (No.Empurroes >= FTeto.Empurroes)
                break;
            if (No.Empurroes + No.Limite <= FTeto.Empurroes)
                Expandir(I);
        }
    }
    // Nothing is proved from a loop that the limits cut short.
    if (FParagem == TEstadoSolver::esSemSolucao)
        FParagem = FLimites.Verificar();
    if (FParagem == TEstadoSolver::esSemSolucao) {
        const std::uint32_t Melhor = MelhorSolucao();
        if (Melhor != NoNenhum) {
            GuardarCaminho(Melhor);
            FMovimentos = static_cast<int>(FEntradas[Melhor].Movimentos);
            FParagem = TEstadoSolver::esResolvido;
        }
    }
    TResultadoSolver Resultado;
    Resultado.Estado = FParagem;
    Resultado.Nos = FTabela.Tamanho();
    return Resultado;
}

// The start, as node 0 with one way in; false when it is lost, past the ceiling
// or does not fit.
bool TCaminhosOtimos::CriarRaiz() {
    FCaixotes = FTabuleiro.CaixotesIniciais();
    std::sort(FCaixotes.begin(), FCaixotes.end());
    for (const TCasa Casa : FCaixotes)
        FOcupada[Casa] = 1;
    bool Perdida = false;
    for (const TCasa Casa : FCaixotes)
        Perdida = Perdida || FCongelamento.Perdida(Casa, FOcupada);
    CodificarCaixotes(FLados, FCaixotes, FTabuleiro.JogadorInicial(), FCodigos);
    const int Limite =
        FEmparelhamento.LimiteInferior(FCodigos.data(), static_cast<int>(FCodigos.size()));
    const TCasa Jogador = FRegiao.Normalizada(FTabuleiro.JogadorInicial(), FOcupada);
    Descarregar();
    if (Perdida || Limite == LimiteInfinito || Limite > FTeto.Empurroes || Cortado(0, Limite, 0))
        return false;
    TNo Raiz{};
    Raiz.Chave = FChaves.Jogador[Jogador];
    FFilhoCompacto.clear();
    for (const TCasa Casa : FCaixotes) {
        Raiz.Chave ^= FChaves.Caixote[Casa];
        FFilhoCompacto.push_back(static_cast<std::uint16_t>(Casa));
    }
    Raiz.Pai = NoNenhum;
    Raiz.Jogador = static_cast<std::uint16_t>(Jogador);
    Raiz.Limite = Curto(Limite);
    if (!FOrcamento.Garantir(FPrimeiraEntrada, 1) ||
        FTabela.Acrescentar(Raiz, FFilhoCompacto.data()) == NoNenhum) {
        FParagem = TEstadoSolver::esLimiteMemoria;
        return false;
    }
    FPrimeiraEntrada.push_back(NoNenhum);
    if (Limite == 0 && FTeto.Empurroes > 0)
        FTeto = {0, std::numeric_limits<int>::max(), true};
    return Entrar(0, FTabuleiro.JogadorInicial(), 0, NoNenhum, 0);
}

void TCaminhosOtimos::Descarregar() {
    for (const TCasa Casa : FCaixotes)
        FOcupada[Casa] = 0;
}

void TCaminhosOtimos::Expandir(std::uint32_t AIndice) {
    const TNo& No = FTabela.No(AIndice);
    FTabela.Caixotes(AIndice, FCaixotes);
    for (const TCasa Casa : FCaixotes)
        FOcupada[Casa] = 1;
    Caminhar(AIndice);
    const TCasa Jogador = No.Jogador;
    if (!FFontes.empty() && !Cortado(No.Empurroes, No.Limite, FFontes[0].first)) {
        FRegiao.Explorar(Jogador, FOcupada);
        CodificarCaixotes(FLados, FCaixotes, Jogador, FCodigos);
        FEmparelhamento.Preparar(FCodigos.data(), static_cast<int>(FCodigos.size()));
        if (!Perdida(Jogador)) {
            const int N = static_cast<int>(FCaixotes.size());
            for (int K = 0; K < N; ++K) {
                for (int D = 0; D < 4; ++D)
                    GerarFilho(AIndice, K, D);
            }
        }
    }
    Descarregar();
}

// A PI-corral that needs pushes and offers none, or a corral that the small
// search proves lost.
bool TCaminhosOtimos::Perdida(TCasa AJogador) {
    if (FCurral.Restringir(FOcupada, FRegiao.Visita(), FRegiao.Marca(), FCaixotes, FRestritos) &&
        FRestritos.empty())
        return true;
    if (FImpasse == nullptr)
        return false;
    for (int I = 0; I < FCurral.NumOutros(); ++I) {
        std::uint32_t Marca = 0;
        FCurral.Outro(I, FBarreiraCurral, Marca);
        if (FImpasse->Perdido(FBarreiraCurral, FOcupada, AJogador, FCurral.Area(), Marca))
            return true;
    }
    return false;
}

void TCaminhosOtimos::GerarFilho(std::uint32_t APai, int ACaixote, int ADirecao) {
    if (FParagem != TEstadoSolver::esSemSolucao)
        return;
    const TCasa Passo = FTabuleiro.Deslocamento(ADirecao);
    const TCasa Casa = FCaixotes[ACaixote];
    const TCasa De = Casa - Passo;
    const TCasa Para = Casa + Passo;
    if (FMarcaPasso[De] != FMarca || FTabuleiro.Parede(Para) || FOcupada[Para] ||
        FTabuleiro.Morta(Para))
        return;
    const int Empurroes = FTabela.No(APai).Empurroes + 1;
    const std::uint32_t Movimentos = FPassos[De] + 1;
    if (Cortado(Empurroes, 0, Movimentos))
        return;
    FOcupada[Casa] = 0;
    FOcupada[Para] = 1;
    const bool Congelada = FCongelamento.Perdida(Para, FOcupada);
    const int Limite =
        Congelada ? LimiteInfinito
                  : FEmparelhamento.LimiteMovido(ACaixote, CodigoEmpurrado(FLados, Para, ADirecao));
    const bool Dentro = Limite != LimiteInfinito && Empurroes + Limite <= FTeto.Empurroes &&
                        !Cortado(Empurroes, Limite, Movimentos);
    const TCasa Jogador = Dentro ? FRegiao.NormalizadaFilho(Casa, Para, FOcupada) : Casa;
    FOcupada[Para] = 0;
    FOcupada[Casa] = 1;
    if (!Dentro)
        return;
    const std::uint32_t Filho = Guardar(APai, ACaixote, ADirecao, Jogador, Limite);
    // A child met before by fewer pushes is no step of a way with the fewest.
    if (Filho != NoNenhum && FTabela.No(Filho).Empurroes == Empurroes)
        Entrar(Filho, Casa, Movimentos, FOrigem[De], ADirecao);
}

// Whether a way into a position AEmpurroes pushes from the start, with a bound of
// ALimite and AMovimentos moves so far, cannot beat the solution in hand: when
// every solution through it has the ceiling's pushes, the pushes still to make
// are moves too.
bool TCaminhosOtimos::Cortado(int AEmpurroes, int ALimite, std::uint64_t AMovimentos) const {
    if (!FTeto.Minimo && AEmpurroes + ALimite < FTeto.Empurroes)
        return false;
    return AMovimentos + static_cast<std::uint64_t>(FTeto.Empurroes - AEmpurroes) >=
           static_cast<std::uint64_t>(FTeto.Movimentos);
}

// The node of the child of APai by that push, made when new; NoNenhum when the
// filter refuses it or it does not fit.
std::uint32_t TCaminhosOtimos::Guardar(std::uint32_t APai, int ACaixote, int ADirecao,
                                       TCasa AJogador, int ALimite) {
    const TCasa Casa = FCaixotes[ACaixote];
    const TCasa Para = Casa + FTabuleiro.Deslocamento(ADirecao);
    FFilho = FCaixotes;
    FFilho[ACaixote] = Para;
    ReordenarMovido(FFilho, ACaixote);
    FFilhoCompacto.resize(FFilho.size());
    for (std::size_t I = 0; I < FFilho.size(); ++I)
        FFilhoCompacto[I] = static_cast<std::uint16_t>(FFilho[I]);
    const TNo& Pai = FTabela.No(APai);
    const std::uint64_t ChaveCaixotes =
        Pai.Chave ^ FChaves.Jogador[Pai.Jogador] ^ FChaves.Caixote[Casa] ^ FChaves.Caixote[Para];
    TNo Filho{};
    Filho.Chave = ChaveCaixotes ^ FChaves.Jogador[AJogador];
    Filho.Jogador = static_cast<std::uint16_t>(AJogador);
    const std::uint32_t Existente =
        FTabela.Procurar(Filho.Chave, FFilhoCompacto.data(), Filho.Jogador);
    if (Existente != NoNenhum)
        return Existente;
    if (FFiltro != nullptr && !FFiltro->Admite(FFilhoCompacto.data(), ChaveCaixotes))
        return NoNenhum;
    Filho.Pai = APai;
    Filho.Empurroes = Curto(Pai.Empurroes + 1);
    Filho.Limite = Curto(ALimite);
    if (!FOrcamento.Garantir(FPrimeiraEntrada, FPrimeiraEntrada.size() + 1)) {
        FParagem = TEstadoSolver::esLimiteMemoria;
        return NoNenhum;
    }
    const std::uint32_t Novo = FTabela.Acrescentar(Filho, FFilhoCompacto.data());
    if (Novo == NoNenhum) {
        FParagem = TEstadoSolver::esLimiteMemoria;
        return NoNenhum;
    }
    FPrimeiraEntrada.push_back(NoNenhum);
    // The first solved position met: no solution has fewer pushes, and none with
    // as many is in hand yet.
    if (ALimite == 0 && Filho.Empurroes < FTeto.Empurroes)
        FTeto = {Filho.Empurroes, std::numeric_limits<int>::max(), true};
    return Novo;
}

// A walk from every way into the loaded position at once, each starting with the
// moves it already took: level by level, a way in joining at its own count.
void TCaminhosOtimos::Caminhar(std::uint32_t AIndice) {
    FFontes.clear();
    for (std::uint32_t E = FPrimeiraEntrada[AIndice]; E != NoNenhum; E = FEntradas[E].Seguinte)
        FFontes.emplace_back(FEntradas[E].Movimentos, E);
    std::sort(FFontes.begin(), FFontes.end());
    ++FMarca;
    FNivel.clear();
    std::size_t Fonte = 0;
    std::uint32_t Custo = FFontes.empty() ? 0 : FFontes[0].first;
    while (Fonte < FFontes.size() || !FNivel.empty()) {
        if (FNivel.empty())
            Custo = std::max(Custo, FFontes[Fonte].first);
        for (; Fonte < FFontes.size() && FFontes[Fonte].first == Custo; ++Fonte) {
            const TCasa Casa = FEntradas[FFontes[Fonte].second].Jogador;
            if (FMarcaPasso[Casa] == FMarca)
                continue;
            FMarcaPasso[Casa] = FMarca;
            FPassos[Casa] = Custo;
            FOrigem[Casa] = FFontes[Fonte].second;
            FNivel.push_back(Casa);
        }
        FProximo.clear();
        for (const TCasa Casa : FNivel) {
            for (int D = 0; D < 4; ++D) {
                const TCasa Vizinha = Casa + FTabuleiro.Deslocamento(D);
                if (FMarcaPasso[Vizinha] == FMarca || FTabuleiro.Parede(Vizinha) ||
                    FOcupada[Vizinha])
                    continue;
                FMarcaPasso[Vizinha] = FMarca;
                FPassos[Vizinha] = Custo + 1;
                FOrigem[Vizinha] = FOrigem[Casa];
                FProximo.push_back(Vizinha);
            }
        }
        FNivel.swap(FProximo);
        ++Custo;
    }
}

// The way into position AIndice with the keeper on AJogador, kept when it is the
// cheapest yet.
bool TCaminhosOtimos::Entrar(std::uint32_t AIndice, TCasa AJogador, std::uint32_t AMovimentos,
                             std::uint32_t AAnterior, int ADirecao) {
    for (std::uint32_t E = FPrimeiraEntrada[AIndice]; E != NoNenhum; E = FEntradas[E].Seguinte) {
        TEntrada& Entrada = FEntradas[E];
        if (Entrada.Jogador != AJogador)
            continue;
        if (AMovimentos < Entrada.Movimentos) {
            Entrada.Movimentos = AMovimentos;
            Entrada.Anterior = AAnterior;
            Entrada.Direcao = static_cast<std::uint8_t>(ADirecao);
        }
        return true;
    }
    if (!FOrcamento.Garantir(FEntradas, FEntradas.size() + 1)) {
        FParagem = TEstadoSolver::esLimiteMemoria;
        return false;
    }
    FEntradas.push_back({FPrimeiraEntrada[AIndice], AAnterior, AMovimentos,
                         static_cast<std::uint16_t>(AJogador),
                         static_cast<std::uint8_t>(ADirecao)});
    FPrimeiraEntrada[AIndice] = static_cast<std::uint32_t>(FEntradas.size() - 1);
    return true;
}

// The cheapest way into a solved position with the ceiling's pushes, or NoNenhum.
// Every way kept beats the solution in hand: the others were cut.
std::uint32_t TCaminhosOtimos::MelhorSolucao() const {
    std::uint32_t Melhor = NoNenhum;
    for (std::uint32_t I = 0; I < FTabela.Tamanho(); ++I) {
        const TNo& No = FTabela.No(I);
        if (No.Limite != 0 || No.Empurroes != FTeto.Empurroes)
            continue;
        for (std::uint32_t E = FPrimeiraEntrada[I]; E != NoNenhum; E = FEntradas[E].Seguinte) {
            if (Melhor == NoNenhum || FEntradas[E].Movimentos < FEntradas[Melhor].Movimentos)
                Melhor = E;
        }
    }
    return Melhor;
}

bool TCaminhosOtimos::DeveParar() {
    if (FParagem == TEstadoSolver::esSemSolucao)
        FParagem = FLimites.Verificar(FNosAntes + FTabela.Tamanho());
    return FParagem != TEstadoSolver::esSemSolucao;
}

// The start's way in has no parent and stands for no push.
void TCaminhosOtimos::GuardarCaminho(std::uint32_t AEntrada) {
    FEmpurroes.clear();
    for (std::uint32_t E = AEntrada; FEntradas[E].Anterior != NoNenhum; E = FEntradas[E].Anterior)
        FEmpurroes.emplace_back(FEntradas[E].Jogador, FEntradas[E].Direcao);
    std::reverse(FEmpurroes.begin(), FEmpurroes.end());
}
