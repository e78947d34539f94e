#include "TFessBusca.h"

#include "TInundacao.h"
#include "TMetaPartilhada.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace {
bool MaisTarde(std::uint64_t AA, std::uint64_t AB) {
    return AA > AB;
}

// The top of the heap gets a new key and sinks to its place: one pass instead of
// a pop and a push. A smaller key stays on top, as it must.
template <class V> void MudarTopo(V& AMonte, std::uint64_t AChave) {
    const std::size_t N = AMonte.size();
    const std::uint64_t Topo = AChave;
    std::size_t I = 0;
    for (;;) {
        std::size_t Menor = 2 * I + 1;
        if (Menor >= N)
            break;
        if (Menor + 1 < N && AMonte[Menor + 1] < AMonte[Menor])
            ++Menor;
        if (AMonte[Menor] >= Topo)
            break;
        AMonte[I] = AMonte[Menor];
        I = Menor;
    }
    AMonte[I] = Topo;
}
// The least share the kept macro lists get, and keep when memory is given back.
constexpr std::size_t PisoMacros = std::size_t{16} << 20;
// The lists of macros may keep a sixteenth of the bound, between 16 MiB and 1 GiB:
// on classic-90 level 19, 256 MiB of them made again 5 % of the lists in its
// first 1.5 million positions, and 64 MiB 19 %.
std::size_t ParteDasMacros(std::size_t AMaxBytes) {
    return std::clamp(AMaxBytes / 16, PisoMacros, std::size_t{1} << 30);
}
// Positions chosen between two looks at the other searches' patterns.
constexpr std::uint32_t PeriodoImportacao = 256;
} // namespace

TFessBusca::TFessBusca(const TTabuleiroSolver& ATabuleiro, const TOpcoesSolver& AOpcoes,
                       const TLimitesBusca& ALimites, TOrcamentoMemoria* APartilhado)
    : FTabuleiro(ATabuleiro), FOpcoes(AOpcoes), FLimites(ALimites),
      FOrcamento(AOpcoes.MaxBytes, APartilhado), FTabela(FOrcamento, ATabuleiro, &FLimites),
      FEmparelhamento(ATabuleiro, &FLimites), FCongelamento(ATabuleiro),
      FOrdem(ATabuleiro, &FLimites, true), FCurral(ATabuleiro),
      FImpasse(ATabuleiro, TImpasseCurral::Orcamento, &FLimites),
      FQuentes(ATabuleiro, AOpcoes.QuentesFinos), FGerador(ATabuleiro, &FLimites),
      FGuardadas(FOrcamento, ParteDasMacros(AOpcoes.MaxBytes)) {
    // The small corral searches and their verdicts take a sixteenth of the bound, at
    // most 16 MiB, as in the best-first search; too small a bound goes without them.
    const std::size_t Parte = TImpasseCurral::Parte(AOpcoes.MaxBytes);
    FUsarImpasse = Parte >= (std::size_t{512} << 10) && FOrcamento.Reservar(Parte);
    // The recent corrals' pushes come out of the verdicts' share when it is large
    // enough: a verdict that no longer fits is found again, the same, so the
    // search stays what it was.
    std::size_t Veredictos = FUsarImpasse ? Parte - (std::size_t{256} << 10) : 0;
    if (Veredictos >= 4 * TRestricoesRecentes::Bytes) {
        Veredictos -= TRestricoesRecentes::Bytes;
        FRecentes.Activar();
    }
    if (FUsarImpasse) {
        FImpasse.LimitarMemoria(Veredictos);
        if (AOpcoes.PadroesAprendidos) {
            FImpasse.AprenderPadroes(AOpcoes.EncolherPadroes);
            FImpasse.PartilharPadroes(AOpcoes.PadroesPartilhados, AOpcoes.FontePadroes);
        }
    }
    // The side-aware distances, as in the optimal mode's proof: a crate that the
    // keeper can only reach from the wrong side gets the long way round, or none.
    // They take five times the board's own; a board where they would crowd the
    // bound does without them, and so does a set-up that the limits cut short.
    const std::size_t BytesLados = TDistanciasLados::Bytes(ATabuleiro);
    if (FOrcamento.Cabe(BytesLados * 4) && FOrcamento.Reservar(BytesLados)) {
        FLados = std::make_unique<TDistanciasLados>(ATabuleiro, &FLimites);
        if (FLados->Cortada())
            FLados.reset();
        else
            FEmparelhamento.UsarDistancias(FLados->Tabela(), FLados->NumCodigos(),
                                           FLados->Minimas());
    }
    if (AOpcoes.OrdensEnchimento > 1)
        CriarOutrasOrdens(AOpcoes.OrdensEnchimento);
    const auto N = static_cast<std::size_t>(ATabuleiro.NumCasas());
    FOcupada.assign(N, 0);
    FVisita.assign(N, 0);
    FContagem.assign(N, 0);
    FFila.assign(N, 0);
}

