// The free squares of a grid as a graph, cut by one depth-first search into the pieces
// that fall apart when one square is filled. After one pass it answers at once, for a
// crate put on any free square S: how many regions its own region becomes, and which
// squares of that region stay joined, each piece named by its lowest square.
//
// Undirected depth-first search has no cross edges, so when S is filled a child subtree
// of S whose lowest back edge reaches no higher than S is cut off whole; everything else
// of S's region stays one piece, "the rest".
//
// The solver's board and the generator's grid both number their squares row by row, so
// four fixed steps give the neighbours. The free test is a template parameter because
// the search asks it for every neighbour of every square, on both callers' hot paths.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

class TCortesLivres {
public:
    static constexpr int Nenhum = std::numeric_limits<int>::max();

    // ALivre(Quadrado) tells the free squares; every step from a free square must stay
    // on the grid, as it does where walls close the grid all round.
    template <typename TLivre>
    void Construir(int ANumQuadrados, const std::array<int, 4>& APassos, const TLivre& ALivre);
    // The same for the region of the free square ARaiz alone, the rest of the grid
    // left unsearched: ARegioesSemRaiz, the regions of the grid with ARaiz filled, gives
    // the count (those that touch ARaiz become one with it). Only squares of ARaiz's
    // region may then be asked about.
    template <typename TLivre>
    void ConstruirRegiao(int ANumQuadrados, const std::array<int, 4>& APassos, const TLivre& ALivre,
                         int ARaiz, int ARegioesSemRaiz);

    int Regioes() const { return FRegioes; }
    bool Livre(int AQuadrado) const { return FOrdem[Indice(AQuadrado)] != 0; }
    // For free squares only.
    bool MesmaRegiao(int A, int B) const {
        return InicioRegiao(Indice(A)) == InicioRegiao(Indice(B));
    }
    int MenorDaRegiao(int AQuadrado) const { return FMenorDesde[InicioRegiao(Indice(AQuadrado))]; }

    // Regions of the grid once the free square AS is filled.
    int RegioesSem(int AS) const;
    // The lowest square of the piece that AX, a free square of AS's region other than AS,
    // falls in when AS is filled; two squares share a piece exactly when this agrees.
    int Peca(int AS, int AX) const;

private:
    static std::size_t Indice(int AQuadrado) { return static_cast<std::size_t>(AQuadrado); }
    // A search of one region keeps its bounds once, not for every square.
    std::uint32_t InicioRegiao(std::size_t AQ) const { return FUmaRegiao ? 1 : FInicioRegiao[AQ]; }
    std::uint32_t FimRegiao(std::size_t AQ) const {
        return FUmaRegiao ? FNumerados : FFimRegiao[AQ];
    }
    void Preparar(int ANumQuadrados, const std::array<int, 4>& APassos);
    template <typename TLivre>
    void Percorrer(int ARaiz, const TLivre& ALivre, std::uint32_t& AContador);
    void FecharRegiao(std::uint32_t AInicio, std::uint32_t AFim);
    bool FilhoDe(int AFilho, int AS) const;
    int Resto(int AS) const;

    std::array<int, 4> FPassos{};
    int FRegioes = 0;
    std::vector<std::uint32_t> FOrdem;   // discovery number, from 1; 0 for squares not free
    std::vector<std::uint32_t> FBaixo;   // lowest discovery number reachable by one back edge
    std::vector<std::uint32_t> FTamanho; // squares in the subtree
    std::vector<int> FMenor;             // lowest square in the subtree
    std::vector<int> FPai;
    std::vector<std::uint32_t> FInicioRegiao; // discovery number of the region's root
    std::vector<std::uint32_t> FFimRegiao;    // last discovery number of the region
    // By discovery number: the lowest square from the region's root up to it, and from it
    // to the region's end.
    std::vector<int> FMenorAte;
    std::vector<int> FMenorDesde;
    std::vector<int> FQuadradoDe;
    // Square and the next direction to try, one place per square: the search never
    // holds more.
    std::vector<std::pair<int, int>> FPilha;
    std::uint32_t FNumerados = 0; // squares numbered by the last search
    bool FUmaRegiao = false;      // the last search was of one region
};

template <typename TLivre>
void TCortesLivres::Construir(int ANumQuadrados, const std::array<int, 4>& APassos,
                              const TLivre& ALivre) {
    Preparar(ANumQuadrados, APassos);
    FUmaRegiao = false;
    // A local count: the stores into the tables cannot touch it, so it stays in a register.
    std::uint32_t Contador = 0;
    for (int Raiz = 0; Raiz < ANumQuadrados; ++Raiz) {
        if (!ALivre(Raiz) || FOrdem[Indice(Raiz)] != 0)
            continue;
        ++FRegioes;
        Percorrer(Raiz, ALivre, Contador);
    }
    FNumerados = Contador;
}

