#include "TBusca.h"

#include "TApinhado.h"
#include "TInundacao.h"
#include "TVerificacaoEmpurroes.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {
bool DepoisDe(const std::uint64_t AA, const std::uint64_t AB) {
    return AA > AB;
}

// This search's expansions between two turns of the pull search, which then
// catches up to as many positions as this one holds: a few milliseconds. Its
// positions cost less than these (no corrals), so it takes less than half of
// the time; turns of 4096 expansions each instead solved one level fewer of
// the 12 that it solves alone under 2 million positions.
constexpr std::uint64_t FatiaReversa = 4096;
// Positions expanded between two looks at the other searches' patterns.
constexpr std::uint32_t PeriodoImportacao = 256;
} // namespace

TBusca::TBusca(const TTabuleiroSolver& ATabuleiro, const TOpcoesSolver& AOpcoes,
               const TLimitesBusca& ALimites, TOrcamentoMemoria* APartilhado)
    : FTabuleiro(ATabuleiro), FOpcoes(AOpcoes), FLimites(ALimites),
      FOtimo(AOpcoes.Modo == TModoSolver::msOtimo), FOrcamento(AOpcoes.MaxBytes, APartilhado),
      FTabela(FOrcamento, ATabuleiro, &FLimites), FEmparelhamento(ATabuleiro, &FLimites),
      FCongelamento(ATabuleiro), FOrdem(ATabuleiro, &FLimites), FCurral(ATabuleiro),
      FPresos(ATabuleiro), FImpasse(ATabuleiro, TImpasseCurral::Orcamento, &FLimites) {
    // The small corral searches and their remembered verdicts live inside the
    // memory bound: a sixteenth of it, at most 16 MiB; 256 KiB of it for the
    // positions of one small search. Too small a bound goes without them.
    const std::size_t Parte = TImpasseCurral::Parte(AOpcoes.MaxBytes);
    FUsarImpasse = !FOtimo && Parte >= (std::size_t{512} << 10) && FOrcamento.Reservar(Parte);
    if (FUsarImpasse) {
        FImpasse.LimitarMemoria(Parte - (std::size_t{256} << 10));
        if (AOpcoes.PadroesAprendidos) {
            FImpasse.AprenderPadroes(AOpcoes.EncolherPadroes);
            FImpasse.PartilharPadroes(AOpcoes.PadroesPartilhados, AOpcoes.FontePadroes);
        }
    }
    const auto N = static_cast<std::size_t>(ATabuleiro.NumCasas());
    FOcupada.assign(N, 0);
    FVisita.assign(N, 0);
    FPassos.assign(N, 0);
    FVisitaFilho.assign(N, 0);
    FArticulacao.assign(N, 0);
    FDescoberta.assign(N, 0);
    FBaixo.assign(N, 0);
    FPaiArvore.assign(N, 0);
    FFila.assign(N, 0);
    FPilha.assign(N, {0, 0});
    // The pull search may take half of the bound; what it leaves is this one's.
    if (!FOtimo && AOpcoes.Reverso && TBuscaReversa::Aplicavel(ATabuleiro)) {
        TOpcoesSolver Parte = AOpcoes;
        Parte.MaxBytes = AOpcoes.MaxBytes / 2;
        FReversa = std::make_unique<TBuscaReversa>(ATabuleiro, Parte, FLimites, &FOrcamento);
        FReversaActiva = true;
        FFatia = FProximaFatia = FatiaReversa;
    }
}

