#include "TBuscaReversa.h"

#include "TApinhado.h"
#include "TInundacao.h"
#include "TVerificacaoEmpurroes.h"

#include <algorithm>
#include <functional>

TBuscaReversa::TBuscaReversa(const TTabuleiroSolver& ATabuleiro, const TOpcoesSolver& AOpcoes,
                             const TLimitesBusca& ALimites, TOrcamentoMemoria* APartilhado)
    : FTabuleiro(ATabuleiro), FLimites(ALimites), FAplicavel(Aplicavel(ATabuleiro)),
      FOrcamento(AOpcoes.MaxBytes, APartilhado), FTabela(FOrcamento, ATabuleiro, &FLimites),
      FEmparelhamento(ATabuleiro, &FLimites), FApinhadaPedida(AOpcoes.ReversaApinhada),
      FPesoApinhada(std::max(AOpcoes.PesoLimiteReversa, 0)),
      FParte(static_cast<std::size_t>(std::max(AOpcoes.ParteReversa, 1))) {
    if (!FAplicavel)
        return;
    if (!FOrcamento.Reservar(TDistanciasInicio::Bytes(ATabuleiro))) {
        FParagem = TEstadoSolver::esLimiteMemoria;
        return;
    }
    FDistancias = std::make_unique<TDistanciasInicio>(ATabuleiro, &FLimites);
    if (FDistancias->Cortada()) {
        FParagem = FLimites.Verificar();
        return;
    }
    FEmparelhamento.UsarDistancias(FDistancias->Tabela(), FDistancias->NumCasas(),
                                   FDistancias->Minimas());
    FPresos = std::make_unique<TPuxadosPresos>(ATabuleiro, FDistancias->Minimas());
    const auto N = static_cast<std::size_t>(ATabuleiro.NumCasas());
    FOcupada.assign(N, 0);
    FVisita.assign(N, 0);
    FVisitaFilho.assign(N, 0);
    FFila.assign(N, 0);
    for (const TCasa Casa : ATabuleiro.CaixotesIniciais())
        FOcupada[Casa] = 1;
    FJogadorInicio = RegiaoNormalizada(ATabuleiro.JogadorInicial());
    for (const TCasa Casa : ATabuleiro.CaixotesIniciais())
        FOcupada[Casa] = 0;
}

TResultadoSolver TBuscaReversa::Procurar() {
    TResultadoSolver Resultado;
    if (!FAplicavel) {
        Resultado.Estado = TEstadoSolver::esLimiteNos;
        return Resultado;
    }
    if (FDistancias != nullptr && !DeveParar() && CriarRaizes()) {
        while (FChegada == NoNenhum && !FAbertos.empty() && !DeveParar()) {
            const std::uint32_t Indice = Tirar();
            if (Indice != NoNenhum && !Expandir(Indice))
                break;
        }
    }
    Resultado.Estado = FChegada != NoNenhum ? TEstadoSolver::esResolvido : FParagem;
    Resultado.Nos = FTabela.Tamanho();
    Resultado.BytesPico = FOrcamento.Pico();
    if (FChegada != NoNenhum)
        AcrescentarEmpurroes(FChegada, FEmpurroes);
    return Resultado;
}

bool TBuscaReversa::Avancar(const TTabelaNos& AOutra) {
    FOutra = &AOutra;
    if (Activa() && !FComRaizes) {
        FComRaizes = true;
        CriarRaizes();
    }
    while (Activa() && FTabela.Tamanho() < FParte * AOutra.Tamanho()) {
        if (FAbertos.empty()) {
            FEsgotada = true;
            break;
        }
        if (DeveParar())
            break;
        const std::uint32_t Indice = Tirar();
        if (Indice != NoNenhum)
            Expandir(Indice);
    }
    return Activa();
}

bool TBuscaReversa::Activa() const {
    return FDistancias != nullptr && FParagem == TEstadoSolver::esSemSolucao && !FEsgotada &&
           !Encontrou() && FChegada == NoNenhum;
}

void TBuscaReversa::AcrescentarEmpurroes(std::uint32_t ANo,
                                         std::vector<TEmpurrao>& AEmpurroes) const {
    for (std::uint32_t I = ANo; FTabela.No(I).Pai != NoNenhum; I = FTabela.No(I).Pai) {
        const TNo& No = FTabela.No(I);
        // The pull took the crate from CaixoteDe one step along Direcao: the push
        // takes it back from there, the other way.
        AEmpurroes.emplace_back(No.CaixoteDe + FTabuleiro.Deslocamento(No.Direcao), No.Direcao ^ 1);
    }
}

bool TBuscaReversa::Juntar(std::uint32_t ANo, std::vector<TEmpurrao>& AEmpurroes) const {
    AcrescentarEmpurroes(ANo, AEmpurroes);
    return EmpurroesResolvem(FTabuleiro, AEmpurroes);
}

