#include "TEmparelhamento.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {
// Cost of an impossible pair: large enough that any assignment using one is
// recognised, small enough that sums of many never overflow.
constexpr int CustoProibido = 1 << 20;
// Beyond this many crates the cubic assignment costs more than it saves; the
// sum of each crate's nearest target is still a valid, if weaker, bound.
constexpr int MaxCaixotesHungaro = 64;
// A potential this far below zero is left to a whole assignment, so that no sum of
// costs and potentials comes near overflow.
constexpr int DerivaMaxima = 1 << 26;
// The kept assignments of the last positions, at most.
constexpr std::size_t BytesGuardadas = std::size_t{1} << 20;
} // namespace

int TEmparelhamento::LimiteInferior(const TCasa* ACaixotes, int ANum) {
    if (ANum <= MaxCaixotesHungaro)
        return Hungaro(ACaixotes, ANum);
    return SomaMinimos(ACaixotes, ANum);
}

int TEmparelhamento::Preparar(const TCasa* ACaixotes, int ANum) {
    FCasas.assign(ACaixotes, ACaixotes + ANum);
    if (ANum > MaxCaixotesHungaro) {
        FIncremental = false;
        FSomaPai = SomaMinimos(ACaixotes, ANum);
        return FSomaPai;
    }
    // With a target left over, a column freed by the moved crate would keep a
    // potential that no longer fits it, and one path would not restore the
    // optimum; those (rare) levels pay the whole assignment every time.
    FIncremental = ANum == static_cast<int>(FTabuleiro.Destinos().size());
    const int Limite = FIncremental && FCodigoColuna.size() == static_cast<std::size_t>(ANum) + 1
                           ? Retomar(ACaixotes, ANum)
                           : LimiteInferior(ACaixotes, ANum);
    if (FIncremental) {
        FColunaDe.assign(FN + 1, 0);
        for (int J = 1; J <= FM; ++J)
            FColunaDe[FPai.LinhaDe[J]] = J;
        FCustoPai = CustoBruto(FPai);
        FCaminhosDe.resize(FN + 1, 0);
        if (++FGeracao == 0) {
            std::fill(FCaminhosDe.begin(), FCaminhosDe.end(), 0);
            FGeracao = 1;
        }
        FAteLivre.resize(static_cast<std::size_t>(FN + 1) * (FM + 1));
    }
    return Limite;
}

int TEmparelhamento::PrepararDe(const TCasa* ACaixotes, int ANum, std::uint32_t AChave,
                                std::uint32_t AChavePai) {
    if (ANum > MaxCaixotesHungaro || ANum != static_cast<int>(FTabuleiro.Destinos().size()))
        return Preparar(ACaixotes, ANum);
    if (FNumGuardadas == 0) {
        const std::size_t Passo = 1 + 4 * (static_cast<std::size_t>(ANum) + 1);
        FNumGuardadas =
            std::clamp(BytesGuardadas / (Passo * sizeof(int)), std::size_t{64}, std::size_t{4096});
        FGuardadas.assign(FNumGuardadas * Passo, 0);
    }
    Repor(AChavePai);
    const int Limite = Preparar(ACaixotes, ANum);
    Guardar(AChave);
    return Limite;
}

// The assignment kept for AChave, with its costs, in place of the last one.
bool TEmparelhamento::Repor(std::uint32_t AChave) {
    const auto Um = static_cast<std::size_t>(FM) + 1;
    if (AChave == std::numeric_limits<std::uint32_t>::max())
        return false;
    const int* Lugar = &FGuardadas[(AChave % FNumGuardadas) * (1 + 4 * Um)];
    if (FCodigoColuna.size() != Um || static_cast<std::uint32_t>(Lugar[0]) != AChave + 1)
        return false;
    FN = FM;
    std::copy_n(Lugar + 1, Um, FPai.V.data());
    std::copy_n(Lugar + 1 + Um, Um, FPai.U.data());
    std::copy_n(Lugar + 1 + 2 * Um, Um, FPai.LinhaDe.data());
    std::copy_n(Lugar + 1 + 3 * Um, Um, FCodigoColuna.data());
    FCusto.resize(static_cast<std::size_t>(FN) * FM);
    for (int J = 1; J <= FM; ++J)
        PreencherLinha(FPai.LinhaDe[J], FCodigoColuna[J]);
    return true;
}