TResultadoSolver TBusca::Procurar() {
    if (FImpasse.AprendePadroes())
        FImpasse.ImportarPadroes();
    if (!DeveParar() && CriarRaiz()) {
        while (FSolucao == NoNenhum) {
            if (FAbertos.empty()) {
                Interrompida();
                break;
            }
            if (DeveParar())
                break;
            if (FReversa != nullptr && FExpansoes >= FProximaFatia) {
                AvancarReversa();
                if (FSolucao != NoNenhum)
                    break;
            }
            std::pop_heap(FAbertos.begin(), FAbertos.end(), [](const TAberto& A, const TAberto& B) {
                return DepoisDe(A.Prioridade, B.Prioridade);
            });
            const std::uint32_t Indice = FAbertos.back().No;
            FAbertos.pop_back();
            TNo& No = FTabela.No(Indice);
            if (No.Fechado)
                continue;
            if (FOtimo && No.Limite == 0) {
                FSolucao = Indice;
                break;
            }
            No.Fechado = 1;
            if (FImpasse.AprendePadroes() && ++FDesdeImportacao >= PeriodoImportacao) {
                FDesdeImportacao = 0;
                FImpasse.ImportarPadroes();
            }
            if (!Expandir(Indice))
                break;
        }
    }
    TResultadoSolver Resultado;
    Resultado.Estado = FSolucao != NoNenhum ? TEstadoSolver::esResolvido : FParagem;
    Resultado.Nos = Guardados();
    Resultado.BytesPico = FOrcamento.Pico();
    Resultado.PadroesImportados[0] = FImpasse.Importados();
    Resultado.PodadosImportados[0] = FImpasse.PodadosImportados();
    if (FSolucao != NoNenhum) {
        GuardarCaminho(FSolucao);
        // Two half-ways joined are only a solution once the rules take them whole.
        bool Aceite = true;
        if (FEncontroTras != NoNenhum) {
            FAteEncontro = static_cast<int>(FEmpurroes.size());
            Aceite = FReversa->Juntar(FEncontroTras, FEmpurroes);
        } else if (FReversa != nullptr) {
            Aceite = EmpurroesResolvem(FTabuleiro, FEmpurroes);
        }
        if (!Aceite)
            Resultado.Estado = TEstadoSolver::esSolucaoRecusada;
    }
    return Resultado;
}

std::unique_ptr<TBuscaReversa> TBusca::EntregarReversa() {
    if (FReversa != nullptr)
        FOrcamento.Transferir(FReversa->Orcamento());
    return std::move(FReversa);
}

// One slice of the pull search; a meeting there is this search's solution.
void TBusca::AvancarReversa() {
    FProximaFatia = FExpansoes + FFatia;
    if (!FReversaActiva)
        return;
    FReversaActiva = FReversa->Avancar(FTabela);
    if (FReversa->Encontrou()) {
        FSolucao = FReversa->EncontroOutra();
        FEncontroTras = FReversa->EncontroPropria();
    }
}

// The node budget counts the positions of both searches.
std::uint64_t TBusca::Guardados() const {
    return FTabela.Tamanho() + (FReversa != nullptr ? FReversa->Tamanho() : 0);
}

bool TBusca::CriarRaiz() {
    FCaixotes = FTabuleiro.CaixotesIniciais();
    std::sort(FCaixotes.begin(), FCaixotes.end());
    for (const TCasa Casa : FCaixotes)
        FOcupada[Casa] = 1;
    bool Perdida = false;
    for (const TCasa Casa : FCaixotes)
        Perdida = Perdida || FCongelamento.Perdida(Casa, FOcupada);
    const int Limite =
        FEmparelhamento.LimiteInferior(FCaixotes.data(), static_cast<int>(FCaixotes.size()));
    const TCasa Inicio = FTabuleiro.JogadorInicial();
    const std::uint16_t Jogador =
        FOtimo ? static_cast<std::uint16_t>(Inicio) : RegiaoNormalizada(Inicio);
    if (FOpcoes.PrioridadeApinhada && !FOtimo && Apinhado(Limite, FCaixotes.size())) {
        FOpcoes.CaixotesPresos = true;
        FOpcoes.PesoLimite = 1;
        FOpcoes.PesoOrdem = 0;
    }
    const int Arrumados = FOrdem.Arrumados(FOcupada);
    const int Presos = ContarPresos(FCaixotes);
    for (const TCasa Casa : FCaixotes)
        FOcupada[Casa] = 0;
    if (Perdida || Limite == LimiteInfinito) {
        Interrompida();
        return false;
    }
    TNo Raiz{};
    Raiz.Chave = FChaves.Jogador[Jogador];
    FFilhoCompacto.clear();
    for (const TCasa Casa : FCaixotes) {
        Raiz.Chave ^= FChaves.Caixote[Casa];
        FFilhoCompacto.push_back(static_cast<std::uint16_t>(Casa));
    }
    Raiz.Pai = NoNenhum;
    Raiz.Jogador = Jogador;
    Raiz.Limite = static_cast<std::uint16_t>(std::min(Limite, 0xFFFF));
    Raiz.Arrumados = static_cast<std::uint16_t>(Arrumados);
    Raiz.Presos = static_cast<std::uint8_t>(Presos);
    const std::uint32_t Indice = FTabela.Acrescentar(Raiz, FFilhoCompacto.data());
    if (Indice == NoNenhum) {
        FaltaMemoria();
        return false;
    }
    if (Limite == 0) {
        FSolucao = Indice;
        return false;
    }
    return Abrir(Indice);
}