// APedir, a growth, asked again for as long as CederMemoria finds something to give.
template <class TPedido> bool TFessBusca::ComMemoria(TPedido&& APedir) {
    while (!APedir())
        if (!CederMemoria())
            return false;
    return true;
}

TFessBusca::~TFessBusca() {
    LargarMeta();
}

// Orders ranked from the squares where the crates start, as if the keeper came
// from there, those unlike the ones kept; at most AMaximo orders in all.
void TFessBusca::CriarOutrasOrdens(int AMaximo) {
    std::vector<std::vector<TCasa>> Vistas{FOrdem.Ordem()};
    for (const TCasa Casa : FTabuleiro.CaixotesIniciais()) {
        if (static_cast<int>(Vistas.size()) >= AMaximo || FLimites.Parar())
            break;
        auto Outra = std::make_unique<TOrdemEnchimento>(FTabuleiro, &FLimites, true, Casa);
        if (std::find(Vistas.begin(), Vistas.end(), Outra->Ordem()) != Vistas.end())
            continue;
        Vistas.push_back(Outra->Ordem());
        FOutrasOrdens.push_back(std::move(Outra));
    }
}

TResultadoSolver TFessBusca::Procurar() {
    TomarMeta();
    // A search that starts late, after the hand-over, starts with everything the
    // others learned.
    if (FImpasse.AprendePadroes())
        FImpasse.ImportarPadroes();
    bool Continuar = !DeveParar() && CriarRaiz();
    while (Continuar) {
        // One move from every cell known when the round starts.
        bool Algum = false;
        const std::size_t Celulas = FCelulas.size();
        for (std::size_t C = 0; C < Celulas && Continuar; ++C) {
            if (DeveParar()) {
                Continuar = false;
                break;
            }
            if (FImpasse.AprendePadroes() && ++FDesdeImportacao >= PeriodoImportacao) {
                FDesdeImportacao = 0;
                FImpasse.ImportarPadroes();
            }
            Algum = TomarMovimento(FCelulas[C]) || Algum;
            Continuar = FSolucao == NoNenhum && FParagem == TEstadoSolver::esSemSolucao;
        }
        if (Continuar && !Algum) {
            Interrompida(); // a proof, unless the limits cut something short
            break;
        }
    }
    TResultadoSolver Resultado;
    Resultado.Estado = FSolucao != NoNenhum ? TEstadoSolver::esResolvido : FParagem;
    Resultado.Nos = FTabela.Tamanho();
    if (FSolucao != NoNenhum && !GuardarCaminho(FSolucao))
        Resultado.Estado = TEstadoSolver::esSolucaoRecusada;
    LargarMeta();
    Resultado.BytesPico = FOrcamento.Pico();
    Resultado.PadroesImportados[0] = FImpasse.Importados();
    Resultado.PodadosImportados[0] = FImpasse.PodadosImportados();
    return Resultado;
}