// Every crate on a target, and the keeper in each free region in turn; regions
// are found in the order of their lowest square, which is their normalised one.
bool TBuscaReversa::CriarRaizes() {
    FCaixotes = FTabuleiro.Destinos();
    std::sort(FCaixotes.begin(), FCaixotes.end());
    const int Limite =
        FEmparelhamento.LimiteInferior(FCaixotes.data(), static_cast<int>(FCaixotes.size()));
    if (Limite == LimiteInfinito) {
        Interrompida();
        return false;
    }
    if (FApinhadaPedida && Apinhado(Limite, FCaixotes.size())) {
        FContarPresos = true;
        FPesoLimite = static_cast<std::uint64_t>(FPesoApinhada);
    }
    for (const TCasa Casa : FCaixotes)
        FOcupada[Casa] = 1;
    const int Presos = ContarPresos(FCaixotes);
    FFilhoCompacto.assign(FCaixotes.begin(), FCaixotes.end());
    std::uint64_t ChaveCaixotes = 0;
    for (const TCasa Casa : FCaixotes)
        ChaveCaixotes ^= FChaves.Caixote[Casa];
    ++FMarca;
    bool Feitas = true;
    for (TCasa Casa = 0; Casa < FTabuleiro.NumCasas() && Feitas; ++Casa) {
        if (FTabuleiro.Parede(Casa) || FOcupada[Casa] || FVisita[Casa] == FMarca)
            continue;
        Inundar(Casa, FVisita, FMarca);
        TNo Raiz{};
        Raiz.Chave = ChaveCaixotes ^ FChaves.Jogador[Casa];
        Raiz.Pai = NoNenhum;
        Raiz.Jogador = static_cast<std::uint16_t>(Casa);
        Raiz.Limite = static_cast<std::uint16_t>(std::min(Limite, 0xFFFF));
        Raiz.Presos = static_cast<std::uint8_t>(Presos);
        Feitas = Acrescentar(Raiz);
    }
    for (const TCasa Casa : FCaixotes)
        FOcupada[Casa] = 0;
    return Feitas;
}

bool TBuscaReversa::Expandir(std::uint32_t AIndice) {
    const TNo No = FTabela.No(AIndice);
    FTabela.Caixotes(AIndice, FCaixotes);
    for (const TCasa Casa : FCaixotes)
        FOcupada[Casa] = 1;
    // The keeper's region and its cut squares, so that a child's region needs no
    // flood of its own (the count of regions is not asked for).
    FArticulacoes.ConstruirRegiao(FOcupada, No.Jogador, 0);
    FEmparelhamento.Preparar(FCaixotes.data(), static_cast<int>(FCaixotes.size()));
    const int N = static_cast<int>(FCaixotes.size());
    for (int K = 0; K < N && !Interrompida() && Activa(); ++K) {
        for (int D = 0; D < 4; ++D)
            GerarFilho(AIndice, K, D);
    }
    Interrompida();
    for (const TCasa Casa : FCaixotes)
        FOcupada[Casa] = 0;
    return FParagem == TEstadoSolver::esSemSolucao;
}

// The keeper stands on Para, next to the crate, and steps back to Atras; the
// crate follows it onto Para.
void TBuscaReversa::GerarFilho(std::uint32_t APai, int ACaixote, int ADirecao) {
    const TCasa Passo = FTabuleiro.Deslocamento(ADirecao);
    const TCasa Casa = FCaixotes[ACaixote];
    const TCasa Para = Casa + Passo;
    const TCasa Atras = Para + Passo;
    if (!FArticulacoes.Buscada(Para) || FTabuleiro.Parede(Atras) || FOcupada[Atras] ||
        FDistancias->Inalcancavel(Para) || !Activa())
        return;
    FOcupada[Casa] = 0;
    FOcupada[Para] = 1;
    const int Limite = FEmparelhamento.LimiteMovido(ACaixote, Para);
    const std::uint16_t Jogador = Limite == LimiteInfinito ? 0 : RegiaoFilho(Casa, Para, Atras);
    int Presos = 0;
    if (Limite != LimiteInfinito) {
        FFilho = FCaixotes;
        FFilho[ACaixote] = Para;
        Presos = ContarPresos(FFilho);
    }
    FOcupada[Para] = 0;
    FOcupada[Casa] = 1;
    if (Limite == LimiteInfinito)
        return;
    ReordenarMovido(FFilho, ACaixote);
    const TNo& Pai = FTabela.No(APai);
    TNo Filho{};
    Filho.Chave = Pai.Chave ^ FChaves.Jogador[Pai.Jogador] ^ FChaves.Caixote[Casa] ^
                  FChaves.Caixote[Para] ^ FChaves.Jogador[Jogador];
    Filho.Pai = APai;
    Filho.Empurroes = static_cast<std::uint16_t>(std::min(Pai.Empurroes + 1, 0xFFFF));
    Filho.Jogador = Jogador;
    Filho.CaixoteDe = static_cast<std::uint16_t>(Casa);
    Filho.Limite = static_cast<std::uint16_t>(std::min(Limite, 0xFFFF));
    Filho.Direcao = static_cast<std::uint8_t>(ADirecao);
    Filho.Presos = static_cast<std::uint8_t>(Presos);
    FFilhoCompacto.assign(FFilho.begin(), FFilho.end());
    if (FTabela.Procurar(Filho.Chave, FFilhoCompacto.data(), Jogador) != NoNenhum)
        return;
    Acrescentar(Filho);
}

