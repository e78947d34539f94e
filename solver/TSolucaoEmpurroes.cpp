/*
 * Turns letter codes into pushes, and pushes back into letters or a move count, by replaying them
 * on a crate map filled from the board's starting crates. Each replay shifts the crate mark and
 * the keeper after every push, so pushes must come in playing order. Reading follows the letters
 * step by step; the other way round, a breadth-first flood supplies the walk before each push, its
 * two buffers reused from one push to the next.
 */
#include "TSolucaoEmpurroes.h"

#include <algorithm>
#include <cctype>

namespace {
int DirecaoDe(char ALetra) {
    for (int D = 0; D < 4; ++D) {
        // The cast keeps toupper defined for a char with a negative value.
        if (std::toupper(static_cast<unsigned char>(ALetra)) == LetrasEmpurrao[D])
            return D;
    }
    return -1;
}

// Fills ADistancia with the walk lengths from ADe around walls and crates (-1: out of
// reach), breadth first, until APara has its own; the squares beyond may stay unknown.
void Distancias(const TTabuleiroSolver& ATabuleiro, const std::vector<std::uint8_t>& ACaixote,
                TCasa ADe, TCasa APara, std::vector<int>& ADistancia, std::vector<TCasa>& AFila) {
    ADistancia.assign(static_cast<std::size_t>(ATabuleiro.NumCasas()), -1);
    AFila.assign(1, ADe);
    ADistancia[ADe] = 0;
    for (std::size_t I = 0; I < AFila.size() && ADistancia[APara] < 0; ++I) {
        for (int D = 0; D < 4; ++D) {
            const TCasa Vizinha = AFila[I] + ATabuleiro.Deslocamento(D);
            // A square gets its distance as it is queued, so it enters the queue once. A wall or
            // crate square keeps -1, which is how a blocked APara shows as out of reach.
            if (ADistancia[Vizinha] >= 0 || ATabuleiro.Parede(Vizinha) || ACaixote[Vizinha])
                continue;
            ADistancia[Vizinha] = ADistancia[AFila[I]] + 1;
            AFila.push_back(Vizinha);
        }
    }
}

// The walk is read from ADe down the distances from APara, so that the letters follow
// the order U, D, L, R at every step.
std::string Caminhar(const TTabuleiroSolver& ATabuleiro, const std::vector<std::uint8_t>& ACaixote,
                     TCasa ADe, TCasa APara, std::vector<int>& ADistancia,
                     std::vector<TCasa>& AFila) {
    // The flood starts at the walk's end and stops once ADe has its distance. Breadth first, every
    // nearer square is known by then, so from 3 the walk finds a 2, a 1 and the 0 at APara. ADe
    // must be reachable, since the loop ends only at APara.
    Distancias(ATabuleiro, ACaixote, APara, ADe, ADistancia, AFila);
    std::string Letras;
    for (TCasa Casa = ADe; Casa != APara;) {
        for (int D = 0; D < 4; ++D) {
            const TCasa Vizinha = Casa + ATabuleiro.Deslocamento(D);
            if (ADistancia[Vizinha] >= 0 && ADistancia[Vizinha] == ADistancia[Casa] - 1) {
                Letras += LetrasPasso[D];
                Casa = Vizinha;
                break;
            }
        }
    }
    return Letras;
}
} // namespace

bool LerEmpurroes(const TTabuleiroSolver& ATabuleiro, const std::string& ALetras,
                  std::vector<TEmpurrao>& AEmpurroes) {
    std::vector<std::uint8_t> Caixote(ATabuleiro.NumCasas(), 0);
    for (const TCasa Casa : ATabuleiro.CaixotesIniciais())
        Caixote[Casa] = 1;
    TCasa Jogador = ATabuleiro.JogadorInicial();
    AEmpurroes.clear();
    for (const char Letra : ALetras) {
        const int Direcao = DirecaoDe(Letra);
        // On any false return AEmpurroes still holds the pushes played so far.
        if (Direcao < 0)
            return false;
        const TCasa Passo = ATabuleiro.Deslocamento(Direcao);
        const TCasa Para = Jogador + Passo;
        if (ATabuleiro.Parede(Para))
            return false;
        if (Caixote[Para]) {
            if (ATabuleiro.Parede(Para + Passo) || Caixote[Para + Passo])
                return false;
            Caixote[Para] = 0;
            Caixote[Para + Passo] = 1;
            // The crate's old square names the push, and it is also where the keeper ends up.
            AEmpurroes.emplace_back(Para, Direcao);
        }
        Jogador = Para;
    }
    for (TCasa Casa = 0; Casa < ATabuleiro.NumCasas(); ++Casa) {
        if (Caixote[Casa] && !ATabuleiro.Destino(Casa))
            return false;
    }
    // Without crates the loop above finds nothing amiss, yet such a board does not count as
    // solved.
    return !ATabuleiro.CaixotesIniciais().empty();
}