bool TFessBusca::CriarRaiz() {
    FCaixotes = FTabuleiro.CaixotesIniciais();
    std::sort(FCaixotes.begin(), FCaixotes.end());
    for (const TCasa Casa : FCaixotes)
        FOcupada[Casa] = 1;
    bool Perdida = false;
    for (const TCasa Casa : FCaixotes)
        Perdida = Perdida || FCongelamento.Perdida(Casa, FOcupada);
    CodificarCaixotes(FLados.get(), FCaixotes, FTabuleiro.JogadorInicial(), FCodigos);
    const int Limite =
        FEmparelhamento.LimiteInferior(FCodigos.data(), static_cast<int>(FCodigos.size()));
    AlcancarJogador(FTabuleiro.JogadorInicial());
    TCasa Menor = FTabuleiro.JogadorInicial();
    for (TCasa Casa = 0; Casa < Menor; ++Casa)
        if (FVisita[Casa] == FMarca)
            Menor = Casa;
    const int Arrumados = ArrumadosCelula();
    const int Regioes = ContarRegioes();
    const int Quentes = ContarQuentes();
    Descarregar();
    if (Perdida || Limite == LimiteInfinito) {
        Interrompida();
        return false;
    }
    TNo Raiz{};
    Raiz.Chave = FChaves.Jogador[Menor];
    FFilhoCompacto.clear();
    for (const TCasa Casa : FCaixotes) {
        Raiz.Chave ^= FChaves.Caixote[Casa];
        FFilhoCompacto.push_back(static_cast<std::uint16_t>(Casa));
    }
    Raiz.Pai = NoNenhum;
    Raiz.Jogador = static_cast<std::uint16_t>(Menor);
    Raiz.Limite = static_cast<std::uint16_t>(std::min(Limite, 0xFFFF));
    Raiz.Arrumados = static_cast<std::uint16_t>(Arrumados);
    std::uint32_t Indice = NoNenhum;
    if (!ComMemoria([&] {
            Indice = FTabela.Acrescentar(Raiz, FFilhoCompacto.data());
            return Indice != NoNenhum;
        }) ||
        !ComMemoria([&] { return FOrcamento.Garantir(FInfo, 1); })) {
        FaltaMemoria();
        return false;
    }
    FInfo.push_back(NovaInfo(0, 0, static_cast<std::uint8_t>(std::min(Regioes, 255))));
    if (Limite == 0) {
        FSolucao = Indice;
        return false;
    }
    if (FMeta != nullptr) {
        FEncontroMeta = ProcurarMeta(Raiz.Chave, Raiz.Jogador);
        if (FEncontroMeta != NoNenhum) {
            FSolucao = Indice;
            return false;
        }
    }
    Juntar(Indice, Quentes);
    return FParagem == TEstadoSolver::esSemSolucao;
}

// Takes the best move of the cell that leads to a position not seen before.
// The cell may move in memory while a child is filed, so it is found again by
// its index every time.
bool TFessBusca::TomarMovimento(TCelula& ACelula) {
    const std::size_t NumeroCelula = static_cast<std::size_t>(&ACelula - FCelulas.data());
    for (;;) {
        // A cell can hold many moves that lead back to known positions: the limits
        // are looked at for each, not only once per move that counts.
        if (DeveParar())
            return false;
        auto& Monte = FCelulas[NumeroCelula].Monte;
        if (Monte.empty())
            return false;
        const auto Indice = static_cast<std::uint32_t>(Monte.front());
        const auto Seguinte = [&] {
            if (Restantes(Indice) > 0) {
                MudarTopo(Monte, ChaveMonte(Indice));
            } else {
                std::pop_heap(Monte.begin(), Monte.end(), MaisTarde);
                Monte.pop_back();
            }
        };
        if (!FInfo[Indice].Gerada) {
            if (!GerarMacros(Indice))
                return false;
            Seguinte();
            continue;
        }
        std::uint32_t Quantas = 0;
        const TMacroGuardada* Lista = FGuardadas.Procurar(Indice, FInfo[Indice].Lugar, Quantas);
        if (Lista == nullptr) {
            if (!GerarMacros(Indice))
                return false;
            Lista = FGuardadas.Procurar(Indice, FInfo[Indice].Lugar, Quantas);
        }
        const TMacroGuardada Macro = Lista[0];
        FGuardadas.Tomar(FInfo[Indice].Lugar);
        ++FInfo[Indice].Tomadas;
        Seguinte();
        const std::size_t Antes = FTabela.Tamanho();
        AplicarMacro(Indice, Macro);
        if (FTabela.Tamanho() > Antes || FSolucao != NoNenhum ||
            FParagem != TEstadoSolver::esSemSolucao)
            return true;
    }
}

