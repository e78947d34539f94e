#include "TImpasseCurral.h"

#include <algorithm>
#include <array>

TImpasseCurral::TImpasseCurral(const TTabuleiroSolver& ATabuleiro, std::size_t AOrcamento,
                               TLimitesBusca* ALimites)
    : FTabuleiro(ATabuleiro), FLimites(ALimites), FCongelamento(ATabuleiro),
      FOrcamento(AOrcamento) {
    const auto N = static_cast<std::size_t>(ATabuleiro.NumCasas());
    FOcupada.assign(N, 0);
    FBloqueada.assign(N, 0);
    for (TCasa Casa = 0; Casa < ATabuleiro.NumCasas(); ++Casa)
        FBloqueada[static_cast<std::size_t>(Casa)] = ATabuleiro.Parede(Casa) ? 1 : 0;
    FVisita.assign(N, 0);
    FVisitaPai.assign(N, 0);
    FFila.assign(N, 0);
}

bool TImpasseCurral::Perdido(const std::vector<TCasa>& ABarreira,
                             const std::vector<std::uint8_t>& AOcupada, TCasa AJogador,
                             const std::vector<std::uint32_t>& AArea, std::uint32_t AMarcaArea) {
    Escolher(ABarreira, AOcupada);
    FChave.clear();
    for (const TCasa Casa : FCaixotes)
        FChave.push_back(static_cast<char16_t>(Casa));
    std::sort(FChave.begin(), FChave.end());
    // The crates, sorted, with the keeper's square as given.
    const std::uint64_t Dispersao = TConjuntoPosicoes::Dispersar(
        FChave.data(), FChave.size(), static_cast<std::uint64_t>(AJogador));
    TAtalho& Atalho = FAtalhos[Dispersao & (FAtalhos.size() - 1)];
    if (!FSoInundacoes && Atalho.Veredicto != nullptr && Atalho.Jogador == AJogador &&
        Atalho.Veredicto->first.size() == FChave.size() + 1 &&
        std::equal(FChave.begin(), FChave.end(), Atalho.Veredicto->first.begin()))
        return Atalho.Veredicto->second;
    bool Entra = false;
    const TCasa Jogador = AlcancarSozinhos(AJogador, AArea, AMarcaArea, Entra);
    FChave.push_back(static_cast<char16_t>(Jogador));
    if (const auto Visto = FVeredictos.find(FChave); Visto != FVeredictos.end()) {
        Atalho = {&*Visto, static_cast<std::uint16_t>(AJogador)};
        return Visto->second;
    }
    FPosicoes.assign(FChave.begin(), FChave.end());
    FVistas.Comecar(FChave.size());
    FVistas.Inserir(FPosicoes, 0);
    bool Arrumado = true;
    for (const TCasa Casa : FCaixotes)
        Arrumado = Arrumado && FTabuleiro.Destino(Casa);
    FCortada = false;
    const bool Resultado = !Entra && !Arrumado && Procurar(AArea, AMarcaArea);
    if (FCortada)
        return false;
    // The key kept is grown square by square, as it always was: its block, and with
    // it how many verdicts fit, stays what it was.
    std::u16string Guardada;
    for (const char16_t Casa : FChave)
        Guardada.push_back(Casa);
    // A hash node, its bucket and the key's own block, counted generously.
    const std::size_t Custo = 96 + Guardada.capacity() * sizeof(char16_t);
    if (FVeredictos.size() < MaxMemoria && FBytes + Custo <= FMaxBytes) {
        FBytes += Custo;
        const auto Novo = FVeredictos.emplace(std::move(Guardada), Resultado).first;
        Atalho = {&*Novo, static_cast<std::uint16_t>(AJogador)};
    }
    if (Resultado && FPadroes != nullptr)
        Ensinar(AJogador, AArea, AMarcaArea);
    return Resultado;
}

void TImpasseCurral::AprenderPadroes(bool AEncolher) {
    FPadroes = std::make_unique<TPadroesAprendidos>(FTabuleiro);
    FPadroes->LimitarMemoria(PartePadroes(FMaxBytes));
    FMaxBytes -= PartePadroes(FMaxBytes);
    FEncolher = AEncolher;
}