void TEmparelhamento::Guardar(std::uint32_t AChave) {
    const auto Um = static_cast<std::size_t>(FM) + 1;
    if (AChave == std::numeric_limits<std::uint32_t>::max() || FCodigoColuna.size() != Um ||
        FPai.U.size() != Um || FPai.V.size() != Um)
        return;
    int* Lugar = &FGuardadas[(AChave % FNumGuardadas) * (1 + 4 * Um)];
    Lugar[0] = static_cast<int>(AChave + 1);
    std::copy_n(FPai.V.data(), Um, Lugar + 1);
    std::copy_n(FPai.U.data(), Um, Lugar + 1 + Um);
    std::copy_n(FPai.LinhaDe.data(), Um, Lugar + 1 + 2 * Um);
    std::copy_n(FCodigoColuna.data(), Um, Lugar + 1 + 3 * Um);
}

int TEmparelhamento::LimiteMovido(int ACaixote, TCasa ANova) {
    if (static_cast<int>(FCasas.size()) > MaxCaixotesHungaro) {
        // The sum changes by the moved crate's nearest distance alone.
        const std::uint16_t Nova = DistanciaMinima(ANova);
        if (FSomaPai == LimiteInfinito || Nova == DistanciaInfinita)
            return LimiteInfinito;
        return FSomaPai - DistanciaMinima(FCasas[ACaixote]) + Nova;
    }
    if (FCortada)
        return LimiteInfinito;
    if (!FIncremental) {
        const TCasa Antiga = FCasas[ACaixote];
        FCasas[ACaixote] = ANova;
        const int Limite = LimiteInferior(FCasas.data(), static_cast<int>(FCasas.size()));
        FCasas[ACaixote] = Antiga;
        return Limite;
    }
    const int Linha = ACaixote + 1;
    // Most pushes leave the crate's own target the cheapest for it under the kept
    // potentials: then the kept assignment is still optimal, and no path is needed.
    const int Coluna = FColunaDe[Linha];
    const int CustoColuna = Custo(Coluna, ANova);
    const int Reduzido = CustoColuna - FPai.V[Coluna];
    bool Mantida = true;
    for (int J = 1; J <= FM && Mantida; ++J)
        Mantida = Custo(J, ANova) - FPai.V[J] >= Reduzido;
    if (Mantida) {
        const int Total =
            FCustoPai - FCusto[static_cast<std::size_t>(ACaixote) * FM + Coluna - 1] + CustoColuna;
        return Total >= CustoProibido ? LimiteInfinito : Total;
    }
    // Otherwise the child's optimum is the kept one without this row, plus the
    // cheapest augmenting path from the new row to the column it freed. Every such
    // path of the same crate runs through the other rows alike: their part is found
    // once per crate (PrepararCaminhos), and each new square costs one scan.
    if (FCaminhosDe[static_cast<std::size_t>(Linha)] != FGeracao)
        PrepararCaminhos(Linha);
    const int* Ate = &FAteLivre[static_cast<std::size_t>(Linha) * (FM + 1)];
    int Melhor = LimiteInfinito;
    for (int J = 1; J <= FM; ++J)
        Melhor = std::min(Melhor, Custo(J, ANova) - FPai.V[J] + Ate[J]);
    const int Total = FCustoPai - FCusto[static_cast<std::size_t>(ACaixote) * FM + Coluna - 1] +
                      FPai.V[Coluna] + Melhor;
    return Total >= CustoProibido ? LimiteInfinito : Total;
}

