/*
 * Searches for a push solution by expanding positions in order of pushes made plus lower bound.
 * Procurar takes the lowest entry from the open heap, Expandir loads that position into the shared
 * scratch, GerarFilho tests one push at a time, and Abrir queues what survives. A keeper square is
 * normalised within its region, so positions that differ only by a walk share one table node.
 * Setting FSolucao or FParagem is what ends the work at every level. The pushes are read back
 * through the parent links.
 */
#include "TBuscaEmpurroes.h"

#include <algorithm>

namespace {
// The standard heap functions keep the greatest element in front; comparing with "greater" puts
// the smallest Chave there instead.
template <class T> bool DepoisDe(const T& AA, const T& AB) {
    return AA.Chave > AB.Chave;
}

std::uint16_t Curto(int AValor) {
    return static_cast<std::uint16_t>(std::clamp(AValor, 0, 0xFFFF));
}
} // namespace

TBuscaEmpurroes::TBuscaEmpurroes(const TTabuleiroSolver& ATabuleiro, TOrcamentoMemoria& AOrcamento,
                                 TLimitesBusca& ALimites, TImpasseCurral* AImpasse,
                                 const TDistanciasLados* ALados)
    : FTabuleiro(ATabuleiro), FOrcamento(AOrcamento), FLimites(ALimites), FImpasse(AImpasse),
      FLados(ALados), FTabela(AOrcamento, ATabuleiro, &ALimites),
      FEmparelhamento(ATabuleiro, &ALimites), FCongelamento(ATabuleiro), FCurral(ATabuleiro),
      FOrdem(ATabuleiro, &ALimites), FRegiao(ATabuleiro),
      FChaves(static_cast<std::size_t>(ATabuleiro.NumCasas())) {
    // The matching and the crate codes must agree on the distances, which is why every coding call
    // below is given the same FLados.
    if (ALados != nullptr)
        FEmparelhamento.UsarDistancias(ALados->Tabela(), ALados->NumCodigos(), ALados->Minimas());
    FOcupada.assign(static_cast<std::size_t>(ATabuleiro.NumCasas()), 0);
}

// Can be called again: after a stop at esLimiteNos the open list and table are still in place and
// the search goes on. ALimiteNos counts ANosAntes too, so it has to grow between calls; 0 means no
// such limit.
TResultadoSolver TBuscaEmpurroes::Procurar(std::uint64_t ANosAntes, std::uint64_t ALimiteNos) {
    FNosAntes = ANosAntes;
    FLimiteNos = ALimiteNos;
    if (!FComecada) {
        FComecada = true;
        if (CriarRaiz()) {
            if (FTabela.No(0).Limite == 0)
                FSolucao = 0;
            else
                Abrir(0);
        }
    } else if (FParagem == TEstadoSolver::esLimiteNos) {
        FParagem = TEstadoSolver::esSemSolucao;
    }
    while (FSolucao == NoNenhum && FParagem == TEstadoSolver::esSemSolucao) {
        // A proof only when no loop was cut short by the limits.
        if (FAbertos.empty()) {
            // A lost start ends here as well, since CriarRaiz then leaves the list empty and
            // FParagem untouched.
            FParagem = FLimites.Verificar();
            break;
        }
        // Checked before the pop, so that a stop leaves the next entry in the heap for a later
        // call.
        if (DeveParar())
            break;
        // Nothing left below the ceiling: the solution in hand has the fewest pushes.
        if (static_cast<int>(FAbertos.front().Chave >> 48) >= FTeto)
            break;
        std::pop_heap(FAbertos.begin(), FAbertos.end(), DepoisDe<TAberto>);
        const std::uint32_t Indice = FAbertos.back().No;
        FAbertos.pop_back();
        TNo& No = FTabela.No(Indice);
        // A node reached again by a shorter way is queued twice; the entry taken second is dropped
        // here.
        if (No.Fechado)
            continue;
        No.Fechado = 1;
        Expandir(Indice);
    }
    TResultadoSolver Resultado;
    Resultado.Estado = FSolucao != NoNenhum ? TEstadoSolver::esResolvido : FParagem;
    Resultado.Nos = FTabela.Tamanho();
    if (FSolucao != NoNenhum)
        GuardarCaminho(FSolucao);
    return Resultado;
}

// The start, as node 0; false when it is lost or does not fit.
bool TBuscaEmpurroes::CriarRaiz() {
    FCaixotes = FTabuleiro.CaixotesIniciais();
    // Crates are kept in ascending order, so that one set of crates has a single compact form in
    // the table.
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
    if (Perdida || Limite == LimiteInfinito)
        return false;
    TNo Raiz{};
    Raiz.Chave = FChaves.Jogador[Jogador];
    FFilhoCompacto.clear();
    for (const TCasa Casa : FCaixotes) {
        Raiz.Chave ^= FChaves.Caixote[Casa];
        FFilhoCompacto.push_back(static_cast<std::uint16_t>(Casa));
    }
    // Having no parent is what ends the walk back in GuardarCaminho.
    Raiz.Pai = NoNenhum;
    Raiz.Jogador = static_cast<std::uint16_t>(Jogador);
    Raiz.Limite = Curto(Limite);
    if (FTabela.Acrescentar(Raiz, FFilhoCompacto.data()) == NoNenhum) {
        FParagem = TEstadoSolver::esLimiteMemoria;
        return false;
    }
    return true;
}