bool TFessBusca::GerarMacros(std::uint32_t AIndice) {
    Carregar(AIndice);
    const TNo No = FTabela.No(AIndice);
    const int Arrumados = FOrdem.Arrumados(FOcupada, FOpcoes.FolgaConselho);
    bool Restrito = false;
    if (FOpcoes.CurralTardio) {
        Restrito = FCurral.Restringir(FOcupada, FVisita, FMarca, FCaixotes, FRestritos);
        if ((Restrito && FRestritos.empty()) || CurralPerdido(No.Jogador)) {
            Descarregar();
            FInfo[AIndice].Gerada = 1;
            FInfo[AIndice].Lugar = 0;
            return true;
        }
    } else {
        Restrito = !FInfo[AIndice].SemCurral &&
                   (FRecentes.Procurar(AIndice, FRestritos) ||
                    FCurral.Restringir(FOcupada, FVisita, FMarca, FCaixotes, FRestritos));
    }
    // Carrying the crate that the last macro carried again only reaches places that
    // the last macro's own search offered the parent: those positions are siblings.
    const TCasa Fora = No.Pai == NoNenhum ? TCasa{-1} : TCasa{FInfo[AIndice].Para};
    // A count at the cap of its byte is not a count.
    const int Regioes = FInfo[AIndice].Regioes < 255 ? FInfo[AIndice].Regioes : -1;
    FGerador.Gerar(FOcupada, FVisita, FMarca, FCaixotes, Restrito ? &FRestritos : nullptr, Fora,
                   Regioes, FNovas);
    // Any square of the keeper's region names its side of every crate.
    CodificarCaixotes(FLados.get(), FCaixotes, No.Jogador, FCodigos);
    FEmparelhamento.PrepararDe(FCodigos.data(), static_cast<int>(FCodigos.size()), AIndice, No.Pai);
    if (Interrompida()) {
        Descarregar();
        return false;
    }
    std::size_t Validas = 0;
    // The third advisor's pick: the most targets filled in any order, fewest pushes.
    const bool Varias = FOpcoes.ConselhoOrdens && !FOutrasOrdens.empty();
    const int AgoraVarias = Varias ? ArrumadosCelula() : 0;
    int MelhorVarias = AgoraVarias;
    std::size_t EscolhidaVarias = SIZE_MAX;
    // On a large open board a position has many thousands of macros, each with its
    // bound to find: the limits are looked at every few of them. Macros cut short
    // are never kept, and the search stops.
    std::size_t Vistas = 0;
    for (TMacro Macro : FNovas) {
        if ((Vistas++ & 7) == 0 && Interrompida()) {
            Descarregar();
            return false;
        }
        const TCasa De = FCaixotes[Macro.Caixote];
        FOcupada[De] = 0;
        FOcupada[Macro.Para] = 1;
        // A macro leaves the keeper behind the crate's last push, and in the same
        // side of every other crate as before: the keeper's ways all along the
        // macro went round them.
        const int Limite =
            FCongelamento.Perdida(Macro.Para, FOcupada)
                ? LimiteInfinito
                : FEmparelhamento.LimiteMovido(
                      Macro.Caixote, CodigoEmpurrado(FLados.get(), Macro.Para, Macro.Ultima));
        if (Limite != LimiteInfinito) {
            Macro.Limite = static_cast<std::uint16_t>(std::min(Limite, 0xFFFF));
            Macro.Arrumados = static_cast<std::uint8_t>(
                std::min(FOrdem.Arrumados(FOcupada, FOpcoes.FolgaConselho), 255));
            Macro.Peso = 1;
            if (Varias) {
                const int Cheios = ArrumadosCelula();
                if (Cheios > MelhorVarias ||
                    (Cheios == MelhorVarias && Cheios > AgoraVarias &&
                     Macro.Empurroes < FNovas[EscolhidaVarias].Empurroes)) {
                    MelhorVarias = Cheios;
                    EscolhidaVarias = Validas;
                }
            }
            FNovas[Validas++] = Macro;
        }
        FOcupada[Macro.Para] = 0;
        FOcupada[De] = 1;
    }
    Descarregar();
    FNovas.resize(Validas);
    Aconselhar(Arrumados, FInfo[AIndice], FNovas.data(), static_cast<int>(FNovas.size()));
    if (EscolhidaVarias != SIZE_MAX)
        FNovas[EscolhidaVarias].Peso = 0;
    if (!OrdenarMacros())
        return false;
    // Made again, the list is the same as before: what was taken is skipped.
    TInfo& Info = FInfo[AIndice];
    const std::size_t Tomadas = Info.Gerada ? Info.Tomadas : 0;
    FGuardar.clear();
    for (std::size_t I = Tomadas; I < FNovas.size(); ++I) {
        const TMacro& Macro = FNovas[I];
        FGuardar.push_back({Macro.Para, Macro.Jogador, Macro.Limite,
                            static_cast<std::uint16_t>(Macro.Caixote | Macro.Peso << 15),
                            Macro.Regioes});
    }
    Info.Gerada = 1;
    Info.Tomadas = static_cast<std::uint32_t>(Tomadas);
    Info.Lugar = 0;
    if (!FGuardar.empty() && !ComMemoria([&] {
            Info.Lugar = FGuardadas.Guardar(AIndice, FGuardar.data(),
                                            static_cast<std::uint32_t>(FGuardar.size()));
            return Info.Lugar != 0;
        })) {
        FParagem = TEstadoSolver::esLimiteMemoria;
        return false;
    }
    return true;
}