// Shortest paths, in reduced costs, from every column to the one that row ALinha
// leaves free: a path enters a column, leaves it by the row assigned to it, and
// goes on to another column. The kept potentials make every such step
// non-negative, so a plain Dijkstra backwards from the free column finds them.
void TEmparelhamento::PrepararCaminhos(int ALinha) {
    FCaminhosDe[static_cast<std::size_t>(ALinha)] = FGeracao;
    int* Ate = &FAteLivre[static_cast<std::size_t>(ALinha) * (FM + 1)];
    int Proxima = FColunaDe[ALinha];
    Ate[Proxima] = 0;
    FLivres.clear();
    for (int J = 1; J <= FM; ++J) {
        if (J != Proxima) {
            Ate[J] = LimiteInfinito;
            FLivres.push_back(J);
        }
    }
    // Each step settles the nearest column, then lowers the others through it.
    while (!FLivres.empty()) {
        const int Base = Ate[Proxima] - FPai.V[Proxima];
        const int* Coluna = &FCusto[static_cast<std::size_t>(Proxima - 1)];
        int Menor = LimiteInfinito;
        std::size_t Escolhida = 0;
        for (std::size_t P = 0; P < FLivres.size(); ++P) {
            const int J = FLivres[P];
            const int Linha = FPai.LinhaDe[J];
            const int Passando =
                Base + Coluna[static_cast<std::size_t>(Linha - 1) * FM] - FPai.U[Linha];
            const int Valor = std::min(Ate[J], Passando);
            Ate[J] = Valor;
            if (Valor < Menor) {
                Menor = Valor;
                Escolhida = P;
            }
        }
        Proxima = FLivres[Escolhida];
        FLivres[Escolhida] = FLivres.back();
        FLivres.pop_back();
    }
}

int TEmparelhamento::SomaMinimos(const TCasa* ACaixotes, int ANum) const {
    int Soma = 0;
    for (int I = 0; I < ANum; ++I) {
        const std::uint16_t Melhor = DistanciaMinima(ACaixotes[I]);
        if (Melhor == DistanciaInfinita)
            return LimiteInfinito;
        Soma += Melhor;
    }
    return Soma;
}

// The board keeps each square's nearest distance; a table of crate states has
// them looked for.
std::uint16_t TEmparelhamento::DistanciaMinima(TCasa ACasa) const {
    if (FTabela == nullptr)
        return FTabuleiro.DistanciaMinima(ACasa);
    if (FMinimas != nullptr)
        return FMinimas[ACasa];
    std::uint16_t Melhor = DistanciaInfinita;
    for (std::size_t D = 0; D < FTabuleiro.Destinos().size(); ++D)
        Melhor = std::min(Melhor, Distancia(static_cast<int>(D), ACasa));
    return Melhor;
}

void TEmparelhamento::PreencherLinha(int ALinha, TCasa ACasa) {
    int* Linha = &FCusto[static_cast<std::size_t>(ALinha - 1) * FM];
    for (int J = 0; J < FM; ++J)
        Linha[J] = Custo(J + 1, ACasa);
}

int TEmparelhamento::Custo(int AColuna, TCasa ACasa) const {
    const std::uint16_t D = Distancia(AColuna - 1, ACasa);
    return D == DistanciaInfinita ? CustoProibido : D;
}

// Shortest augmenting paths with row and column potentials; rows are crates,
// columns targets, and there are never more crates than targets.
int TEmparelhamento::Hungaro(const TCasa* ACaixotes, int ANum) {
    FN = ANum;
    FM = static_cast<int>(FTabuleiro.Destinos().size());
    FCusto.resize(static_cast<std::size_t>(FN) * FM);
    for (int I = 1; I <= FN; ++I)
        PreencherLinha(I, ACaixotes[I - 1]);
    FPai.U.assign(FN + 1, 0);
    FPai.V.assign(FM + 1, 0);
    FPai.LinhaDe.assign(FM + 1, 0);
    FPorAtribuir.resize(static_cast<std::size_t>(FN));
    std::iota(FPorAtribuir.begin(), FPorAtribuir.end(), 1);
    return Atribuir(ACaixotes);
}

