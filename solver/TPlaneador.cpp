#include "TPlaneador.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <queue>
#include <tuple>
#include <utility>

TPlaneador::TPlaneador(const std::vector<std::string>& ALinhas) {
    FTabuleiro.Carregar(ALinhas);
    FOcupada.assign(static_cast<std::size_t>(FTabuleiro.NumCasas()), 0);
    for (const TCasa Casa : FTabuleiro.CaixotesIniciais())
        FOcupada[Casa] = 1;
    FJogador = FTabuleiro.JogadorInicial();
}

bool TPlaneador::Caminhar(TPontoNivel APara, std::string& ALetras) const {
    TCasa Alvo = 0;
    if (!Casa(APara, Alvo) || !Livre(Alvo))
        return false;
    std::vector<int> Distancia;
    Distancias(FJogador, Distancia);
    if (Distancia[Alvo] < 0)
        return false;
    ALetras = Caminho(Distancia, FJogador, Alvo);
    return true;
}

// Dijkstra over (square of the crate, side the keeper pushed it from), on the cost
// (pushes, steps) compared in that order. Between two pushes the keeper walks the
// shortest way around the other crates and the one being moved; after a push he
// stands where the crate was, so the side names his square exactly.
bool TPlaneador::Empurrar(TPontoNivel ADe, TPontoNivel APara, std::string& ALetras) const {
    TCasa Origem = 0;
    TCasa Alvo = 0;
    if (!Casa(ADe, Origem) || !Casa(APara, Alvo) || !FOcupada[Origem] || Origem == Alvo ||
        !Livre(Alvo))
        return false;

    using TCusto = std::pair<int, int>;
    const int Inicial = 4 * FTabuleiro.NumCasas();
    const auto Estados = static_cast<std::size_t>(Inicial) + 1;
    std::vector<TCusto> Custo(Estados, {INT_MAX, INT_MAX});
    std::vector<int> Pai(Estados, -1);
    std::vector<std::string> Trecho(Estados);
    using TEntrada = std::tuple<int, int, int>;
    std::priority_queue<TEntrada, std::vector<TEntrada>, std::greater<TEntrada>> Abertos;
    Custo[Inicial] = {0, 0};
    Abertos.emplace(0, 0, Inicial);

    FOcupada[Origem] = 0;
    std::vector<int> Distancia;
    int Final = -1;
    while (!Abertos.empty()) {
        const auto [Empurroes, Passos, Estado] = Abertos.top();
        Abertos.pop();
        if (TCusto{Empurroes, Passos} != Custo[Estado])
            continue;
        const TCasa Caixote = Estado == Inicial ? Origem : Estado / 4;
        if (Caixote == Alvo) {
            Final = Estado;
            break;
        }
        const TCasa Jogador =
            Estado == Inicial ? FJogador : Caixote - FTabuleiro.Deslocamento(Estado % 4);
        FOcupada[Caixote] = 1;
        Distancias(Jogador, Distancia);
        FOcupada[Caixote] = 0;
        for (int D = 0; D < 4; ++D) {
            const TCasa Passo = FTabuleiro.Deslocamento(D);
            const TCasa Atras = Caixote - Passo;
            const TCasa Frente = Caixote + Passo;
            if (Distancia[Atras] < 0 || !Livre(Frente))
                continue;
            const int Novo = 4 * Frente + D;
            const TCusto CustoNovo{Empurroes + 1, Passos + Distancia[Atras] + 1};
            if (CustoNovo >= Custo[Novo])
                continue;
            Custo[Novo] = CustoNovo;
            Pai[Novo] = Estado;
            Trecho[Novo] = Caminho(Distancia, Jogador, Atras) + LetrasEmpurrao[D];
            Abertos.emplace(CustoNovo.first, CustoNovo.second, Novo);
        }
    }
    FOcupada[Origem] = 1;
    if (Final < 0)
        return false;

    std::vector<int> Cadeia;
    for (int Estado = Final; Estado != Inicial; Estado = Pai[Estado])
        Cadeia.push_back(Estado);
    ALetras.clear();
    for (auto I = Cadeia.rbegin(); I != Cadeia.rend(); ++I)
        ALetras += Trecho[*I];
    return true;
}

bool TPlaneador::Casa(TPontoNivel APonto, TCasa& ACasa) const {
    if (APonto.Coluna < 0 || APonto.Linha < 0 || APonto.Coluna >= FTabuleiro.Largura() - 2 ||
        APonto.Linha >= FTabuleiro.Altura() - 2)
        return false;
    ACasa = (APonto.Linha + 1) * FTabuleiro.Largura() + APonto.Coluna + 1;
    return true;
}

// A keeper on a wall (a level without a keeper character whose first square is a wall)
// reaches nothing.
void TPlaneador::Distancias(TCasa ADe, std::vector<int>& ADistancia) const {
    ADistancia.assign(static_cast<std::size_t>(FTabuleiro.NumCasas()), -1);
    if (FTabuleiro.Parede(ADe))
        return;
    std::vector<TCasa> Fila{ADe};
    ADistancia[ADe] = 0;
    for (std::size_t I = 0; I < Fila.size(); ++I) {
        for (int D = 0; D < 4; ++D) {
            const TCasa Vizinha = Fila[I] + FTabuleiro.Deslocamento(D);
            if (ADistancia[Vizinha] >= 0 || !Livre(Vizinha))
                continue;
            ADistancia[Vizinha] = ADistancia[Fila[I]] + 1;
            Fila.push_back(Vizinha);
        }
    }
}

// Back from APara along falling distances, the directions tried in the order U, D,
// L, R, so that the same position always gets the same walk.
std::string TPlaneador::Caminho(const std::vector<int>& ADistancia, TCasa ADe, TCasa APara) const {
    std::string Letras;
    for (TCasa Casa = APara; Casa != ADe;) {
        for (int D = 0; D < 4; ++D) {
            const TCasa Anterior = Casa - FTabuleiro.Deslocamento(D);
            if (ADistancia[Anterior] >= 0 && ADistancia[Anterior] == ADistancia[Casa] - 1) {
                Letras += LetrasPasso[D];
                Casa = Anterior;
                break;
            }
        }
    }
    std::reverse(Letras.begin(), Letras.end());
    return Letras;
}