int ContarEmpurroes(const std::string& ALetras) {
    // Here the case decides, with no replay: "rRUl" counts 2, whatever the crates would do.
    return static_cast<int>(
        std::count_if(ALetras.begin(), ALetras.end(), [](char C) { return C >= 'A' && C <= 'Z'; }));
}

std::string EscreverEmpurroes(const TTabuleiroSolver& ATabuleiro,
                              const std::vector<TEmpurrao>& AEmpurroes) {
    std::vector<std::uint8_t> Caixote(ATabuleiro.NumCasas(), 0);
    for (const TCasa Casa : ATabuleiro.CaixotesIniciais())
        Caixote[Casa] = 1;
    std::vector<int> Distancia;
    std::vector<TCasa> Fila;
    TCasa Jogador = ATabuleiro.JogadorInicial();
    std::string Letras;
    for (const auto& [Casa, Direcao] : AEmpurroes) {
        const TCasa Passo = ATabuleiro.Deslocamento(Direcao);
        Letras += Caminhar(ATabuleiro, Caixote, Jogador, Casa - Passo, Distancia, Fila);
        Letras += LetrasEmpurrao[Direcao];
        Caixote[Casa] = 0;
        Caixote[Casa + Passo] = 1;
        // A further push of the same crate the same way starts from this square, so its walk is
        // empty.
        Jogador = Casa;
    }
    return Letras;
}

int MovimentosEmpurroes(const TTabuleiroSolver& ATabuleiro,
                        const std::vector<TEmpurrao>& AEmpurroes) {
    std::vector<std::uint8_t> Caixote(ATabuleiro.NumCasas(), 0);
    for (const TCasa Casa : ATabuleiro.CaixotesIniciais())
        Caixote[Casa] = 1;
    std::vector<int> Distancia;
    std::vector<TCasa> Fila;
    TCasa Jogador = ATabuleiro.JogadorInicial();
    int Total = 0;
    for (const auto& [Casa, Direcao] : AEmpurroes) {
        const TCasa Passo = ATabuleiro.Deslocamento(Direcao);
        const TCasa De = Casa - Passo;
        // Checked against the map as the earlier pushes left it, before a flood is spent on the
        // walk.
        if (!Caixote[Casa] || Caixote[Casa + Passo] || ATabuleiro.Parede(Casa + Passo))
            return -1;
        Distancias(ATabuleiro, Caixote, Jogador, De, Distancia, Fila);
        if (Distancia[De] < 0)
            return -1;
        // A walk of 3 steps and its push add 4 moves.
        Total += Distancia[De] + 1;
        Caixote[Casa] = 0;
        Caixote[Casa + Passo] = 1;
        Jogador = Casa;
    }
    return Total;
}

std::vector<TCasa> CaixotesApos(const TTabuleiroSolver& ATabuleiro,
                                const std::vector<TEmpurrao>& AEmpurroes, std::size_t ANum) {
    std::vector<TCasa> Caixotes = ATabuleiro.CaixotesIniciais();
    for (std::size_t I = 0; I < ANum && I < AEmpurroes.size(); ++I) {
        // The crate must stand on Casa after the pushes before it, as the result of find is
        // written through unchecked.
        const auto& [Casa, Direcao] = AEmpurroes[I];
        *std::find(Caixotes.begin(), Caixotes.end(), Casa) =
            Casa + ATabuleiro.Deslocamento(Direcao);
    }
    // Sorted, the list depends only on the squares held, not on which crate went where.
    std::sort(Caixotes.begin(), Caixotes.end());
    return Caixotes;
}