bool TBusca::Expandir(std::uint32_t AIndice) {
    const TNo No = FTabela.No(AIndice);
    FTabela.Caixotes(AIndice, FCaixotes);
    for (const TCasa Casa : FCaixotes)
        FOcupada[Casa] = 1;
    // The fast mode's depth-first search marks the region as it goes: its walk
    // lengths, which only the optimal mode's moves need, are not asked for.
    if (FOtimo)
        AlcancarJogador(No.Jogador);
    else
        MarcarArticulacoes(No.Jogador);
    FEmparelhamento.Preparar(FCaixotes.data(), static_cast<int>(FCaixotes.size()));
    ++FExpansoes;
    // Only the fast mode limits itself to a PI-corral: the pushes put first are
    // as many, but the walk between them may grow, which the optimal mode counts.
    const bool Restrito =
        !FOtimo && FCurral.Restringir(FOcupada, FVisita, FMarca, FCaixotes, FRestritos);
    // A child can cost a flood of the board and a whole assignment: on a large
    // board the limits are looked at before every crate's pushes.
    if (FUsarImpasse && CurralPerdido(No.Jogador)) {
        // No children: the position is lost.
    } else if (Restrito) {
        for (const auto& [K, D] : FRestritos)
            if (!Interrompida())
                GerarFilho(AIndice, K, D);
    } else {
        const int N = static_cast<int>(FCaixotes.size());
        for (int K = 0; K < N && !Interrompida() && FSolucao == NoNenhum; ++K) {
            for (int D = 0; D < 4; ++D)
                GerarFilho(AIndice, K, D);
        }
    }
    Interrompida();
    for (const TCasa Casa : FCaixotes)
        FOcupada[Casa] = 0;
    return FParagem == TEstadoSolver::esSemSolucao;
}

// Only the corrals that are not PI-corrals are left to prove: a PI-corral
// without pushes has already left the position without children.
bool TBusca::CurralPerdido(TCasa AJogador) {
    for (int I = 0; I < FCurral.NumOutros(); ++I) {
        std::uint32_t Marca = 0;
        FCurral.Outro(I, FBarreiraCurral, Marca);
        if (FImpasse.Perdido(FBarreiraCurral, FOcupada, AJogador, FCurral.Area(), Marca))
            return true;
    }
    return false;
}

