/*
 * Searches backwards from the solved position, layer by layer, each step pulling one crate by one
 * square, and picks starting positions from what it finds. Positions are nodes in parallel pools,
 * with an open-addressing table of node numbers to recognise repeats. Explorar has to run before
 * Inicios and DestinosPresos, which only read the pools. Pruning trims the next layer but not the
 * pools, so a position dropped there still counts against FMaxNos, is not inserted again and can
 * still become a start.
 */
#include "TBuscaPuxadas.h"

#include "TAtribuicao.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

// The keys come from a fixed seed, so a grid hashes alike in every run. The first half of FZobrist
// is indexed by crate square, the second by keeper square. The table's size must stay a power of
// two, because size - 1 serves as the bit mask; -1 marks an empty slot.
TBuscaPuxadas::TBuscaPuxadas(const TGrelha& AGrelha, const TParametrosPuxadas& AParametros)
    : FGrelha(AGrelha), FParametros(AParametros) {
    FDestinos = FGrelha.Destinos();
    FN = static_cast<int>(FDestinos.size());
    TAleatorio Chaves(0x5eed5eedULL);
    FZobrist.resize(static_cast<std::size_t>(FGrelha.Tamanho()) * 2);
    for (auto& Z : FZobrist)
        Z = Chaves.Proximo();
    FOcupado.assign(static_cast<std::size_t>(FGrelha.Tamanho()), 0);
    FTabela.assign(1 << 12, -1);
    CalcularDistancias();
}

void TBuscaPuxadas::CalcularDistancias() {
    // Pulling a lone crate away from each target; the keeper needs only the square behind
    // the crate and the one he steps back onto to be floor.
    const auto Tamanho = static_cast<std::size_t>(FGrelha.Tamanho());
    FDistancia.assign(Tamanho, TAtribuicao::Impossivel);
    FDistanciaDestino.assign(Tamanho * FDestinos.size(), TAtribuicao::Impossivel);
    for (std::size_t T = 0; T < FDestinos.size(); ++T) {
        int* Distancia = &FDistanciaDestino[T * Tamanho];
        std::vector<int> Fila{FDestinos[T]};
        Distancia[FDestinos[T]] = 0;
        // Every pull costs one, so the queue reaches a square first by its shortest way. In a
        // corridor with the target at 0, floor at 1, 2 and 3 and a wall at 4, squares 1 and 2 get
        // distances 1 and 2, but 3 stays Impossivel: the keeper would need square 4.
        for (std::size_t K = 0; K < Fila.size(); ++K) {
            const int C = Fila[K];
            for (int D = 0; D < 4; ++D) {
                const int Passo = FGrelha.Passo(D);
                if (!FGrelha.Livre(C + Passo) || !FGrelha.Livre(C + 2 * Passo) ||
                    Distancia[C + Passo] <= Distancia[C] + 1)
                    continue;
                Distancia[C + Passo] = Distancia[C] + 1;
                Fila.push_back(C + Passo);
            }
        }
        for (std::size_t I = 0; I < Tamanho; ++I)
            FDistancia[I] = std::min(FDistancia[I], Distancia[I]);
    }
}

// Gives each crate its own target at the least total, as if the other crates were not there, so it
// never exceeds the pushes really needed. With costs 1 and 2 for one crate and 1 and 5 for another
// the answer is 2 + 1 = 3, where the sum of nearest distances gives 2.
int TBuscaPuxadas::Limite(const std::uint16_t* ACaixotes) const {
    const auto Tamanho = static_cast<std::size_t>(FGrelha.Tamanho());
    std::vector<int> Custos(static_cast<std::size_t>(FN * FN));
    for (int C = 0; C < FN; ++C)
        for (int T = 0; T < FN; ++T)
            Custos[static_cast<std::size_t>(C * FN + T)] =
                FDistanciaDestino[static_cast<std::size_t>(T) * Tamanho + ACaixotes[C]];
    return TAtribuicao::Minima(Custos, FN);
}

