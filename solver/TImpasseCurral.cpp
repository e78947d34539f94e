/*
 * Decides whether a corral is lost by trying the pushes of a few crates alone. Perdido gathers
 * them through Escolher, floods the keeper's region with Alcancar, looks for a remembered verdict
 * and only then lets Procurar expand positions breadth first. FOcupada is shared scratch that has
 * to be all zero again when Escolher and Procurar return. A result of true is a proof, while false
 * only means that nothing was proved.
 */
#include "TImpasseCurral.h"

#include <algorithm>

TImpasseCurral::TImpasseCurral(const TTabuleiroSolver& ATabuleiro, std::size_t AOrcamento,
                               TLimitesBusca* ALimites)
    : FTabuleiro(ATabuleiro), FLimites(ALimites), FCongelamento(ATabuleiro),
      FOrcamento(AOrcamento) {
    const auto N = static_cast<std::size_t>(ATabuleiro.NumCasas());
    FOcupada.assign(N, 0);
    FVisita.assign(N, 0);
    FVisitaPai.assign(N, 0);
    FFila.reserve(N);
}

bool TImpasseCurral::Perdido(const std::vector<TCasa>& ABarreira,
                             const std::vector<std::uint8_t>& AOcupada, TCasa AJogador,
                             const std::vector<std::uint32_t>& AArea, std::uint32_t AMarcaArea) {
    Escolher(ABarreira, AOcupada);
    for (const TCasa Casa : FCaixotes)
        FOcupada[Casa] = 1;
    bool Entra = false;
    const TCasa Jogador = Alcancar(AJogador, AArea, AMarcaArea, Entra);
    for (const TCasa Casa : FCaixotes)
        FOcupada[Casa] = 0;
    std::u16string Chave;
    for (const TCasa Casa : FCaixotes)
        Chave.push_back(static_cast<char16_t>(Casa));
    // Sorted squares and the keeper's lowest square give equal positions equal keys, whatever
    // order the crates came in and wherever in its region the keeper stood.
    std::sort(Chave.begin(), Chave.end());
    Chave.push_back(static_cast<char16_t>(Jogador));
    if (const auto Visto = FVeredictos.find(Chave); Visto != FVeredictos.end())
        return Visto->second;
    FPosicoes.clear();
    FVistas.clear();
    FPosicoes.push_back(Chave);
    FVistas.insert(Chave);
    bool Arrumado = true;
    for (const TCasa Casa : FCaixotes)
        Arrumado = Arrumado && FTabuleiro.Destino(Casa);
    FCortada = false;
    const bool Resultado = !Entra && !Arrumado && Procurar(AArea, AMarcaArea);
    // A search stopped by the limits has proved nothing, so its false must not be stored. Running
    // out of FOrcamento also gives false, but that one is kept, since repeating the search would
    // end the same way.
    if (FCortada)
        return false;
    // A hash node, its bucket and the key's own block, counted generously.
    const std::size_t Custo = 96 + Chave.capacity() * sizeof(char16_t);
    if (FVeredictos.size() < MaxMemoria && FBytes + Custo <= FMaxBytes) {
        FBytes += Custo;
        FVeredictos.emplace(std::move(Chave), Resultado);
    }
    return Resultado;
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

// Breadth first from FPosicoes[0]; true only when every position reachable was
// seen and none had all its crates on targets.
bool TImpasseCurral::Procurar(const std::vector<std::uint32_t>& AArea, std::uint32_t AMarcaArea) {
    std::u16string Filho;
    for (std::size_t I = 0; I < FPosicoes.size(); ++I) {
        // The budget counts positions found, not expanded: with 500, the search gives up before
        // its next expansion once 501 are stored.
        if (FPosicoes.size() > FOrcamento)
            return false;
        if (FLimites != nullptr && FLimites->Parar()) {
            FCortada = true;
            return false;
        }
        // This is a copy because adding children to FPosicoes can move its strings while this one
        // is still in use.
        const std::u16string Posicao = FPosicoes[I];
        const std::size_t N = Posicao.size() - 1;
        for (std::size_t K = 0; K < N; ++K)
            FOcupada[Posicao[K]] = 1;
        bool Entra = false;
        Alcancar(Posicao[N], AArea, AMarcaArea, Entra);
        // The children's regions are flooded into the other array.
        FVisitaPai.swap(FVisita);
        // Both arrays take their marks from one counter. Flooding a child raises FMarca, so the
        // parent's region is recognised by the value saved here.
        const std::uint32_t Regiao = FMarca;
        bool Aberto = false;
        for (std::size_t K = 0; K < N && !Aberto; ++K) {
            const TCasa Casa = Posicao[K];
            for (int D = 0; D < 4 && !Aberto; ++D) {
                const TCasa Passo = FTabuleiro.Deslocamento(D);
                const TCasa Para = Casa + Passo;
                if (FVisitaPai[Casa - Passo] != Regiao || FTabuleiro.Parede(Para) ||
                    FOcupada[Para] || FTabuleiro.Morta(Para))
                    continue;
                FOcupada[Casa] = 0;
                FOcupada[Para] = 1;
                bool Arrumado = true;
                for (std::size_t J = 0; J < N; ++J) {
                    const TCasa Outro = J == K ? Para : static_cast<TCasa>(Posicao[J]);
                    Arrumado = Arrumado && FTabuleiro.Destino(Outro);
                }
                if (!FCongelamento.Perdida(Para, FOcupada)) {
                    Filho = Posicao;
                    Filho[K] = static_cast<char16_t>(Para);
                    // Squares 12 and 20 with the crate on 12 pushed to 28 give 28, 20, sorted to
                    // 20, 28, so another order of pushes to the same squares meets the same key.
                    std::sort(Filho.begin(), Filho.begin() + static_cast<std::ptrdiff_t>(N));
                    bool EntraFilho = false;
                    Filho[N] = static_cast<char16_t>(Alcancar(Casa, AArea, AMarcaArea, EntraFilho));
                    // Raising Aberto ends both loops without returning at once, so that the marks
                    // in FOcupada are undone first.
                    Aberto = Arrumado || EntraFilho;
                    if (!Aberto && FVistas.insert(Filho).second)
                        FPosicoes.push_back(Filho);
                }
                FOcupada[Para] = 0;
                FOcupada[Casa] = 1;
            }
        }
        FVisitaPai.swap(FVisita);
        for (std::size_t K = 0; K < N; ++K)
            FOcupada[Posicao[K]] = 0;
        if (Aberto)
            return false;
    }
    return true;
}

TCasa TImpasseCurral::Alcancar(TCasa ADe, const std::vector<std::uint32_t>& AArea,
                               std::uint32_t AMarcaArea, bool& AEntra) {
    ++FMarca;
    FFila.clear();
    FFila.push_back(ADe);
    FVisita[ADe] = FMarca;
    TCasa Menor = ADe;
    for (std::size_t I = 0; I < FFila.size(); ++I) {
        const TCasa Casa = FFila[I];
        Menor = std::min(Menor, Casa);
        // The flood goes on after touching the corral, because the lowest square must come from
        // the whole region. AEntra is only raised here and not cleared, so callers start it at
        // false.
        AEntra = AEntra || AArea[Casa] == AMarcaArea;
        for (int D = 0; D < 4; ++D) {
            const TCasa Vizinha = Casa + FTabuleiro.Deslocamento(D);
            if (FVisita[Vizinha] == FMarca || FTabuleiro.Parede(Vizinha) || FOcupada[Vizinha])
                continue;
            FVisita[Vizinha] = FMarca;
            FFila.push_back(Vizinha);
        }
    }
    return Menor;
}