// Fewest unrecommended moves first, then the fewest pushes, in the order made
// among equals. The bound orders the positions of a cell, not a position's
// macros: ordered by their bound first, classic-90 under 2 million positions each
// solved 63 levels instead of 65, with 15 % more positions on the 62 both solved. A
// position of a large open board has millions of macros, which one sort would
// take most of a second to order: those are ordered one key at a time, the least
// first, each pass a stable counting sort, which gives the very same order, with
// a look at the limits between passes.
bool TFessBusca::OrdenarMacros() {
    if (FNovas.size() <= (std::size_t{1} << 15)) {
        std::stable_sort(FNovas.begin(), FNovas.end(), [](const TMacro& A, const TMacro& B) {
            if (A.Peso != B.Peso)
                return A.Peso < B.Peso;
            return A.Empurroes < B.Empurroes;
        });
        return true;
    }
    const auto Passagem = [&](auto AChave) {
        if (Interrompida())
            return false;
        FContagemChaves.assign(std::size_t{1} << 16, 0);
        for (const TMacro& Macro : FNovas)
            ++FContagemChaves[AChave(Macro)];
        std::uint32_t Inicio = 0;
        for (std::uint32_t& Contagem : FContagemChaves)
            Inicio += std::exchange(Contagem, Inicio);
        FOrdenadas.resize(FNovas.size());
        for (const TMacro& Macro : FNovas)
            FOrdenadas[FContagemChaves[AChave(Macro)]++] = Macro;
        FNovas.swap(FOrdenadas);
        return true;
    };
    return Passagem([](const TMacro& M) { return M.Empurroes; }) &&
           Passagem([](const TMacro& M) { return std::uint16_t{M.Peso}; });
}

// Each advisor recommends at most one macro, which then costs nothing: the one
// that fills the most targets in the planned order (the fewest pushes among
// equals), and the one that joins the most free regions (the first made among
// equals).
void TFessBusca::Aconselhar(int AArrumados, const TInfo& AInfo, TMacro* AMacros, int ANum) {
    int Enchimento = -1;
    int Ligacao = -1;
    for (int I = 0; I < ANum; ++I) {
        const TMacro& M = AMacros[I];
        if (M.Arrumados > AArrumados &&
            (Enchimento < 0 || M.Arrumados > AMacros[Enchimento].Arrumados ||
             (M.Arrumados == AMacros[Enchimento].Arrumados &&
              M.Empurroes < AMacros[Enchimento].Empurroes)))
            Enchimento = I;
        if (M.Regioes < AInfo.Regioes && (Ligacao < 0 || M.Regioes < AMacros[Ligacao].Regioes))
            Ligacao = I;
    }
    if (Enchimento >= 0)
        AMacros[Enchimento].Peso = 0;
    if (Ligacao >= 0)
        AMacros[Ligacao].Peso = 0;
}

// Macros of a position not yet taken, as far as the kept lists know: only a
// position just chosen asks, and its list is then at hand.
std::uint32_t TFessBusca::Restantes(std::uint32_t AIndice) {
    std::uint32_t Quantas = 0;
    return FGuardadas.Procurar(AIndice, FInfo[AIndice].Lugar, Quantas) != nullptr ? Quantas : 0;
}

// Fewest unrecommended moves first, then the lowest bound after the next macro,
// then the oldest position.
std::uint64_t TFessBusca::ChaveMonte(std::uint32_t AIndice) {
    const TInfo& Info = FInfo[AIndice];
    std::uint64_t Peso = Info.Peso;
    std::uint64_t Limite = FTabela.No(AIndice).Limite;
    std::uint32_t Quantas = 0;
    if (const TMacroGuardada* Lista = FGuardadas.Procurar(AIndice, Info.Lugar, Quantas);
        Lista != nullptr && Quantas > 0) {
        Peso += Lista[0].CaixotePeso >> 15;
        Limite = Lista[0].Limite;
    }
    return (std::min<std::uint64_t>(Peso, 0xFFFF) << 48) | (Limite << 32) | AIndice;
}