// XOR makes the key independent of the order of the crates. AJogador must be the one square that
// stands for the keeper's region, or the same position would get several keys.
std::uint64_t TBuscaPuxadas::Chave(const std::uint16_t* ACaixotes, int AJogador) const {
    std::uint64_t Resultado = FZobrist[static_cast<std::size_t>(FGrelha.Tamanho() + AJogador)];
    for (int K = 0; K < FN; ++K)
        Resultado ^= FZobrist[ACaixotes[K]];
    return Resultado;
}

// Returns the node, or -1. Keeper and crates are compared besides the key, so a clash of hashes
// never merges two positions. The loop ends only at a match or an empty slot, and relies on
// Inserir keeping at least half the table free.
int TBuscaPuxadas::Procurar(std::uint64_t AChave, const std::uint16_t* ACaixotes,
                            int AJogador) const {
    const std::size_t Mascara = FTabela.size() - 1;
    for (std::size_t S = AChave & Mascara;; S = (S + 1) & Mascara) {
        const int No = FTabela[S];
        if (No < 0)
            return -1;
        if (FChaves[static_cast<std::size_t>(No)] == AChave &&
            FJogador[static_cast<std::size_t>(No)] == AJogador &&
            std::equal(ACaixotes, ACaixotes + FN, Caixotes(No)))
            return No;
    }
}

void TBuscaPuxadas::Crescer() {
    std::vector<std::int32_t> Nova(FTabela.size() * 2, -1);
    const std::size_t Mascara = Nova.size() - 1;
    for (std::size_t No = 0; No < FChaves.size(); ++No) {
        std::size_t S = FChaves[No] & Mascara;
        while (Nova[S] >= 0)
            S = (S + 1) & Mascara;
        Nova[S] = static_cast<std::int32_t>(No);
    }
    FTabela.swap(Nova);
}

// True only for a new position. The first arrival fixes the depth; later ones are ignored. The
// pools must grow together, because one node number indexes them all.
bool TBuscaPuxadas::Inserir(const std::vector<std::uint16_t>& ACaixotes, int AJogador,
                            int AProfundidade) {
    const std::uint64_t ChaveNo = Chave(ACaixotes.data(), AJogador);
    if (Procurar(ChaveNo, ACaixotes.data(), AJogador) >= 0)
        return false;
    // Must come before the push into FChaves: Crescer places every node found there, and the new
    // one would then enter the table twice. With 4096 slots, the 2049th node is the one that
    // doubles it.
    if ((FChaves.size() + 1) * 2 > FTabela.size())
        Crescer();
    const auto No = static_cast<std::int32_t>(FChaves.size());
    FChaves.push_back(ChaveNo);
    FCaixotes.insert(FCaixotes.end(), ACaixotes.begin(), ACaixotes.end());
    FJogador.push_back(static_cast<std::uint16_t>(AJogador));
    FProfundidade.push_back(static_cast<std::uint16_t>(AProfundidade));
    const std::size_t Mascara = FTabela.size() - 1;
    std::size_t S = ChaveNo & Mascara;
    while (FTabela[S] >= 0)
        S = (S + 1) & Mascara;
    FTabela[S] = No;
    return true;
}

void TBuscaPuxadas::CriarRaizes() {
    // Solved, the keeper may stand in any region the crates on the targets leave him.
    std::vector<std::uint16_t> Caixotes(FDestinos.begin(), FDestinos.end());
    for (const int D : FDestinos)
        FOcupado[static_cast<std::size_t>(D)] = 1;
    std::vector<std::uint8_t> Visto(static_cast<std::size_t>(FGrelha.Tamanho()), 0);
    for (int I = 0; I < FGrelha.Tamanho(); ++I) {
        if (!FGrelha.Livre(I) || FOcupado[static_cast<std::size_t>(I)] ||
            Visto[static_cast<std::size_t>(I)])
            continue;
        FRegiao.Preencher(FGrelha, FOcupado, I);
        for (const int C : FRegiao.Celulas())
            Visto[static_cast<std::size_t>(C)] = 1;
        Inserir(Caixotes, FRegiao.Minimo(), 0);
    }
    for (const int D : FDestinos)
        FOcupado[static_cast<std::size_t>(D)] = 0;
}