void TBusca::GerarFilho(std::uint32_t APai, int ACaixote, int ADirecao) {
    const TCasa Passo = FTabuleiro.Deslocamento(ADirecao);
    const TCasa Casa = FCaixotes[ACaixote];
    const TCasa De = Casa - Passo;
    const TCasa Para = Casa + Passo;
    if (FVisita[De] != FMarca || FTabuleiro.Parede(Para) || FOcupada[Para] ||
        FTabuleiro.Morta(Para))
        return;
    if (FParagem != TEstadoSolver::esSemSolucao || FSolucao != NoNenhum)
        return;
    FOcupada[Casa] = 0;
    FOcupada[Para] = 1;
    const auto Repor = [&] {
        FOcupada[Para] = 0;
        FOcupada[Casa] = 1;
    };
    // The keeper stands where the crate stood, in the child's region.
    if (FCongelamento.Perdida(Para, FOcupada) ||
        (FImpasse.AprendePadroes() && FImpasse.PadraoPerdido(FOcupada, Casa, Para))) {
        Repor();
        return;
    }
    FFilho = FCaixotes;
    FFilho[ACaixote] = Para;
    ReordenarMovido(FFilho, ACaixote);
    const int Limite = FEmparelhamento.LimiteMovido(ACaixote, Para);
    if (Limite == LimiteInfinito) {
        Repor();
        return;
    }
    const std::uint16_t Jogador =
        FOtimo ? static_cast<std::uint16_t>(Casa) : RegiaoFilho(Casa, Para);
    const int Arrumados = FOrdem.Arrumados(FOcupada);
    const int Presos = ContarPresos(FFilho);
    Repor();

    const TNo& Pai = FTabela.No(APai);
    TNo Filho{};
    Filho.Chave = Pai.Chave ^ FChaves.Jogador[Pai.Jogador] ^ FChaves.Caixote[Casa] ^
                  FChaves.Caixote[Para] ^ FChaves.Jogador[Jogador];
    Filho.Pai = APai;
    // Only the optimal mode reads the moves, and only it finds the walk lengths.
    Filho.Movimentos = Pai.Movimentos + (FOtimo ? FPassos[De] : 0u) + 1u;
    Filho.Empurroes = static_cast<std::uint16_t>(std::min(Pai.Empurroes + 1, 0xFFFF));
    Filho.Jogador = Jogador;
    Filho.CaixoteDe = static_cast<std::uint16_t>(Casa);
    Filho.Limite = static_cast<std::uint16_t>(std::min(Limite, 0xFFFF));
    Filho.Arrumados = static_cast<std::uint16_t>(Arrumados);
    Filho.Presos = static_cast<std::uint8_t>(Presos);
    Filho.Direcao = static_cast<std::uint8_t>(ADirecao);
    FFilhoCompacto.resize(FFilho.size());
    for (std::size_t I = 0; I < FFilho.size(); ++I)
        FFilhoCompacto[I] = static_cast<std::uint16_t>(FFilho[I]);

    const std::uint32_t Existente = FTabela.Procurar(Filho.Chave, FFilhoCompacto.data(), Jogador);
    if (Existente != NoNenhum) {
        TNo& Antigo = FTabela.No(Existente);
        const bool Melhor =
            Filho.Empurroes < Antigo.Empurroes ||
            (Filho.Empurroes == Antigo.Empurroes && Filho.Movimentos < Antigo.Movimentos);
        if (FOtimo && !Antigo.Fechado && Melhor) {
            Antigo.Pai = Filho.Pai;
            Antigo.Movimentos = Filho.Movimentos;
            Antigo.Empurroes = Filho.Empurroes;
            Antigo.CaixoteDe = Filho.CaixoteDe;
            Antigo.Direcao = Filho.Direcao;
            Abrir(Existente);
        }
        return;
    }
    const std::uint32_t Novo = FTabela.Acrescentar(Filho, FFilhoCompacto.data());
    if (Novo == NoNenhum) {
        FaltaMemoria();
        return;
    }
    if (!FOtimo && Limite == 0) {
        FSolucao = Novo;
        return;
    }
    if (FReversa != nullptr) {
        const std::uint32_t Tras = FReversa->Procurar(Filho.Chave, FFilhoCompacto.data(), Jogador);
        if (Tras != NoNenhum) {
            FSolucao = Novo;
            FEncontroTras = Tras;
            return;
        }
    }
    Abrir(Novo);
}

bool TBusca::Abrir(std::uint32_t AIndice) {
    if (!FOrcamento.Garantir(FAbertos, FAbertos.size() + 1)) {
        FParagem = TEstadoSolver::esLimiteMemoria;
        return false;
    }
    FAbertos.push_back({Prioridade(FTabela.No(AIndice), AIndice), AIndice});
    std::push_heap(FAbertos.begin(), FAbertos.end(), [](const TAberto& A, const TAberto& B) {
        return DepoisDe(A.Prioridade, B.Prioridade);
    });
    return true;
}