// The crates of FCaixotes, just proved lost with the keeper from AJogador, as a
// pattern: the keeper's region on their own board, flooded again, since the small
// search has used the marks since.
void TImpasseCurral::Ensinar(TCasa AJogador, const std::vector<std::uint32_t>& AArea,
                             std::uint32_t AMarcaArea) {
    // The crates beside the barrier, put last, are tried first: they are the ones
    // most often there only by chance. A search cut short by the limits ends the
    // shrinking with what was proved before it.
    for (std::size_t I = FCaixotes.size(); FEncolher && I-- > 0 && FCaixotes.size() > 1;) {
        const TCasa Tirado = FCaixotes[I];
        FCaixotes.erase(FCaixotes.begin() + static_cast<std::ptrdiff_t>(I));
        if (ProvarDeNovo(AJogador, AArea, AMarcaArea))
            continue;
        FCaixotes.insert(FCaixotes.begin() + static_cast<std::ptrdiff_t>(I), Tirado);
        if (FCortada)
            break;
    }
    bool Entra = false;
    AlcancarSozinhos(AJogador, AArea, AMarcaArea, Entra);
    if (FPadroes->Aprender(FCaixotes, FVisita, FMarca) && FLog != nullptr) {
        const std::size_t Ultimo = FPadroes->Quantos() - 1;
        FLog->Publicar(FFonte, FPadroes->Caixotes(Ultimo), FPadroes->Regiao(Ultimo));
    }
}

// The keeper's region from AJogador with the crates of FCaixotes alone on the
// board; its marks stay in FVisita until the next flood.
TCasa TImpasseCurral::AlcancarSozinhos(TCasa AJogador, const std::vector<std::uint32_t>& AArea,
                                       std::uint32_t AMarcaArea, bool& AEntra) {
    for (const TCasa Casa : FCaixotes)
        Ocupar(Casa);
    const TCasa Jogador = Alcancar(AJogador, AArea, AMarcaArea, AEntra, false);
    for (const TCasa Casa : FCaixotes)
        Libertar(Casa);
    return Jogador;
}

// The small search again on the crates of FCaixotes, from the keeper's square
// AJogador, as Perdido starts it but with nothing remembered.
bool TImpasseCurral::ProvarDeNovo(TCasa AJogador, const std::vector<std::uint32_t>& AArea,
                                  std::uint32_t AMarcaArea) {
    bool Entra = false;
    const TCasa Jogador = AlcancarSozinhos(AJogador, AArea, AMarcaArea, Entra);
    bool Arrumado = true;
    for (const TCasa Casa : FCaixotes)
        Arrumado = Arrumado && FTabuleiro.Destino(Casa);
    if (Entra || Arrumado)
        return false;
    FPosicoes.assign(FCaixotes.begin(), FCaixotes.end());
    std::sort(FPosicoes.begin(), FPosicoes.end());
    FPosicoes.push_back(static_cast<std::uint16_t>(Jogador));
    FVistas.Comecar(FPosicoes.size());
    FVistas.Inserir(FPosicoes, 0);
    FCortada = false;
    return Procurar(AArea, AMarcaArea);
}

// The barrier and every crate among the eight squares around a barrier crate.
// One ring more found no more deadlocks in the reference sets, and the wider the
// set the sooner the budget runs out.
void TImpasseCurral::Escolher(const std::vector<TCasa>& ABarreira,
                              const std::vector<std::uint8_t>& AOcupada) {
    FCaixotes = ABarreira;
    for (const TCasa Casa : ABarreira)
        FOcupada[Casa] = 1;
    const TCasa Linha = FTabuleiro.Deslocamento(1);
    const TCasa Coluna = FTabuleiro.Deslocamento(3);
    const TCasa Vizinhas[8] = {-Linha - Coluna, -Linha,         -Linha + Coluna, -Coluna,
                               Coluna,          Linha - Coluna, Linha,           Linha + Coluna};
    // Looping over the barrier and not over the growing FCaixotes keeps to one ring, and the marks
    // in FOcupada stop a crate beside two barrier crates from being added twice.
    for (const TCasa Casa : ABarreira) {
        for (const TCasa Passo : Vizinhas) {
            if (AOcupada[Casa + Passo] && !FOcupada[Casa + Passo]) {
                FOcupada[Casa + Passo] = 1;
                FCaixotes.push_back(Casa + Passo);
            }
        }
    }
    for (const TCasa Casa : FCaixotes)
        FOcupada[Casa] = 0;
}