// Clears just the squares listed in FCaixotes, so that list must not change between loading and
// this call; children are built in FFilho for that reason.
void TBuscaEmpurroes::Descarregar() {
    for (const TCasa Casa : FCaixotes)
        FOcupada[Casa] = 0;
}

void TBuscaEmpurroes::Expandir(std::uint32_t AIndice) {
    FTabela.Caixotes(AIndice, FCaixotes);
    for (const TCasa Casa : FCaixotes)
        FOcupada[Casa] = 1;
    const TCasa Jogador = FTabela.No(AIndice).Jogador;
    FRegiao.Explorar(Jogador, FOcupada);
    CodificarCaixotes(FLados, FCaixotes, Jogador, FCodigos);
    // Prepares the matching for the parent once; GerarFilho then asks only for the change made by
    // one moved crate.
    FEmparelhamento.Preparar(FCodigos.data(), static_cast<int>(FCodigos.size()));
    const bool Restrito =
        FCurral.Restringir(FOcupada, FRegiao.Visita(), FRegiao.Marca(), FCaixotes, FRestritos);
    if (FImpasse != nullptr && CurralPerdido(Jogador)) {
        // No children: the position is lost.
    } else if (Restrito) {
        for (const auto& [K, D] : FRestritos)
            GerarFilho(AIndice, K, D);
    } else {
        // On a large board a crate's pushes can take a while: the limits are
        // looked at before each crate's.
        const int N = static_cast<int>(FCaixotes.size());
        for (int K = 0; K < N && !FLimites.Parar(); ++K) {
            for (int D = 0; D < 4; ++D)
                GerarFilho(AIndice, K, D);
        }
    }
    Descarregar();
}

// Only the corrals that are not PI-corrals are left to prove: a PI-corral
// without pushes has already left the position without children.
bool TBuscaEmpurroes::CurralPerdido(TCasa AJogador) {
    for (int I = 0; I < FCurral.NumOutros(); ++I) {
        std::uint32_t Marca = 0;
        FCurral.Outro(I, FBarreiraCurral, Marca);
        if (FImpasse->Perdido(FBarreiraCurral, FOcupada, AJogador, FCurral.Area(), Marca))
            return true;
    }
    return false;
}

void TBuscaEmpurroes::GerarFilho(std::uint32_t APai, int ACaixote, int ADirecao) {
    // Turns the remaining calls of Expandir's loops into no-ops once there is a solution or a
    // stop.
    if (FParagem != TEstadoSolver::esSemSolucao || FSolucao != NoNenhum)
        return;
    const TCasa Passo = FTabuleiro.Deslocamento(ADirecao);
    const TCasa Casa = FCaixotes[ACaixote];
    const TCasa Para = Casa + Passo;
    // The keeper must reach the square behind the crate: with a step of 1, pushing from 20 to 21
    // needs 19 in the region.
    if (!FRegiao.Alcanca(Casa - Passo) || FTabuleiro.Parede(Para) || FOcupada[Para] ||
        FTabuleiro.Morta(Para))
        return;
    // The tests below need the child's occupancy. The parent's is put back before any return,
    // because the next push starts from it.
    FOcupada[Casa] = 0;
    FOcupada[Para] = 1;
    const bool Perdida = FCongelamento.Perdida(Para, FOcupada);
    const int Limite =
        Perdida ? LimiteInfinito
                : FEmparelhamento.LimiteMovido(ACaixote, CodigoEmpurrado(FLados, Para, ADirecao));
    const TCasa Jogador =
        Limite == LimiteInfinito ? Casa : FRegiao.NormalizadaFilho(Casa, Para, FOcupada);
    const int Arrumados = Limite == LimiteInfinito ? 0 : FOrdem.Arrumados(FOcupada);
    FOcupada[Para] = 0;
    FOcupada[Casa] = 1;
    if (Limite == LimiteInfinito)
        return;

    // The moved crate can pass others in the order: {12, 20, 31} with 12 pushed to 22 has to
    // become {20, 22, 31}.
    FFilho = FCaixotes;
    FFilho[ACaixote] = Para;
    ReordenarMovido(FFilho, ACaixote);
    FFilhoCompacto.resize(FFilho.size());
    for (std::size_t I = 0; I < FFilho.size(); ++I)
        FFilhoCompacto[I] = static_cast<std::uint16_t>(FFilho[I]);
    const TNo& Pai = FTabela.No(APai);
    TNo Filho{};
    // XOR undoes itself, so the old keeper and crate squares drop out of the parent's key and the
    // new ones enter, without going over all the crates.
    Filho.Chave = Pai.Chave ^ FChaves.Jogador[Pai.Jogador] ^ FChaves.Caixote[Casa] ^
                  FChaves.Caixote[Para] ^ FChaves.Jogador[Jogador];
    Filho.Pai = APai;
    Filho.Empurroes = Curto(Pai.Empurroes + 1);
    Filho.Jogador = static_cast<std::uint16_t>(Jogador);
    Filho.CaixoteDe = static_cast<std::uint16_t>(Casa);
    Filho.Limite = Curto(Limite);
    Filho.Arrumados = Curto(Arrumados);
    Filho.Direcao = static_cast<std::uint8_t>(ADirecao);

    const std::uint32_t Existente =
        FTabela.Procurar(Filho.Chave, FFilhoCompacto.data(), static_cast<std::uint16_t>(Jogador));
    if (Existente != NoNenhum) {
        TNo& Antigo = FTabela.No(Existente);
        // Only an open node takes the shorter way, and only its path fields change. Its old heap
        // entry stays behind and is skipped later.
        if (!Antigo.Fechado && Filho.Empurroes < Antigo.Empurroes) {
            Antigo.Pai = Filho.Pai;
            Antigo.Empurroes = Filho.Empurroes;
            Antigo.CaixoteDe = Filho.CaixoteDe;
            Antigo.Direcao = Filho.Direcao;
            Abrir(Existente);
        }
        return;
    }
    // With FTeto at 40, a child with 30 pushes and bound 10 is dropped before it takes room in the
    // table.
    if (Filho.Empurroes + Limite >= FTeto)
        return;
    const std::uint32_t Novo = FTabela.Acrescentar(Filho, FFilhoCompacto.data());
    // A zero bound ends the search at once, without queueing. The parent had the lowest sum and a
    // bound of at least 1, so this child's push count exceeds no sum still queued.
    if (Novo == NoNenhum)
        FParagem = FTabela.Cortada() ? FLimites.Verificar() : TEstadoSolver::esLimiteMemoria;
    else if (Limite == 0)
        FSolucao = Novo;
    else
        Abrir(Novo);
}