// The last assignment's column potentials, with each row's potential the most its
// costs allow, keep every reduced cost non-negative whatever the crates: a row
// whose crate kept its state keeps its column while that pair stays tight, and only
// the other rows need an augmenting path. The optimum is the one a whole assignment
// finds; only the potentials, and among equal optima the assignment, may differ, and
// the children's bounds read nothing else from them. Boards whose crates all move
// at once pay about what a whole assignment costs.
int TEmparelhamento::Retomar(const TCasa* ACaixotes, int ANum) {
    FN = ANum;
    int* U = FPai.U.data();
    int* V = FPai.V.data();
    int* LinhaDe = FPai.LinhaDe.data();
    // Potentials only ever fall; lifted back to zero they cannot drift from one
    // position to the next.
    const int Maior = *std::max_element(V + 1, V + FM + 1);
    for (int J = 1; J <= FM; ++J) {
        V[J] -= Maior;
        if (V[J] < -DerivaMaxima)
            return Hungaro(ACaixotes, ANum);
    }
    const std::size_t NumCodigos =
        FTabela != nullptr ? FNumCodigos : static_cast<std::size_t>(FTabuleiro.NumCasas());
    if (FColunaDoCodigo.size() != NumCodigos) {
        FColunaDoCodigo.assign(NumCodigos, 0);
        FMarcaCodigo.assign(NumCodigos, 0);
        FMarcaCodigos = 0;
    }
    if (++FMarcaCodigos == 0) {
        std::fill(FMarcaCodigo.begin(), FMarcaCodigo.end(), 0);
        FMarcaCodigos = 1;
    }
    for (int J = 1; J <= FM; ++J) {
        const auto Codigo = static_cast<std::size_t>(FCodigoColuna[J]);
        FColunaDoCodigo[Codigo] = J;
        FMarcaCodigo[Codigo] = FMarcaCodigos;
    }
    // A crate kept has the costs of its row before, read without the distance table.
    FCustoAntes.swap(FCusto);
    FCusto.resize(static_cast<std::size_t>(FN) * FM);
    for (int I = 1; I <= FN; ++I) {
        const auto Codigo = static_cast<std::size_t>(ACaixotes[I - 1]);
        if (FMarcaCodigo[Codigo] != FMarcaCodigos) {
            PreencherLinha(I, ACaixotes[I - 1]);
            continue;
        }
        const int Antes = LinhaDe[FColunaDoCodigo[Codigo]];
        std::copy_n(&FCustoAntes[static_cast<std::size_t>(Antes - 1) * FM], FM,
                    &FCusto[static_cast<std::size_t>(I - 1) * FM]);
    }
    std::fill(LinhaDe, LinhaDe + FM + 1, 0);
    FPorAtribuir.clear();
    for (int I = 1; I <= FN; ++I) {
        const int* Linha = &FCusto[static_cast<std::size_t>(I - 1) * FM];
        const auto Codigo = static_cast<std::size_t>(ACaixotes[I - 1]);
        const int J = FMarcaCodigo[Codigo] == FMarcaCodigos ? FColunaDoCodigo[Codigo] : 0;
        // A kept crate's row was tight on its column, and no reduced cost of the
        // last assignment was negative: the column is still the row's least, and
        // the row needs no scan.
        if (J != 0 && LinhaDe[J] == 0) {
            U[I] = Linha[J - 1] - V[J];
            LinhaDe[J] = I;
            continue;
        }
        int Menor = LimiteInfinito;
        for (int K = 1; K <= FM; ++K)
            Menor = std::min(Menor, Linha[K - 1] - V[K]);
        U[I] = Menor;
        FPorAtribuir.push_back(I);
    }
    return Atribuir(ACaixotes);
}