// A new position (its crates in FFilhoCompacto): kept, looked up in the other
// search's table, and opened. False when the table had no room for it.
bool TBuscaReversa::Acrescentar(const TNo& ANo) {
    const std::uint32_t Indice = FTabela.Acrescentar(ANo, FFilhoCompacto.data());
    if (Indice == NoNenhum) {
        FParagem = FTabela.Cortada() ? FLimites.Verificar() : TEstadoSolver::esLimiteMemoria;
        return false;
    }
    if (FOutra != nullptr) {
        const std::uint32_t Outra = FOutra->Procurar(ANo.Chave, FFilhoCompacto.data(), ANo.Jogador);
        if (Outra != NoNenhum) {
            FEncontroOutra = Outra;
            FEncontroPropria = Indice;
            return true;
        }
    }
    if (ANo.Limite == 0 && ANo.Jogador == FJogadorInicio) {
        FChegada = Indice;
        return true;
    }
    return Abrir(Indice);
}

bool TBuscaReversa::Abrir(std::uint32_t AIndice) {
    if (!FOrcamento.Garantir(FAbertos, FAbertos.size() + 1)) {
        FParagem = TEstadoSolver::esLimiteMemoria;
        return false;
    }
    // Lowest bound, weighted as in the push search, then the newest among equals.
    const TNo& No = FTabela.No(AIndice);
    const std::uint64_t Custo = FPesoLimite * (No.Limite + No.Presos) + No.Empurroes;
    FAbertos.push_back((Custo << 32) | (0xFFFFFFFFu - AIndice));
    std::push_heap(FAbertos.begin(), FAbertos.end(), std::greater<>());
    return true;
}

// The best open position, or NoNenhum when the one taken was already expanded.
std::uint32_t TBuscaReversa::Tirar() {
    std::pop_heap(FAbertos.begin(), FAbertos.end(), std::greater<>());
    const std::uint32_t Indice = 0xFFFFFFFFu - static_cast<std::uint32_t>(FAbertos.back());
    FAbertos.pop_back();
    TNo& No = FTabela.No(Indice);
    if (No.Fechado)
        return NoNenhum;
    No.Fechado = 1;
    return Indice;
}

TCasa TBuscaReversa::Inundar(TCasa ADe, std::vector<std::uint32_t>& AVisita, std::uint32_t AMarca) {
    return InundarRegiao(FTabuleiro, FOcupada.data(), AVisita.data(), AMarca, FFila.data(), ADe);
}

std::uint16_t TBuscaReversa::RegiaoNormalizada(TCasa ADe) {
    return static_cast<std::uint16_t>(Inundar(ADe, FVisitaFilho, ++FMarcaFilho));
}

// The child's region: the parent's without Para, where the crate now stands, in
// the piece of Atras; Casa, which the crate left, joins it when one of the pieces
// next to Casa is that one, and brings the others along. Only a square next to
// Casa from another region of the parent's asks for a flood.
std::uint16_t TBuscaReversa::RegiaoFilho(TCasa ACasa, TCasa APara, TCasa AAtras) {
    const TCasa Jogador = FArticulacoes.Peca(APara, AAtras);
    TCasa Menor = ACasa;
    bool Junta = false;
    bool Outra = false;
    for (const TCasa Passo : FTabuleiro.Deslocamentos()) {
        const TCasa Vizinha = ACasa + Passo;
        if (FTabuleiro.Parede(Vizinha) || FOcupada[Vizinha])
            continue;
        if (!FArticulacoes.Buscada(Vizinha)) {
            Outra = true;
            continue;
        }
        const TCasa Peca = FArticulacoes.Peca(APara, Vizinha);
        Junta = Junta || Peca == Jogador;
        Menor = std::min(Menor, Peca);
    }
    if (!Junta)
        return static_cast<std::uint16_t>(Jogador);
    if (Outra)
        return RegiaoNormalizada(AAtras);
    return static_cast<std::uint16_t>(Menor);
}

// AOcupada marks ACaixotes' squares.
int TBuscaReversa::ContarPresos(const std::vector<TCasa>& ACaixotes) const {
    if (!FContarPresos)
        return 0;
    return std::min(FPresos->Quantos(ACaixotes, FOcupada), 0xFF);
}

// The node budget counts the positions of both searches when there are two.
bool TBuscaReversa::DeveParar() {
    if (FParagem == TEstadoSolver::esSemSolucao)
        FParagem =
            FLimites.Verificar(FTabela.Tamanho() + (FOutra != nullptr ? FOutra->Tamanho() : 0));
    return FParagem != TEstadoSolver::esSemSolucao;
}

bool TBuscaReversa::Interrompida() {
    if (FParagem == TEstadoSolver::esSemSolucao)
        FParagem = FLimites.Verificar();
    return FParagem != TEstadoSolver::esSemSolucao;
}
