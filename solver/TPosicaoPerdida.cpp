#include "TPosicaoPerdida.h"

#include <algorithm>

namespace {
TTabuleiroSolver Carregado(const std::vector<std::string>& ALinhas) {
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(ALinhas);
    return Tabuleiro;
}

// The verdicts of the small corral searches are remembered for the level: the same
// corral comes back after an undo and a redo, or after pushes elsewhere.
constexpr std::size_t MemoriaVeredictos = std::size_t{4} << 20;
} // namespace

TPosicaoPerdida::TPosicaoPerdida(const std::vector<std::string>& ALinhas)
    : FTabuleiro(Carregado(ALinhas)), FCongelamento(FTabuleiro),
      FImpasse(FTabuleiro, OrcamentoBusca) {
    const auto N = static_cast<std::size_t>(FTabuleiro.NumCasas());
    FOcupada.assign(N, 0);
    FRegiao.assign(N, 0);
    FArea.assign(N, 0);
    FBarreira.assign(N, 0);
    FFila.reserve(N);
    FImpasse.LimitarMemoria(MemoriaVeredictos);
}

std::vector<TPontoNivel> TPosicaoPerdida::Provar(const std::vector<std::string>& ALinhas) {
    LerPosicao(ALinhas);
    std::vector<TCasa> Prova;
    ProvarCaixotes(Prova);
    // A crate that cannot reach a target already tells the player enough; the
    // corrals cost more and are looked at only when the crates alone prove nothing.
    if (Prova.empty())
        ProvarCurrais(Prova);
    for (const TCasa Casa : FCaixotes)
        FOcupada[Casa] = 0;

    std::sort(Prova.begin(), Prova.end());
    Prova.erase(std::unique(Prova.begin(), Prova.end()), Prova.end());
    std::vector<TPontoNivel> Resultado;
    Resultado.reserve(Prova.size());
    for (const TCasa Casa : Prova)
        Resultado.push_back({FTabuleiro.Coluna(Casa), FTabuleiro.Linha(Casa)});
    return Resultado;
}

// Characters beyond the board, and crates on walls, cannot come from a position of
// this level; they are passed over rather than trusted.
void TPosicaoPerdida::LerPosicao(const std::vector<std::string>& ALinhas) {
    FCaixotes.clear();
    const int Largura = FTabuleiro.Largura();
    // Without a keeper character the keeper stands at the level's column 0, row 0.
    FJogador = Largura + 1;
    const std::size_t Linhas = std::min<std::size_t>(ALinhas.size(), FTabuleiro.Altura() - 2);
    for (std::size_t Y = 0; Y < Linhas; ++Y) {
        const std::string& Linha = ALinhas[Y];
        const std::size_t Colunas = std::min<std::size_t>(Linha.size(), Largura - 2);
        for (std::size_t X = 0; X < Colunas; ++X) {
            const TCasa Casa = static_cast<TCasa>((Y + 1) * Largura + X + 1);
            const char C = Linha[X];
            if ((C == '$' || C == '*') && !FTabuleiro.Parede(Casa) && !FOcupada[Casa]) {
                FCaixotes.push_back(Casa);
                FOcupada[Casa] = 1;
            } else if (C == '@' || C == '+') {
                FJogador = Casa;
            }
        }
    }
}

void TPosicaoPerdida::ProvarCaixotes(std::vector<TCasa>& AProva) {
    for (const TCasa Casa : FCaixotes)
        if (FTabuleiro.Morta(Casa) || FCongelamento.Perdida(Casa, FOcupada))
            AProva.push_back(Casa);
}

// A keeper on a wall (a level without a keeper character whose first square is a wall) has
// no region to flood from: nothing is looked for, rather than anything assumed.
void TPosicaoPerdida::ProvarCurrais(std::vector<TCasa>& AProva) {
    if (FTabuleiro.Parede(FJogador))
        return;
    InundarJogador();
    const std::uint32_t Primeira = FMarcaArea + 1;
    FPorBuscar.clear();
    FBarreirasPorBuscar.clear();
    for (const TCasa Caixote : FCaixotes) {
        for (int D = 0; D < 4; ++D) {
            const TCasa Vizinha = Caixote + FTabuleiro.Deslocamento(D);
            if (FTabuleiro.Parede(Vizinha) || FOcupada[Vizinha] ||
                FRegiao[Vizinha] == FMarcaRegiao || FArea[Vizinha] >= Primeira)
                continue;
            ++FMarcaArea;
            InundarCurral(Vizinha);
            if (!PrecisaEmpurrao())
                continue;
            if (BarreiraPresa()) {
                AProva.insert(AProva.end(), FCaixotesBarreira.begin(), FCaixotesBarreira.end());
            } else if (FCaixotesBarreira.size() <= MaxBarreiraBusca) {
                FPorBuscar.push_back(
                    {FMarcaArea, FBarreirasPorBuscar.size(), FCaixotesBarreira.size()});
                FBarreirasPorBuscar.insert(FBarreirasPorBuscar.end(), FCaixotesBarreira.begin(),
                                           FCaixotesBarreira.end());
            }
        }
    }
    BuscarCurrais(AProva);
}

