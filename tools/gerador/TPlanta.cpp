#include "TPlanta.h"

#include "TMedidasForma.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

struct TPeca {
    std::array<std::string_view, 3> FLinhas;
    int FPeso;
};

// The pieces, "#" wall and "." floor. Boards drawn by hand are mostly rooms, with a pillar or
// a stub of wall here and there, joined by short corridors: open pieces weigh most, corridor
// pieces least, since the finishing of a level (walling in what its solution leaves idle)
// adds corridor of its own.
constexpr TPeca Pecas[] = {
    {{"...", "...", "..."}, 8}, // open floor
    {{"#..", "...", "..."}, 6}, // a nub in a corner
    {{"##.", "#..", "..."}, 5}, // a rounded corner
    {{"###", "...", "..."}, 6}, // a wall along one side
    {{"###", "#..", "#.."}, 6}, // the corner of a room
    {{".#.", ".#.", "..."}, 4}, // a stub of wall
    {{"...", ".#.", "..."}, 6}, // a pillar
    {{"#.#", "...", "#.#"}, 2}, // a crossing
    {{"#.#", "#.#", "#.#"}, 2}, // a straight corridor
    {{"#.#", "#..", "###"}, 2}, // a bend in a corridor
    {{"#.#", "...", "###"}, 3}, // a corridor meeting another
    {{"###", "###", "###"}, 3}, // solid wall
    {{"##.", "##.", "..."}, 3}, // a thick corner
    {{"...", "##.", "..."}, 3}, // a wall with a way round
    {{".##", "...", "##."}, 2}, // a zigzag
    {{"#..", "#.#", "..."}, 3}, // a door beside a pillar
    {{"###", "...", "#.#"}, 3}, // a door below a wall
    {{"..#", ".##", "..."}, 3}, // a hooked wall
};

constexpr int TotalPesos() {
    int Total = 0;
    for (const auto& Peca : Pecas)
        Total += Peca.FPeso;
    return Total;
}

const TPeca& EscolherPeca(TAleatorio& AAleatorio) {
    int Sorte = AAleatorio.Inteiro(0, TotalPesos() - 1);
    for (const auto& Peca : Pecas) {
        if (Sorte < Peca.FPeso)
            return Peca;
        Sorte -= Peca.FPeso;
    }
    return Pecas[0];
}

// Lays one piece with its top left corner at (AX, AY), turned a quarter AVoltas times and
// mirrored left to right when AEspelho is set.
void PorPeca(TGrelha& AGrelha, const TPeca& APeca, int AX, int AY, int AVoltas, bool AEspelho) {
    for (int Y = 0; Y < 3; ++Y)
        for (int X = 0; X < 3; ++X) {
            int PX = AEspelho ? 2 - X : X;
            int PY = Y;
            for (int V = 0; V < AVoltas; ++V) {
                const int Antes = PX;
                PX = 2 - PY;
                PY = Antes;
            }
            const char C =
                APeca.FLinhas[static_cast<std::size_t>(PY)][static_cast<std::size_t>(PX)];
            AGrelha.DefinirPiso(AGrelha.Indice(AX + X, AY + Y), C == '#' ? pParede : pChao);
        }
}

} // namespace

bool TPlanta::Criar(TAleatorio& AAleatorio, const TParametrosPlanta& AParametros,
                    TGrelha& AGrelha) {
    AGrelha = TGrelha(AParametros.FBlocosLargura * 3 + 2, AParametros.FBlocosAltura * 3 + 2);
    for (int BY = 0; BY < AParametros.FBlocosAltura; ++BY)
        for (int BX = 0; BX < AParametros.FBlocosLargura; ++BX)
            PorPeca(AGrelha, EscolherPeca(AAleatorio), 1 + BX * 3, 1 + BY * 3,
                    AAleatorio.Inteiro(0, 3), AAleatorio.Chance(50));
    GuardarMaiorRegiao(AGrelha);
    TaparBecos(AGrelha);
    const int Chao = AGrelha.ContarLivres();
    if (Chao < AParametros.FChaoMinimo || Chao > AParametros.FChaoMaximo ||
        TemAreaAberta(AGrelha, AParametros.FAbertaLargura, AParametros.FAbertaAltura))
        return false;
    return TMedidasForma::Medir(AGrelha).PercentagemAberto() <= AParametros.FAbertoMaximo;
}

void TPlanta::TaparBecos(TGrelha& AGrelha) {
    std::vector<int> Pendentes;
    for (int I = 0; I < AGrelha.Tamanho(); ++I)
        if (AGrelha.Livre(I))
            Pendentes.push_back(I);
    // A square walled in can turn a neighbour into a dead end, which is looked at again.
    while (!Pendentes.empty()) {
        const int I = Pendentes.back();
        Pendentes.pop_back();
        if (!AGrelha.Livre(I) || AGrelha.VizinhosLivres(I) > 1)
            continue;
        AGrelha.DefinirPiso(I, pParede);
        for (int D = 0; D < 4; ++D)
            if (AGrelha.Livre(I + AGrelha.Passo(D)))
                Pendentes.push_back(I + AGrelha.Passo(D));
    }
}

void TPlanta::GuardarMaiorRegiao(TGrelha& AGrelha) {
    std::vector<int> Regiao(static_cast<std::size_t>(AGrelha.Tamanho()), -1);
    std::vector<int> Tamanhos;
    for (int Inicio = 0; Inicio < AGrelha.Tamanho(); ++Inicio) {
        if (!AGrelha.Livre(Inicio) || Regiao[static_cast<std::size_t>(Inicio)] >= 0)
            continue;
        const int Numero = static_cast<int>(Tamanhos.size());
        std::vector<int> Fila{Inicio};
        Regiao[static_cast<std::size_t>(Inicio)] = Numero;
        for (std::size_t K = 0; K < Fila.size(); ++K)
            for (int D = 0; D < 4; ++D) {
                const int Vizinho = Fila[K] + AGrelha.Passo(D);
                if (AGrelha.Livre(Vizinho) && Regiao[static_cast<std::size_t>(Vizinho)] < 0) {
                    Regiao[static_cast<std::size_t>(Vizinho)] = Numero;
                    Fila.push_back(Vizinho);
                }
            }
        Tamanhos.push_back(static_cast<int>(Fila.size()));
    }
    int Maior = 0;
    for (int R = 1; R < static_cast<int>(Tamanhos.size()); ++R)
        if (Tamanhos[static_cast<std::size_t>(R)] > Tamanhos[static_cast<std::size_t>(Maior)])
            Maior = R;
    for (int I = 0; I < AGrelha.Tamanho(); ++I)
        if (AGrelha.Livre(I) && Regiao[static_cast<std::size_t>(I)] != Maior)
            AGrelha.DefinirPiso(I, pParede);
}

bool TPlanta::TemAreaAberta(const TGrelha& AGrelha, int ALargura, int AAltura) {
    for (const auto& [Largura, Altura] :
         {std::pair{ALargura, AAltura}, std::pair{AAltura, ALargura}})
        for (int Y = 1; Y + Altura <= AGrelha.Altura() - 1; ++Y)
            for (int X = 1; X + Largura <= AGrelha.Largura() - 1; ++X) {
                bool Aberta = true;
                for (int DY = 0; DY < Altura && Aberta; ++DY)
                    for (int DX = 0; DX < Largura && Aberta; ++DX)
                        Aberta = AGrelha.Livre(AGrelha.Indice(X + DX, Y + DY));
                if (Aberta)
                    return true;
            }
    return false;
}