void TBuscaPuxadas::Expandir(int ANo, std::vector<int>& AProxima) {
    // A copy: inserting children may move the pool the parent's crates live in.
    const std::vector<std::uint16_t> Pai(Caixotes(ANo), Caixotes(ANo) + FN);
    std::vector<std::uint16_t> Filho = Pai;
    for (int K = 0; K < FN; ++K)
        FOcupado[Pai[K]] = 1;
    // Built once per parent, this answers for every pull below: whether the keeper can get to a
    // square, and which region he has after the pull.
    FCortes.Construir(FGrelha, FOcupado);
    const int Jogador = FJogador[static_cast<std::size_t>(ANo)];
    const int Profundidade = FProfundidade[static_cast<std::size_t>(ANo)] + 1;
    for (int K = 0; K < FN && static_cast<int>(FChaves.size()) < FParametros.FMaxNos; ++K) {
        const int Caixote = Pai[K];
        // D is the direction of the push in forward play, so the crate goes the other way here.
        // With a step of 1 and a crate on 50, the keeper goes from 49 to 48 and the crate ends on
        // 49.
        for (int D = 0; D < 4; ++D) {
            // The keeper stands on Onde, beside the crate, and steps back onto Atras.
            const int Passo = FGrelha.Passo(D);
            const int Onde = Caixote - Passo;
            const int Atras = Onde - Passo;
            if (!FCortes.Livre(Onde) || !FCortes.MesmaRegiao(Onde, Jogador) ||
                !FCortes.Livre(Atras))
                continue;
            Filho[static_cast<std::size_t>(K)] = static_cast<std::uint16_t>(Onde);
            // Sorted in a copy, since Procurar compares crates place by place; Filho keeps the
            // order of Pai and gets its crate back for the next direction.
            std::vector<std::uint16_t> Ordenado = Filho;
            std::sort(Ordenado.begin(), Ordenado.end());
            Filho[static_cast<std::size_t>(K)] = static_cast<std::uint16_t>(Caixote);
            if (static_cast<int>(FChaves.size()) < FParametros.FMaxNos &&
                Inserir(Ordenado, FCortes.RegiaoDepoisDePuxar(Caixote, Onde, Atras), Profundidade))
                AProxima.push_back(static_cast<int>(FChaves.size()) - 1);
        }
    }
    // FOcupado has to be all zero again before the next position is marked in it.
    for (int K = 0; K < FN; ++K)
        FOcupado[Pai[K]] = 0;
}

int TBuscaPuxadas::Afastamento(int ANo) const {
    int Total = 0;
    const std::uint16_t* C = Caixotes(ANo);
    for (int K = 0; K < FN; ++K)
        Total += FDistancia[C[K]];
    return Total;
}

// ACamada must hold more than FLargura nodes, as Explorar checks: with fewer, the range of the
// draw would run out and the resize would add entries for node 0.
void TBuscaPuxadas::Podar(TAleatorio& AAleatorio, std::vector<int>& ACamada) const {
    // Half the width to the positions whose crates lie furthest from the targets, the other
    // half drawn at random from the rest, so that the layer keeps some variety.
    const auto Largura = static_cast<std::size_t>(FParametros.FLargura);
    // Mode 3 puts first the positions with the fewest crates on targets, mode 1 those nearest to
    // the targets. Ties keep the order of discovery.
    if (FParametros.FModoPoda == 3) {
        std::stable_sort(ACamada.begin(), ACamada.end(), [&](int A, int B) {
            const int MA = NaMeta(A);
            const int MB = NaMeta(B);
            return MA != MB ? MA < MB : Afastamento(A) > Afastamento(B);
        });
    } else if (FParametros.FModoPoda == 1)
        std::stable_sort(ACamada.begin(), ACamada.end(),
                         [this](int A, int B) { return Afastamento(A) < Afastamento(B); });
    else
        std::stable_sort(ACamada.begin(), ACamada.end(),
                         [this](int A, int B) { return Afastamento(A) > Afastamento(B); });
    // Mode 2 reserves nothing for the sorted head, so the whole width is drawn. Otherwise a width
    // of 101 keeps the first 50 and draws 51. Each draw starts at K, so it neither disturbs a
    // place already filled nor takes a node twice.
    const std::size_t Primeiros = FParametros.FModoPoda == 2 ? 0 : Largura / 2;
    for (std::size_t K = Primeiros; K < Largura; ++K) {
        const auto Sorteado = static_cast<std::size_t>(
            AAleatorio.Inteiro(static_cast<int>(K), static_cast<int>(ACamada.size()) - 1));
        std::swap(ACamada[K], ACamada[Sorteado]);
    }
    ACamada.resize(Largura);
}