// An augmenting path for each row still without a column, in FPorAtribuir's order.
int TEmparelhamento::Atribuir(const TCasa* ACaixotes) {
    FCaminho.assign(FM + 1, 0);
    FMinV.resize(FM + 1);
    FCortada = false;
    for (const int I : FPorAtribuir) {
        if (FLimites != nullptr && FLimites->Parar()) {
            // Half made: the next position starts from nothing.
            FCortada = true;
            FCodigoColuna.clear();
            return LimiteInfinito;
        }
        Aumentar(I, FPai);
    }
    GuardarCodigos(ACaixotes);
    return Total(FPai);
}

void TEmparelhamento::GuardarCodigos(const TCasa* ACaixotes) {
    if (FN != FM) {
        FCodigoColuna.clear();
        return;
    }
    FCodigoColuna.resize(static_cast<std::size_t>(FM) + 1);
    for (int J = 1; J <= FM; ++J)
        FCodigoColuna[static_cast<std::size_t>(J)] = ACaixotes[FPai.LinhaDe[J] - 1];
}

// One shortest augmenting path from the unassigned row ALinha, keeping the
// reduced costs non-negative and the assigned pairs at zero. The columns not yet
// on the path are kept in a list, in order, so that each step looks only at them
// and picks the same column as a scan of all would (the first of the lowest).
// The distances are kept plus the path's length so far, and each column on the
// path keeps the length at which it joined: the potentials are moved once, at the
// end, by the same amounts as a move after every step, and every step is one
// scan instead of three.
void TEmparelhamento::Aumentar(int ALinha, TEstado& AEstado) {
    int* U = AEstado.U.data();
    int* V = AEstado.V.data();
    int* LinhaDe = AEstado.LinhaDe.data();
    LinhaDe[0] = ALinha;
    int J0 = 0;
    std::fill(FMinV.begin(), FMinV.end(), LimiteInfinito);
    int* MinV = FMinV.data();
    int* Caminho = FCaminho.data();
    MinV[0] = 0;
    FLivres.resize(static_cast<std::size_t>(FM));
    for (int J = 1; J <= FM; ++J)
        FLivres[static_cast<std::size_t>(J - 1)] = J;
    FUsadas.assign(1, 0);
    int Andado = 0;
    do {
        const int I0 = LinhaDe[J0];
        const int* Linha = &FCusto[static_cast<std::size_t>(I0 - 1) * FM];
        const int Base = Andado - U[I0];
        int Menor = LimiteInfinito;
        std::size_t Escolhida = 0;
        const int* Livres = FLivres.data();
        const std::size_t NumLivres = FLivres.size();
        for (std::size_t P = 0; P < NumLivres; ++P) {
            const int J = Livres[P];
            const int Reduzido = Linha[J - 1] - V[J] + Base;
            if (Reduzido < MinV[J]) {
                MinV[J] = Reduzido;
                Caminho[J] = J0;
            }
            if (MinV[J] < Menor) {
                Menor = MinV[J];
                Escolhida = P;
            }
        }
        Andado = Menor;
        J0 = FLivres[Escolhida];
        FLivres.erase(FLivres.begin() + static_cast<std::ptrdiff_t>(Escolhida));
        FUsadas.push_back(J0);
    } while (LinhaDe[J0] != 0);
    for (const int J : FUsadas) {
        U[LinhaDe[J]] += Andado - MinV[J];
        V[J] -= Andado - MinV[J];
    }
    do {
        const int J1 = Caminho[J0];
        LinhaDe[J0] = LinhaDe[J1];
        J0 = J1;
    } while (J0 != 0);
}

int TEmparelhamento::Total(const TEstado& AEstado) const {
    const int Total = CustoBruto(AEstado);
    return Total >= CustoProibido ? LimiteInfinito : Total;
}

int TEmparelhamento::CustoBruto(const TEstado& AEstado) const {
    int Total = 0;
    for (int J = 1; J <= FM; ++J) {
        if (AEstado.LinhaDe[J] != 0)
            Total += FCusto[static_cast<std::size_t>(AEstado.LinhaDe[J] - 1) * FM + J - 1];
    }
    return Total;
}