template <typename TLivre>
void TCortesLivres::ConstruirRegiao(int ANumQuadrados, const std::array<int, 4>& APassos,
                                    const TLivre& ALivre, int ARaiz, int ARegioesSemRaiz) {
    Preparar(ANumQuadrados, APassos);
    FUmaRegiao = true;
    std::uint32_t Contador = 0;
    Percorrer(ARaiz, ALivre, Contador);
    FNumerados = Contador;
    // The root's subtrees are the regions that it joins.
    int Juntas = 0;
    for (const int Passo : FPassos)
        Juntas += FilhoDe(ARaiz + Passo, ARaiz) ? 1 : 0;
    FRegioes = ARegioesSemRaiz - Juntas + 1;
}

template <typename TLivre>
void TCortesLivres::Percorrer(int ARaiz, const TLivre& ALivre, std::uint32_t& AContador) {
    // Everything in locals, the square on top of the stack too: a store into the
    // tables could otherwise be taken for one into the steps or the stack, read
    // again for every neighbour. The squares are numbered in the same order.
    const std::array<int, 4> Passos = FPassos;
    std::uint32_t* Ordem = FOrdem.data();
    std::uint32_t* Baixo = FBaixo.data();
    std::uint32_t* Tamanho = FTamanho.data();
    int* Menor = FMenor.data();
    int* Pais = FPai.data();
    int* QuadradoDe = FQuadradoDe.data();
    int* MenorAte = FMenorAte.data();
    std::pair<int, int>* Pilha = FPilha.data();
    std::size_t Topo = 0;
    std::uint32_t Contador = AContador;
    const std::uint32_t Inicio = Contador + 1;
    // The lowest squares from the root on are kept as the squares are found; the entry
    // before the root is the last region's, which no square of it ever reads.
    MenorAte[Inicio - 1] = Nenhum;
    const auto Descobrir = [&](int AQuadrado, int APai) {
        const auto Q = Indice(AQuadrado);
        Ordem[Q] = Baixo[Q] = ++Contador;
        QuadradoDe[Contador] = AQuadrado;
        MenorAte[Contador] = std::min(MenorAte[Contador - 1], AQuadrado);
        Pais[Q] = APai;
        Tamanho[Q] = 1;
        Menor[Q] = AQuadrado;
    };
    int Quadrado = ARaiz;
    int Direcao = 0;
    Descobrir(ARaiz, -1);
    for (;;) {
        const auto Q = Indice(Quadrado);
        if (Direcao < 4) {
            const int Vizinho = Quadrado + Passos[static_cast<std::size_t>(Direcao++)];
            if (!ALivre(Vizinho))
                continue;
            if (Ordem[Indice(Vizinho)] == 0) {
                Pilha[Topo++] = {Quadrado, Direcao};
                Descobrir(Vizinho, Quadrado);
                Quadrado = Vizinho;
                Direcao = 0;
            } else if (Vizinho != Pais[Q]) {
                Baixo[Q] = std::min(Baixo[Q], Ordem[Indice(Vizinho)]);
            }
            continue;
        }
        if (Topo == 0)
            break;
        const auto P = Indice(Pais[Q]);
        Baixo[P] = std::min(Baixo[P], Baixo[Q]);
        Tamanho[P] += Tamanho[Q];
        Menor[P] = std::min(Menor[P], Menor[Q]);
        std::tie(Quadrado, Direcao) = Pilha[--Topo];
    }
    FecharRegiao(Inicio, Contador);
    AContador = Contador;
}

// AFilho hangs from AS in the search tree.
inline bool TCortesLivres::FilhoDe(int AFilho, int AS) const {
    const auto F = Indice(AFilho);
    return FOrdem[F] != 0 && FPai[F] == AS && FOrdem[F] > FOrdem[Indice(AS)];
}

inline int TCortesLivres::Peca(int AS, int AX) const {
    const auto S = Indice(AS);
    const std::uint32_t OrdemX = FOrdem[Indice(AX)];
    if (OrdemX > FOrdem[S] && OrdemX < FOrdem[S] + FTamanho[S]) {
        for (const int Passo : FPassos) {
            const int Filho = AS + Passo;
            if (!FilhoDe(Filho, AS))
                continue;
            const auto F = Indice(Filho);
            if (OrdemX >= FOrdem[F] && OrdemX < FOrdem[F] + FTamanho[F]) {
                if (FBaixo[F] >= FOrdem[S])
                    return FMenor[F];
                break;
            }
        }
    }
    return Resto(AS);
}

// The lowest square of what stays joined to the region's root side when AS is filled: all
// of the region but AS and the subtrees it cuts off.
inline int TCortesLivres::Resto(int AS) const {
    const auto S = Indice(AS);
    const std::uint32_t Ordem = FOrdem[S];
    const std::uint32_t Depois = Ordem + FTamanho[S];
    int Menor = Nenhum;
    if (Ordem > InicioRegiao(S))
        Menor = FMenorAte[Ordem - 1];
    if (Depois <= FimRegiao(S))
        Menor = std::min(Menor, FMenorDesde[Depois]);
    for (const int Passo : FPassos) {
        const int Filho = AS + Passo;
        if (FilhoDe(Filho, AS) && FBaixo[Indice(Filho)] < Ordem)
            Menor = std::min(Menor, FMenor[Indice(Filho)]);
    }
    return Menor;
}