void TBuscaPuxadas::Explorar(TAleatorio& AAleatorio) {
    CriarRaizes();
    std::vector<int> Camada(FChaves.size());
    std::iota(Camada.begin(), Camada.end(), 0);
    const auto Esgotada = [this] {
        return static_cast<int>(FChaves.size()) >= FParametros.FMaxNos;
    };
    bool Cortada = false;
    while (!Camada.empty() && !Esgotada()) {
        std::vector<int> Proxima;
        for (std::size_t K = 0; K < Camada.size() && !Esgotada(); ++K)
            Expandir(Camada[K], Proxima);
        if (static_cast<int>(Proxima.size()) > FParametros.FLargura) {
            Podar(AAleatorio, Proxima);
            Cortada = true;
        }
        Camada.swap(Proxima);
    }
    // Complete means that no layer was cut and the node limit was not reached. After a cut, a
    // depth is the length of a path that was found, not surely the fewest pushes.
    FCompleta = !Cortada && !Esgotada();
    for (const std::uint16_t P : FProfundidade)
        FProfundidadeMaxima = std::max<int>(FProfundidadeMaxima, P);
}

int TBuscaPuxadas::NaMeta(int ANo) const {
    int Total = 0;
    for (int K = 0; K < FN; ++K)
        Total += FGrelha.Piso(Caixotes(ANo)[K]) == pDestino ? 1 : 0;
    return Total;
}

std::vector<int> TBuscaPuxadas::OrdemPreferida() const {
    std::vector<int> Nos(FChaves.size());
    std::iota(Nos.begin(), Nos.end(), 0);
    std::vector<int> Meta(FChaves.size());
    for (std::size_t No = 0; No < FChaves.size(); ++No)
        Meta[No] = NaMeta(static_cast<int>(No));
    // Nodes that tie on both counts stay in order of discovery.
    std::stable_sort(Nos.begin(), Nos.end(), [&](int A, int B) {
        const auto IA = static_cast<std::size_t>(A);
        const auto IB = static_cast<std::size_t>(B);
        if (Meta[IA] != Meta[IB])
            return Meta[IA] < Meta[IB];
        return FProfundidade[IA] > FProfundidade[IB];
    });
    return Nos;
}

std::vector<TInicio> TBuscaPuxadas::Inicios(TAleatorio& AAleatorio, int AQuantos) const {
    std::vector<int> Escolhidos;
    if (FParametros.FEspalharInicios) {
        Escolhidos = Espalhados(AAleatorio, AQuantos);
    } else {
        // A crate left on a target is likely one that never has to move: the starts with the
        // fewest such come first, then the deepest. The bound is worked out for as many of
        // them as it pays to look at.
        Escolhidos = Melhores(AAleatorio, OrdemPreferida(), 5000, AQuantos);
    }
    std::vector<TInicio> Resultado;
    for (const int No : Escolhidos)
        Resultado.push_back(Inicio(No));
    return Resultado;
}