// Lowest pushes + bound first. The last layer is most of the work when the bound
// is good (often it already equals the fewest pushes at the start), and there
// the order is a dive: the most pushes, then the most targets filled in the
// planned order (crates put away deep in a goal room first, so that they do not
// block the others: micro-1-like levels of our collection went from millions of
// positions to hundreds), then the newest.
bool TBuscaEmpurroes::Abrir(std::uint32_t AIndice) {
    if (!FOrcamento.Garantir(FAbertos, FAbertos.size() + 1)) {
        FParagem = TEstadoSolver::esLimiteMemoria;
        return false;
    }
    const TNo& No = FTabela.No(AIndice);
    const std::uint64_t F =
        std::min<std::uint64_t>(std::uint64_t{No.Empurroes} + No.Limite, 0xFFFF);
    // Smaller is better, so the fields where more is better are inverted. With 10 pushes, bound 5,
    // 3 filled targets and index 7, the fields are 15, 65525, 252 and 16777208. The index wraps
    // after 24 bits, which affects only ties, as the entry carries the full index.
    const std::uint64_t Chave =
        (F << 48) | (std::uint64_t{0xFFFFu - No.Empurroes} << 32) |
        (std::uint64_t{255u - std::min<std::uint16_t>(No.Arrumados, 255)} << 24) |
        (0xFFFFFFu - (AIndice & 0xFFFFFFu));
    FAbertos.push_back({Chave, AIndice});
    std::push_heap(FAbertos.begin(), FAbertos.end(), DepoisDe<TAberto>);
    return true;
}

// The first reason to stop is kept, and the general limits are asked before this call's own node
// limit.
bool TBuscaEmpurroes::DeveParar() {
    const std::uint64_t Nos = FNosAntes + FTabela.Tamanho();
    if (FParagem == TEstadoSolver::esSemSolucao)
        FParagem = FLimites.Verificar(Nos);
    if (FParagem == TEstadoSolver::esSemSolucao && FLimiteNos > 0 && Nos >= FLimiteNos)
        FParagem = TEstadoSolver::esLimiteNos;
    return FParagem != TEstadoSolver::esSemSolucao;
}

// Each node stores the push that led to it, so the walk yields them last to first and the list is
// reversed. A start that is already solved gives an empty list.
void TBuscaEmpurroes::GuardarCaminho(std::uint32_t AFinal) {
    FEmpurroes.clear();
    for (std::uint32_t I = AFinal; FTabela.No(I).Pai != NoNenhum; I = FTabela.No(I).Pai)
        FEmpurroes.emplace_back(FTabela.No(I).CaixoteDe, int{FTabela.No(I).Direcao});
    std::reverse(FEmpurroes.begin(), FEmpurroes.end());
}