// Breadth first from the first position of FPosicoes, whose region FVisita holds
// under the mark FMarca; true only when every position reachable was seen and none
// had all its crates on targets.
bool TImpasseCurral::Procurar(const std::vector<std::uint32_t>& AArea, std::uint32_t AMarcaArea) {
    const std::size_t N = FCaixotes.size();
    const std::size_t Passo = N + 1;
    FPosicao.resize(Passo);
    for (std::size_t I = 0; I * Passo < FPosicoes.size(); ++I) {
        if (FPosicoes.size() / Passo > FOrcamento)
            return false;
        if (FLimites != nullptr && FLimites->Parar()) {
            FCortada = true;
            return false;
        }
        // A copy: the children go on the end of the same store, which may move.
        std::copy_n(FPosicoes.begin() + static_cast<std::ptrdiff_t>(I * Passo), Passo,
                    FPosicao.begin());
        for (std::size_t K = 0; K < N; ++K)
            Ocupar(FPosicao[K]);
        // The first position's region is the one Perdido has just flooded.
        bool Entra = false;
        if (I > 0)
            Alcancar(FPosicao[N], AArea, AMarcaArea, Entra, false);
        const TRegiao Pai = FRegiao;
        // The children's regions are flooded into the other array.
        FVisitaPai.swap(FVisita);
        const std::uint32_t Regiao = FMarca;
        bool Aberto = false;
        for (std::size_t K = 0; K < N && !Aberto; ++K) {
            const TCasa Casa = FPosicao[K];
            for (int D = 0; D < 4 && !Aberto; ++D) {
                const TCasa Desvio = FTabuleiro.Deslocamento(D);
                const TCasa Para = Casa + Desvio;
                if (FVisitaPai[Casa - Desvio] != Regiao || FBloqueada[Para] ||
                    FTabuleiro.Morta(Para))
                    continue;
                Libertar(Casa);
                Ocupar(Para);
                bool Arrumado = true;
                for (std::size_t J = 0; J < N; ++J) {
                    const TCasa Outro = J == K ? Para : static_cast<TCasa>(FPosicao[J]);
                    Arrumado = Arrumado && FTabuleiro.Destino(Outro);
                }
                if (!FCongelamento.Perdida(Para, FOcupada)) {
                    // Every crate on a target, or the keeper into the corral, ends the
                    // search: the child's region is then of no use beyond that.
                    bool EntraFilho = Arrumado;
                    TCasa Jogador = Casa;
                    if (!Arrumado && !RegiaoDoFilho(Casa, Para, Regiao, Pai, AArea, AMarcaArea,
                                                    Jogador, EntraFilho))
                        Jogador = Alcancar(Casa, AArea, AMarcaArea, EntraFilho, true);
                    Aberto = EntraFilho;
                    if (!Aberto) {
                        const std::size_t Inicio = FPosicoes.size();
                        FPosicoes.insert(FPosicoes.end(), FPosicao.begin(), FPosicao.end());
                        const auto Filho = FPosicoes.begin() + static_cast<std::ptrdiff_t>(Inicio);
                        Filho[static_cast<std::ptrdiff_t>(K)] = static_cast<std::uint16_t>(Para);
                        std::sort(Filho, Filho + static_cast<std::ptrdiff_t>(N));
                        Filho[static_cast<std::ptrdiff_t>(N)] = static_cast<std::uint16_t>(Jogador);
                        if (!FVistas.Inserir(FPosicoes, Inicio))
                            FPosicoes.resize(Inicio);
                    }
                }
                Libertar(Para);
                Ocupar(Casa);
            }
        }
        FVisitaPai.swap(FVisita);
        for (std::size_t K = 0; K < N; ++K)
            Libertar(FPosicao[K]);
        if (Aberto)
            return false;
    }
    return true;
}