std::vector<int> TBuscaPuxadas::Espalhados(TAleatorio& AAleatorio, int AQuantos) const {
    // The same order of preference, but the K-th start comes from no deeper than its share
    // of the deepest layer: from a third of it for the first to all of it for the last.
    const std::vector<int> Nos = OrdemPreferida();
    std::vector<int> Escolhidos;
    std::vector<std::uint8_t> Usado(FChaves.size(), 0);
    constexpr std::size_t PorCamada = 400;
    for (int K = 0; K < AQuantos; ++K) {
        // For three starts and a deepest layer of 30 the ceilings are 10, 20 and 30. A single
        // start gets the full depth, which also avoids a division by zero.
        const double Parte = AQuantos > 1 ? 1.0 / 3 + 2.0 / 3 * K / (AQuantos - 1) : 1.0;
        const auto Teto = static_cast<int>(std::lround(FProfundidadeMaxima * Parte));
        std::vector<int> Faixa;
        for (const int No : Nos)
            if (FProfundidade[static_cast<std::size_t>(No)] <= Teto &&
                !Usado[static_cast<std::size_t>(No)]) {
                Faixa.push_back(No);
                if (Faixa.size() == PorCamada)
                    break;
            }
        // A band that is empty, or has no node with a possible assignment, gives no start, so the
        // result can be shorter than AQuantos.
        for (const int No : Melhores(AAleatorio, Faixa, PorCamada, 1)) {
            Usado[static_cast<std::size_t>(No)] = 1;
            Escolhidos.push_back(No);
        }
    }
    return Escolhidos;
}

std::vector<int> TBuscaPuxadas::Melhores(TAleatorio& AAleatorio, const std::vector<int>& ANos,
                                         std::size_t AExaminados, int AQuantos) const {
    struct TPontuado {
        int FNo;
        int FNaMeta;
        int FPontos;
        std::uint64_t FSorteio;
    };
    std::vector<TPontuado> Pontuados;
    for (std::size_t K = 0; K < ANos.size() && K < AExaminados; ++K) {
        const int No = ANos[K];
        const int Profundidade = FProfundidade[static_cast<std::size_t>(No)];
        const int LimiteNo = Limite(Caixotes(No));
        if (LimiteNo >= TAtribuicao::Impossivel)
            continue;
        // Points are the depth plus FPesoFolga times the pushes beyond the bound. With a weight of
        // 2, depth 30 and bound 24 give 30 + 12 = 42 and beat depth 35 with bound 34, which gives
        // 37. The random draw settles equal points.
        Pontuados.push_back({No, NaMeta(No),
                             Profundidade + FParametros.FPesoFolga * (Profundidade - LimiteNo),
                             AAleatorio.Proximo()});
    }
    std::sort(Pontuados.begin(), Pontuados.end(), [](const TPontuado& A, const TPontuado& B) {
        if (A.FNaMeta != B.FNaMeta)
            return A.FNaMeta < B.FNaMeta;
        return A.FPontos != B.FPontos ? A.FPontos > B.FPontos : A.FSorteio < B.FSorteio;
    });
    std::vector<int> Resultado;
    for (std::size_t K = 0; K < Pontuados.size() && static_cast<int>(Resultado.size()) < AQuantos;
         ++K)
        Resultado.push_back(Pontuados[K].FNo);
    return Resultado;
}

TInicio TBuscaPuxadas::Inicio(int ANo) const {
    TInicio Resultado;
    const std::uint16_t* C = Caixotes(ANo);
    Resultado.FCaixotes.assign(C, C + FN);
    Resultado.FJogador = FJogador[static_cast<std::size_t>(ANo)];
    Resultado.FProfundidade = FProfundidade[static_cast<std::size_t>(ANo)];
    Resultado.FLimite = Limite(C);
    return Resultado;
}

// Lists the targets that not one stored position leaves free. After an incomplete search, a target
// listed here might still be emptied in a position that was not reached.
std::vector<int> TBuscaPuxadas::DestinosPresos() const {
    std::vector<std::uint8_t> Esvaziado(static_cast<std::size_t>(FGrelha.Tamanho()), 0);
    std::vector<std::uint8_t> Ocupado(static_cast<std::size_t>(FGrelha.Tamanho()), 0);
    for (std::size_t No = 0; No < FChaves.size(); ++No) {
        const std::uint16_t* C = Caixotes(static_cast<int>(No));
        for (int K = 0; K < FN; ++K)
            Ocupado[C[K]] = 1;
        for (const int D : FDestinos)
            Esvaziado[static_cast<std::size_t>(D)] |= !Ocupado[static_cast<std::size_t>(D)];
        for (int K = 0; K < FN; ++K)
            Ocupado[C[K]] = 0;
    }
    std::vector<int> Presos;
    for (const int D : FDestinos)
        if (!Esvaziado[static_cast<std::size_t>(D)])
            Presos.push_back(D);
    return Presos;
}
