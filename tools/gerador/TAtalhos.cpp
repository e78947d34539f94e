#include "TAtalhos.h"

#include "TInundacao.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace {

// A position as crates and keeper region, the keeper's own square left out.
struct TPosicao {
    std::vector<int> FCaixotes;
    int FRegiao = 0;
    bool operator<(const TPosicao& AOutra) const {
        return FRegiao != AOutra.FRegiao ? FRegiao < AOutra.FRegiao : FCaixotes < AOutra.FCaixotes;
    }
};

TPosicao Descrever(const TGrelha& AGrelha, const std::vector<std::uint8_t>& AOcupado, int AJogador,
                   TInundacao& AInundacao) {
    TPosicao Posicao;
    for (int I = 0; I < AGrelha.Tamanho(); ++I)
        if (AOcupado[I])
            Posicao.FCaixotes.push_back(I);
    AInundacao.Preencher(AGrelha, AOcupado, AJogador);
    Posicao.FRegiao = AInundacao.Minimo();
    return Posicao;
}

// A few pushes tried from a position of the solution, and where they lead.
struct TRamo {
    std::vector<TEmpurrao> FEmpurroes;
    int FIndice = 0;
    std::vector<std::uint8_t> FOcupado;
    int FJogador = 0;
};

// Every push from the branch's position: one that lands on a later position of the solution
// than the best so far, for fewer pushes than the solution spends on the way, is the new best.
void Expandir(const TGrelha& AGrelha, const TRamo& ARamo, const std::map<TPosicao, int>& AUltimo,
              TInundacao& AInundacao, bool AGuardar, TRamo& AMelhor,
              std::vector<TRamo>& ASeguinte) {
    TInundacao Regiao;
    Regiao.Preencher(AGrelha, ARamo.FOcupado, ARamo.FJogador);
    std::vector<std::uint8_t> Atual = ARamo.FOcupado;
    for (int C = 0; C < AGrelha.Tamanho(); ++C) {
        if (!Atual[C])
            continue;
        for (int D = 0; D < 4; ++D) {
            const int Passo = AGrelha.Passo(D);
            if (!Regiao.Alcancado(C - Passo) || !AGrelha.Livre(C + Passo) || Atual[C + Passo])
                continue;
            Atual[C] = 0;
            Atual[C + Passo] = 1;
            const auto Achado = AUltimo.find(Descrever(AGrelha, Atual, C, AInundacao));
            const int Gasto = static_cast<int>(ARamo.FEmpurroes.size()) + 1;
            const int Ganho = AMelhor.FIndice - static_cast<int>(AMelhor.FEmpurroes.size());
            if (Achado != AUltimo.end() && Achado->second - Gasto > Ganho) {
                AMelhor.FEmpurroes = ARamo.FEmpurroes;
                AMelhor.FEmpurroes.push_back({C, D});
                AMelhor.FIndice = Achado->second;
            }
            if (AGuardar) {
                TRamo Filho;
                Filho.FEmpurroes = ARamo.FEmpurroes;
                Filho.FEmpurroes.push_back({C, D});
                Filho.FOcupado = Atual;
                Filho.FJogador = C;
                ASeguinte.push_back(std::move(Filho));
            }
            Atual[C + Passo] = 0;
            Atual[C] = 1;
        }
    }
}

} // namespace

std::vector<TEmpurrao> TAtalhos::Encurtar(const TGrelha& AGrelha, const std::vector<int>& ACaixotes,
                                          int AJogador, const std::vector<TEmpurrao>& AEmpurroes) {
    // The positions the solution passes, each with the last index at which it stands.
    std::vector<std::uint8_t> Ocupado(static_cast<std::size_t>(AGrelha.Tamanho()), 0);
    for (int C : ACaixotes)
        Ocupado[C] = 1;
    TInundacao Inundacao;
    std::vector<std::vector<std::uint8_t>> Ocupacoes{Ocupado};
    std::vector<int> Jogadores{AJogador};
    std::map<TPosicao, int> Ultimo;
    Ultimo[Descrever(AGrelha, Ocupado, AJogador, Inundacao)] = 0;
    for (std::size_t I = 0; I < AEmpurroes.size(); ++I) {
        const TEmpurrao& E = AEmpurroes[I];
        Ocupado[E.FDe] = 0;
        Ocupado[E.FDe + AGrelha.Passo(E.FDirecao)] = 1;
        Ocupacoes.push_back(Ocupado);
        Jogadores.push_back(E.FDe);
        Ultimo[Descrever(AGrelha, Ocupado, E.FDe, Inundacao)] = static_cast<int>(I) + 1;
    }
    const int Total = static_cast<int>(AEmpurroes.size());
    // Two pushes ahead only while the crates are few: the number of pairs grows with
    // the square of the crates.
    const int Profundidade = ACaixotes.size() <= 10 ? 2 : 1;
    std::vector<TEmpurrao> Resultado;
    for (int I = 0; I < Total;) {
        TRamo Melhor;
        Melhor.FIndice = I + 1;
        Melhor.FEmpurroes.push_back(AEmpurroes[static_cast<std::size_t>(I)]);
        std::vector<TRamo> Fronteira(1);
        Fronteira[0].FOcupado = Ocupacoes[static_cast<std::size_t>(I)];
        Fronteira[0].FJogador = Jogadores[static_cast<std::size_t>(I)];
        for (int Nivel = 1; Nivel <= Profundidade; ++Nivel) {
            std::vector<TRamo> Seguinte;
            for (const TRamo& Ramo : Fronteira)
                Expandir(AGrelha, Ramo, Ultimo, Inundacao, Nivel < Profundidade, Melhor, Seguinte);
            Fronteira = std::move(Seguinte);
        }
        Resultado.insert(Resultado.end(), Melhor.FEmpurroes.begin(), Melhor.FEmpurroes.end());
        I = Melhor.FIndice;
    }
    return Resultado;
}