void TFessBusca::Juntar(std::uint32_t AIndice, int AQuentes) {
    const TNo& No = FTabela.No(AIndice);
    const std::uint64_t Caracteristicas = (static_cast<std::uint64_t>(AQuentes) << 32) |
                                          (static_cast<std::uint64_t>(No.Arrumados) << 8) |
                                          FInfo[AIndice].Regioes;
    auto [Posicao, Nova] =
        FIndiceCelula.try_emplace(Caracteristicas, static_cast<std::uint32_t>(FCelulas.size()));
    if (Nova)
        FCelulas.emplace_back();
    auto& Monte = FCelulas[Posicao->second].Monte;
    if (!ComMemoria([&] { return FOrcamento.Garantir(Monte, Monte.size() + 1); })) {
        FParagem = TEstadoSolver::esLimiteMemoria;
        return;
    }
    Monte.push_back(ChaveMonte(AIndice));
    std::push_heap(Monte.begin(), Monte.end(), MaisTarde);
}

void TFessBusca::AplicarMacro(std::uint32_t APai, const TMacroGuardada& AMacro) {
    const TNo Pai = FTabela.No(APai);
    FTabela.Caixotes(APai, FFilhoCompacto);
    const int Caixote = AMacro.CaixotePeso & 0x7FFF;
    const TCasa De = FFilhoCompacto[Caixote];
    FFilhoCompacto[Caixote] = AMacro.Para;
    ReordenarMovido(FFilhoCompacto, Caixote);
    TNo Filho{};
    Filho.Chave = Pai.Chave ^ FChaves.Jogador[Pai.Jogador] ^ FChaves.Caixote[De] ^
                  FChaves.Caixote[AMacro.Para] ^ FChaves.Jogador[AMacro.Jogador];
    if (FTabela.Procurar(Filho.Chave, FFilhoCompacto.data(), AMacro.Jogador) != NoNenhum)
        return;
    // Asked here rather than when the macros are made: a list made again must be the
    // one made before, and patterns learned in between would shorten it.
    if (FImpasse.AprendePadroes() && PadraoPerdido(AMacro))
        return;
    Filho.Pai = APai;
    Filho.Empurroes = static_cast<std::uint16_t>(std::min(Pai.Empurroes + 1, 0xFFFF));
    Filho.Jogador = AMacro.Jogador;
    Filho.CaixoteDe = static_cast<std::uint16_t>(De);
    Filho.Limite = AMacro.Limite;
    std::uint32_t Novo = NoNenhum;
    if (!ComMemoria([&] {
            Novo = FTabela.Acrescentar(Filho, FFilhoCompacto.data());
            return Novo != NoNenhum;
        }) ||
        !ComMemoria([&] { return FOrcamento.Garantir(FInfo, FInfo.size() + 1); })) {
        FaltaMemoria();
        return;
    }
    FInfo.push_back(
        NovaInfo(FInfo[APai].Peso + (AMacro.CaixotePeso >> 15u), AMacro.Para, AMacro.Regioes));
    if (AMacro.Limite == 0) {
        FSolucao = Novo;
        return;
    }
    if (FMeta == nullptr)
        TomarMeta();
    if (FMeta != nullptr) {
        const std::uint32_t Tras = ProcurarMeta(Filho.Chave, Filho.Jogador);
        if (Tras != NoNenhum) {
            FSolucao = Novo;
            FEncontroMeta = Tras;
            return;
        }
    }
    // Nearly half the positions made are never chosen, and the corral tests took
    // two fifths of the search's time: asked only of a position when it is chosen,
    // a lost one is filed, found lost then, and gives no macros. The cell's
    // features need no keeper's region.
    if (FOpcoes.CurralTardio) {
        FTabela.Caixotes(Novo, FCaixotes);
        for (const TCasa Casa : FCaixotes)
            FOcupada[Casa] = 1;
        FTabela.No(Novo).Arrumados = static_cast<std::uint16_t>(ArrumadosCelula());
        const int Quentes = ContarQuentes();
        Descarregar();
        Juntar(Novo, Quentes);
        return;
    }
    Carregar(Novo);
    FTabela.No(Novo).Arrumados = static_cast<std::uint16_t>(ArrumadosCelula());
    // A corral that needs pushes and offers none, or that the small search proves
    // lost: lost, never filed. A position with no PI-corral at all is remembered as
    // such, and not examined again.
    const bool Restrito = FCurral.Restringir(FOcupada, FVisita, FMarca, FCaixotes, FRestritos);
    const bool Perdida = (Restrito && FRestritos.empty()) || CurralPerdido(Filho.Jogador);
    FInfo[Novo].SemCurral = !Restrito;
    const int Quentes = ContarQuentes();
    Descarregar();
    if (Perdida) {
        FInfo[Novo].Gerada = 1;
        return;
    }
    if (Restrito)
        FRecentes.Guardar(Novo, FRestritos);
    Juntar(Novo, Quentes);
}