// The lowest square of the keeper's region from ADe, and in AEntra whether the region
// touches the corral. With AParaAoEntrar the flood ends as soon as it does: the
// caller then needs nothing more.
TCasa TImpasseCurral::Alcancar(TCasa ADe, const std::vector<std::uint32_t>& AArea,
                               std::uint32_t AMarcaArea, bool& AEntra, bool AParaAoEntrar) {
    // Everything in locals: a store into the marks could otherwise be taken for one
    // into the steps, the mark or the queue, read again for every neighbour.
    const std::uint32_t Marca = ++FMarca;
    const std::array<TCasa, 4> Passos = FTabuleiro.Deslocamentos();
    const std::uint8_t* Bloqueada = FBloqueada.data();
    const std::uint32_t* Area = AArea.data();
    std::uint32_t* Visita = FVisita.data();
    TCasa* Fila = FFila.data();
    std::size_t Fim = 0;
    Fila[Fim++] = ADe;
    Visita[ADe] = Marca;
    TRegiao Regiao{ADe, NenhumaCasa};
    for (std::size_t I = 0; I < Fim; ++I) {
        const TCasa Casa = Fila[I];
        if (Casa < Regiao.Menor) {
            Regiao.Segunda = Regiao.Menor;
            Regiao.Menor = Casa;
        } else if (Casa != Regiao.Menor && Casa < Regiao.Segunda) {
            Regiao.Segunda = Casa;
        }
        if (Area[Casa] == AMarcaArea) {
            AEntra = true;
            if (AParaAoEntrar)
                return Regiao.Menor;
        }
#pragma GCC unroll 4
        for (const TCasa Passo : Passos) {
            const TCasa Vizinha = Casa + Passo;
            if (Visita[Vizinha] == Marca || Bloqueada[Vizinha])
                continue;
            Visita[Vizinha] = Marca;
            Fila[Fim++] = Vizinha;
        }
    }
    FRegiao = Regiao;
    return Regiao.Menor;
}

// The keeper's region after the crate on ACasa went to APara, without a flood, where
// the parent's region APai (marked ARegiao in FVisitaPai) tells it: every free square
// beside ACasa is in it, and APara was either not in it or did not hold it together.
// The child's region is then the parent's, less APara, with ACasa. False when that
// cannot be told from here.
bool TImpasseCurral::RegiaoDoFilho(TCasa ACasa, TCasa APara, std::uint32_t ARegiao,
                                   const TRegiao& APai, const std::vector<std::uint32_t>& AArea,
                                   std::uint32_t AMarcaArea, TCasa& AJogador, bool& AEntra) const {
    if (FSoInundacoes)
        return false;
    for (const TCasa Desvio : FTabuleiro.Deslocamentos()) {
        const TCasa Vizinha = ACasa + Desvio;
        if (!FBloqueada[Vizinha] && FVisitaPai[Vizinha] != ARegiao)
            return false;
    }
    // A parent's region never touches the corral (that ends the search), so only the
    // square the crate left can.
    const bool Entra = AArea[ACasa] == AMarcaArea;
    // Pushed into another region (the corral, most often): the keeper's is untouched.
    if (FVisitaPai[APara] != ARegiao) {
        AJogador = std::min(APai.Menor, ACasa);
        AEntra = Entra;
        return true;
    }
    // The free squares around APara (ACasa held a crate in the parent), in order
    // round it: those beside APara stay joined without it when one run holds them all.
    const TCasa Linha = FTabuleiro.Deslocamento(1);
    const TCasa Coluna = FTabuleiro.Deslocamento(3);
    const TCasa Anel[8] = {-Linha - Coluna, -Linha, -Linha + Coluna, Coluna,
                           Linha + Coluna,  Linha,  Linha - Coluna,  -Coluna};
    bool Livre[8];
    int Inicio = -1;
    for (int I = 0; I < 8; ++I) {
        const TCasa Casa = APara + Anel[I];
        Livre[I] = Casa != ACasa && !FBloqueada[Casa];
        if (!Livre[I])
            Inicio = I;
    }
    if (Inicio >= 0) {
        int Sequencias = 0;
        bool Dentro = false;
        bool Conta = false;
        for (int Passo = 1; Passo <= 8; ++Passo) {
            const int I = (Inicio + Passo) % 8;
            if (Livre[I]) {
                Dentro = true;
                Conta = Conta || I % 2 == 1;
                continue;
            }
            if (Dentro && Conta)
                ++Sequencias;
            Dentro = false;
            Conta = false;
        }
        if (Sequencias > 1)
            return false;
    }
    AJogador = std::min(APara == APai.Menor ? APai.Segunda : APai.Menor, ACasa);
    AEntra = Entra;
    return true;
}