// Fast mode: lowest cost first, the newest node among equals, which dives.
// Optimal mode: lowest (pushes + bound, moves), then the deepest among equals.
std::uint64_t TBusca::Prioridade(const TNo& ANo, std::uint32_t AIndice) const {
    if (!FOtimo) {
        // Weighted towards the bound, twice the pushes made, so that a plateau is
        // left by its shortest way; targets filled out of the planned order count
        // against the position, since they tend to wall in the rest. Heavier
        // weights on the bound, or none on the order, did no better on the
        // reference sets under equal node budgets.
        const auto PesoLimite = static_cast<std::uint64_t>(FOpcoes.PesoLimite);
        const auto PesoOrdem = static_cast<std::uint64_t>(FOpcoes.PesoOrdem);
        const std::uint64_t Custo = PesoLimite * (ANo.Limite + ANo.Presos) + ANo.Empurroes +
                                    PesoOrdem * (FOrdem.Tamanho() - ANo.Arrumados);
        return (Custo << 32) | (0xFFFFFFFFu - AIndice);
    }
    const std::uint64_t F = static_cast<std::uint64_t>(ANo.Empurroes) + ANo.Limite;
    const std::uint64_t Movimentos = std::min<std::uint64_t>(ANo.Movimentos, 0xFFFFFF);
    return (F << 48) | (Movimentos << 24) |
           (static_cast<std::uint64_t>(0xFFFF - ANo.Empurroes) << 8);
}

// Locals in the floods below: a store into the marks could otherwise be taken
// for one into the steps, the mark or the queue, read again for every neighbour.
void TBusca::AlcancarJogador(TCasa ADe) {
    const std::uint32_t Marca = ++FMarca;
    const std::array<TCasa, 4> Passos = FTabuleiro.Deslocamentos();
    const std::uint8_t* Parede = FTabuleiro.Paredes();
    const std::uint8_t* Ocupada = FOcupada.data();
    std::uint32_t* Visita = FVisita.data();
    std::uint16_t* Caminho = FPassos.data();
    TCasa* Fila = FFila.data();
    std::size_t Fim = 0;
    Fila[Fim++] = ADe;
    Visita[ADe] = Marca;
    Caminho[ADe] = 0;
    for (std::size_t I = 0; I < Fim; ++I) {
        const TCasa Casa = Fila[I];
#pragma GCC unroll 4
        for (const TCasa Passo : Passos) {
            const TCasa Vizinha = Casa + Passo;
            if (Visita[Vizinha] == Marca || Parede[Vizinha] || Ocupada[Vizinha])
                continue;
            Visita[Vizinha] = Marca;
            Caminho[Vizinha] = static_cast<std::uint16_t>(Caminho[Casa] + 1);
            Fila[Fim++] = Vizinha;
        }
    }
}

// The keeper's region from ARaiz (marked FMarca in FVisita, as a flood does),
// Tarjan's cut squares in it (depth first, without recursion) and its two lowest
// squares: what RegiaoFilho needs to answer without a flood.
void TBusca::MarcarArticulacoes(TCasa ARaiz) {
    const std::uint32_t Marca = ++FMarca;
    const std::array<TCasa, 4> Passos = FTabuleiro.Deslocamentos();
    const std::uint8_t* Parede = FTabuleiro.Paredes();
    const std::uint8_t* Ocupada = FOcupada.data();
    std::uint32_t* Visita = FVisita.data();
    std::uint32_t* Descoberta = FDescoberta.data();
    std::uint32_t* Baixo = FBaixo.data();
    TCasa* PaiArvore = FPaiArvore.data();
    std::uint32_t* Articulacao = FArticulacao.data();
    // The lowest two, the root counted twice until another square comes.
    std::array<TCasa, 2> Menores = {ARaiz, ARaiz};
    bool SoRaiz = true;
    // The square on top of the stack is kept apart, in locals too.
    std::pair<TCasa, int>* Pilha = FPilha.data();
    std::size_t Topo = 0;
    std::uint32_t Tempo = 0;
    int FilhosRaiz = 0;
    TCasa Casa = ARaiz;
    int Direcao = 0;
    Visita[ARaiz] = Marca;
    Descoberta[ARaiz] = Baixo[ARaiz] = ++Tempo;
    PaiArvore[ARaiz] = ARaiz;
    for (;;) {
        if (Direcao < 4) {
            const TCasa Vizinha = Casa + Passos[static_cast<std::size_t>(Direcao++)];
            if (Parede[Vizinha] || Ocupada[Vizinha])
                continue;
            if (Visita[Vizinha] != Marca) {
                Visita[Vizinha] = Marca;
                PaiArvore[Vizinha] = Casa;
                Descoberta[Vizinha] = Baixo[Vizinha] = ++Tempo;
                FilhosRaiz += Casa == ARaiz ? 1 : 0;
                if (SoRaiz) {
                    Menores = {std::min(ARaiz, Vizinha), std::max(ARaiz, Vizinha)};
                    SoRaiz = false;
                } else if (Vizinha < Menores[0]) {
                    Menores = {Vizinha, Menores[0]};
                } else if (Vizinha < Menores[1]) {
                    Menores[1] = Vizinha;
                }
                Pilha[Topo++] = {Casa, Direcao};
                Casa = Vizinha;
                Direcao = 0;
            } else if (Vizinha != PaiArvore[Casa]) {
                Baixo[Casa] = std::min(Baixo[Casa], Descoberta[Vizinha]);
            }
            continue;
        }
        if (Topo == 0)
            break;
        const TCasa Acabada = Casa;
        std::tie(Casa, Direcao) = Pilha[--Topo];
        Baixo[Casa] = std::min(Baixo[Casa], Baixo[Acabada]);
        if (Casa != ARaiz && Baixo[Acabada] >= Descoberta[Casa])
            Articulacao[Casa] = Marca;
    }
    if (FilhosRaiz >= 2)
        Articulacao[ARaiz] = Marca;
    FMenores = Menores;
}