// The third feature, unless the caller turns it off (the optimal mode's first
// solutions and the collection's generator keep the search they always had): the
// crates of FCaixotes that stand in the way of others. Feature-space search alone, 2 million
// positions a level: classic-90 levels 40, 41 and 71 fall, none of its 22 hardest did before;
// within 200,000, 59 of its levels instead of 58 (4 more, 3 fewer). Asked of the hotspots as
// advisors instead (the move that leaves the least heat, the move that carries
// the hottest crate out of the way), it lost levels. The finer count (QuentesFinos:
// the ways to the empty targets, grouped 0, 1, 2-3, 4+) splits the cells less and
// where the plan is: in the first thread it traded levels, in the second it gains.
int TFessBusca::ContarQuentes() {
    if (!FOpcoes.PontosQuentes)
        return 0;
    const int Quentes = FQuentes.Quantos(FOcupada, FCaixotes);
    if (!FOpcoes.QuentesFinos)
        return Quentes;
    return Quentes <= 1 ? Quentes : Quentes <= 3 ? 2 : 3;
}

// The first feature: the targets filled in the planned order; with other orders,
// the most filled in any of them.
int TFessBusca::ArrumadosCelula() {
    int Arrumados = FOrdem.Arrumados(FOcupada, FOpcoes.FolgaEnchimento);
    for (const auto& Outra : FOutrasOrdens)
        Arrumados = std::max(Arrumados, Outra->Arrumados(FOcupada, FOpcoes.FolgaEnchimento));
    return Arrumados;
}

// The corrals of the last Restringir that need pushes but are not PI-corrals,
// each proved lost or not by a small search on its barrier.
bool TFessBusca::CurralPerdido(TCasa AJogador) {
    for (int I = 0; FUsarImpasse && I < FCurral.NumOutros(); ++I) {
        std::uint32_t Marca = 0;
        FCurral.Outro(I, FBarreiraCurral, Marca);
        if (FImpasse.Perdido(FBarreiraCurral, FOcupada, AJogador, FCurral.Area(), Marca))
            return true;
    }
    return false;
}

// The child of AplicarMacro, whose crates FFilhoCompacto holds: the keeper ends in
// the region named by the macro.
bool TFessBusca::PadraoPerdido(const TMacroGuardada& AMacro) {
    for (const std::uint16_t Casa : FFilhoCompacto)
        FOcupada[Casa] = 1;
    const bool Perdida = FImpasse.PadraoPerdido(FOcupada, AMacro.Jogador, AMacro.Para);
    for (const std::uint16_t Casa : FFilhoCompacto)
        FOcupada[Casa] = 0;
    return Perdida;
}

void TFessBusca::Carregar(std::uint32_t AIndice) {
    FTabela.Caixotes(AIndice, FCaixotes);
    for (const TCasa Casa : FCaixotes)
        FOcupada[Casa] = 1;
    AlcancarJogador(FTabela.No(AIndice).Jogador);
}

void TFessBusca::Descarregar() {
    for (const TCasa Casa : FCaixotes)
        FOcupada[Casa] = 0;
}

void TFessBusca::AlcancarJogador(TCasa ADe) {
    Inundar(ADe, FVisita, ++FMarca);
}

// Free regions of the board with the crates of FOcupada in place.
int TFessBusca::ContarRegioes() {
    ++FMarcaContagem;
    int Regioes = 0;
    for (TCasa Inicio = 0; Inicio < FTabuleiro.NumCasas(); ++Inicio) {
        if (FTabuleiro.Parede(Inicio) || FOcupada[Inicio] || FContagem[Inicio] == FMarcaContagem)
            continue;
        ++Regioes;
        Inundar(Inicio, FContagem, FMarcaContagem);
    }
    return Regioes;
}