// The smallest barriers are searched first: they are the cheapest, and the likeliest to be
// proved within the budget.
void TPosicaoPerdida::BuscarCurrais(std::vector<TCasa>& AProva) {
    std::sort(
        FPorBuscar.begin(), FPorBuscar.end(),
        [](const TCurralPorBuscar& A, const TCurralPorBuscar& B) { return A.Tamanho < B.Tamanho; });
    const std::size_t Buscas = std::min(FPorBuscar.size(), MaxBuscas);
    for (std::size_t I = 0; I < Buscas; ++I) {
        const TCurralPorBuscar& Curral = FPorBuscar[I];
        const auto Inicio =
            FBarreirasPorBuscar.begin() + static_cast<std::ptrdiff_t>(Curral.Inicio);
        FCaixotesBarreira.assign(Inicio, Inicio + static_cast<std::ptrdiff_t>(Curral.Tamanho));
        if (FImpasse.Perdido(FCaixotesBarreira, FOcupada, FJogador, FArea, Curral.Marca))
            AProva.insert(AProva.end(), FCaixotesBarreira.begin(), FCaixotesBarreira.end());
    }
}

void TPosicaoPerdida::InundarJogador() {
    ++FMarcaRegiao;
    FFila.assign(1, FJogador);
    FRegiao[FJogador] = FMarcaRegiao;
    for (std::size_t I = 0; I < FFila.size(); ++I) {
        for (int D = 0; D < 4; ++D) {
            const TCasa Vizinha = FFila[I] + FTabuleiro.Deslocamento(D);
            if (FTabuleiro.Parede(Vizinha) || FOcupada[Vizinha] || FRegiao[Vizinha] == FMarcaRegiao)
                continue;
            FRegiao[Vizinha] = FMarcaRegiao;
            FFila.push_back(Vizinha);
        }
    }
}

// The free squares joined to ADe, none of which the keeper can reach, and the crates
// that touch them: walls and these crates close the corral on every side.
void TPosicaoPerdida::InundarCurral(TCasa ADe) {
    FCaixotesBarreira.clear();
    FFila.assign(1, ADe);
    FArea[ADe] = FMarcaArea;
    for (std::size_t I = 0; I < FFila.size(); ++I) {
        for (int D = 0; D < 4; ++D) {
            const TCasa Vizinha = FFila[I] + FTabuleiro.Deslocamento(D);
            if (FTabuleiro.Parede(Vizinha) || FArea[Vizinha] == FMarcaArea)
                continue;
            if (FOcupada[Vizinha]) {
                if (FBarreira[Vizinha] != FMarcaArea) {
                    FBarreira[Vizinha] = FMarcaArea;
                    FCaixotesBarreira.push_back(Vizinha);
                }
                continue;
            }
            FArea[Vizinha] = FMarcaArea;
            FFila.push_back(Vizinha);
        }
    }
}

// A barrier crate off its target has to move some day. An empty target inside must
// be filled some day, but only when there are crates enough for every target: with
// fewer crates the game is won with targets left empty.
bool TPosicaoPerdida::PrecisaEmpurrao() const {
    for (const TCasa Caixote : FCaixotesBarreira)
        if (!FTabuleiro.Destino(Caixote))
            return true;
    if (FCaixotes.size() < FTabuleiro.Destinos().size())
        return false;
    for (const TCasa Casa : FFila)
        if (FTabuleiro.Destino(Casa))
            return true;
    return false;
}

// True when no barrier crate can ever be pushed first: each push needs the keeper
// on a wall, inside the corral or on another barrier crate, or sends the crate into
// a wall, onto a dead square or against another barrier crate. None of these can
// change before some barrier crate has moved, so none ever moves; the keeper never
// gets in and nothing inside or on the barrier changes again. A push that only a
// crate outside the barrier prevents may become possible later: then nothing is
// proved here.
bool TPosicaoPerdida::BarreiraPresa() const {
    for (const TCasa Caixote : FCaixotesBarreira) {
        for (int D = 0; D < 4; ++D) {
            const TCasa Passo = FTabuleiro.Deslocamento(D);
            const TCasa De = Caixote - Passo;
            const TCasa Para = Caixote + Passo;
            const bool SemLugar =
                FTabuleiro.Parede(De) || FArea[De] == FMarcaArea || FBarreira[De] == FMarcaArea;
            const bool SemSaida =
                FTabuleiro.Parede(Para) || FTabuleiro.Morta(Para) || FBarreira[Para] == FMarcaArea;
            if (!SemLugar && !SemSaida)
                return false;
        }
    }
    return true;
}