// The child's region is the parent's without the square the crate went to and
// with the one it left, unless that square cut the region in two or the freed
// square opens a corral: only then is a flood needed.
std::uint16_t TBusca::RegiaoFilho(TCasa ACasa, TCasa APara) {
    if (FArticulacao[APara] == FMarca)
        return RegiaoNormalizada(ACasa);
    for (int D = 0; D < 4; ++D) {
        const TCasa Vizinha = ACasa + FTabuleiro.Deslocamento(D);
        if (!FTabuleiro.Parede(Vizinha) && !FOcupada[Vizinha] && FVisita[Vizinha] != FMarca)
            return RegiaoNormalizada(ACasa);
    }
    const TCasa Menor = FMenores[0] != APara ? FMenores[0] : FMenores[1];
    return static_cast<std::uint16_t>(std::min(Menor, ACasa));
}

// The parent's region and walk lengths stay in FVisita and FPassos; only the
// queue is shared, and the parent no longer needs it.
std::uint16_t TBusca::RegiaoNormalizada(TCasa ADe) {
    return static_cast<std::uint16_t>(InundarRegiao(
        FTabuleiro, FOcupada.data(), FVisitaFilho.data(), ++FMarcaFilho, FFila.data(), ADe));
}

// Left at 0 unless asked for: the priority is then the one the other callers know.
int TBusca::ContarPresos(const std::vector<TCasa>& ACaixotes) const {
    if (!FOpcoes.CaixotesPresos || FOtimo)
        return 0;
    return std::min(FPresos.Quantos(ACaixotes, FOcupada), 0xFF);
}

bool TBusca::DeveParar() {
    if (FParagem == TEstadoSolver::esSemSolucao)
        FParagem = FLimites.Verificar(Guardados());
    return FParagem != TEstadoSolver::esSemSolucao;
}

// The table refused a position: the memory bound, unless the limits cut short
// the rebuilding of its index.
void TBusca::FaltaMemoria() {
    FParagem = FTabela.Cortada() ? FLimites.Verificar() : TEstadoSolver::esLimiteMemoria;
}

// The flag and the clock, between the node counts: a loop that the limits cut
// short may have left out children or called a position lost without looking,
// so no proof is drawn from it.
bool TBusca::Interrompida() {
    if (FParagem == TEstadoSolver::esSemSolucao)
        FParagem = FLimites.Verificar();
    return FParagem != TEstadoSolver::esSemSolucao;
}

void TBusca::GuardarCaminho(std::uint32_t AFinal) {
    FEmpurroes.clear();
    for (std::uint32_t I = AFinal; FTabela.No(I).Pai != NoNenhum; I = FTabela.No(I).Pai)
        FEmpurroes.emplace_back(FTabela.No(I).CaixoteDe, int{FTabela.No(I).Direcao});
    std::reverse(FEmpurroes.begin(), FEmpurroes.end());
}