// Marks with AMarca the free region of ADe, crates of FOcupada in place.
void TFessBusca::Inundar(TCasa ADe, std::vector<std::uint32_t>& AMarcas, std::uint32_t AMarca) {
    InundarRegiao(FTabuleiro, FOcupada.data(), AMarcas.data(), AMarca, FFila.data(), ADe);
}

bool TFessBusca::DeveParar() {
    if (FPosseMeta && FEncontroMeta == NoNenhum && FMetaPartilhada->Retirada())
        LargarMeta();
    if (FParagem == TEstadoSolver::esSemSolucao)
        FParagem = FLimites.Verificar(FTabela.Tamanho());
    return FParagem != TEstadoSolver::esSemSolucao;
}

// The table refused a position: the memory bound, unless the limits cut short
// the rebuilding of its index.
void TFessBusca::FaltaMemoria() {
    FParagem = FTabela.Cortada() ? FLimites.Verificar() : TEstadoSolver::esLimiteMemoria;
}

// The memory bound refused a growth (CederMemoria): the goal database goes first,
// the largest table of a long run and the one that seldom gives a hit late, then
// half the kept macro lists at a time down to a floor, since a list let go is
// made again, the same, when its position is next chosen. The growth is then
// asked again; false when nothing was left to give.
bool TFessBusca::CederMemoria() {
    if (!FOpcoes.CederMemoria || FTabela.Cortada())
        return false;
    if (FMetaPartilhada != nullptr) {
        const bool Retirada = FMetaPartilhada->Retirar();
        if (Retirada || FPosseMeta || !FMetaPartilhada->Livre()) {
            LargarMeta();
            // The other thread gives its hold back at its next position.
            while (!FMetaPartilhada->Livre()) {
                if (Interrompida())
                    return false;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return true;
        }
    }
    if (FGuardadas.MaxBytes() <= PisoMacros)
        return false;
    FGuardadas.Encolher(std::max(PisoMacros, FGuardadas.MaxBytes() / 2));
    return true;
}

void TFessBusca::TomarMeta() {
    if (FMetaPartilhada == nullptr || FPosseMeta)
        return;
    FMeta = FMetaPartilhada->Tomar();
    FPosseMeta = FMeta != nullptr;
}

void TFessBusca::LargarMeta() {
    if (!FPosseMeta)
        return;
    FMeta = nullptr;
    FPosseMeta = false;
    FMetaPartilhada->Largar();
}

// The flag and the clock, between the node counts: a loop that the limits cut
// short may have left out macros or called a position lost without looking, so
// no proof is drawn from it.
bool TFessBusca::Interrompida() {
    if (FParagem == TEstadoSolver::esSemSolucao)
        FParagem = FLimites.Verificar();
    return FParagem != TEstadoSolver::esSemSolucao;
}

// The position of FFilhoCompacto in the kept pull table, which another thread
// may be reading too: the row is made in this search's own scratch.
std::uint32_t TFessBusca::ProcurarMeta(std::uint64_t AChave, std::uint16_t AJogador) {
    FLinhaMeta.resize(FMeta->BytesLinha());
    return FMeta->Procurar(AChave, FFilhoCompacto.data(), AJogador, FLinhaMeta.data());
}

bool TFessBusca::GuardarCaminho(std::uint32_t AFinal) {
    std::vector<std::uint32_t> Caminho;
    for (std::uint32_t I = AFinal; FTabela.No(I).Pai != NoNenhum; I = FTabela.No(I).Pai)
        Caminho.push_back(I);
    std::reverse(Caminho.begin(), Caminho.end());
    FEmpurroes.clear();
    for (const std::uint32_t Filho : Caminho) {
        const TNo& No = FTabela.No(Filho);
        Carregar(No.Pai);
        const bool Feito = FGerador.Empurroes(FOcupada, FVisita, FMarca, No.CaixoteDe,
                                              FInfo[Filho].Para, No.Jogador, FEmpurroes);
        Descarregar();
        if (!Feito)
            return false;
    }
    if (FEncontroMeta == NoNenhum)
        return true;
    FAteMeta = static_cast<int>(FEmpurroes.size());
    return FMeta->Juntar(FEncontroMeta, FEmpurroes);
}
