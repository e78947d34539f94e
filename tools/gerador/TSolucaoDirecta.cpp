/*
 * Replays the pushes on its own map of the crates. One flood fill before each push serves both to
 * check it and to extend the walk. When a push fails, the letters and marks gathered until then
 * stay in the fields, so they describe a solution only after a true result.
 */
#include "TSolucaoDirecta.h"

bool TSolucaoDirecta::Construir(const TGrelha& AGrelha, const std::vector<int>& ACaixotes,
                                int AJogador, const std::vector<TEmpurrao>& AEmpurroes) {
    FLetras.clear();
    FAlcancaveis.assign(static_cast<std::size_t>(AGrelha.Tamanho()), 0);
    std::vector<std::uint8_t> Caixotes(static_cast<std::size_t>(AGrelha.Tamanho()), 0);
    for (int C : ACaixotes)
        Caixotes[C] = 1;
    int Jogador = AJogador;
    for (const auto& Empurrao : AEmpurroes) {
        const int Passo = AGrelha.Passo(Empurrao.FDirecao);
        const int Atras = Empurrao.FDe - Passo;
        const int Para = Empurrao.FDe + Passo;
        FInundacao.Preencher(AGrelha, Caixotes, Jogador);
        Marcar(FInundacao);
        if (!Caixotes[Empurrao.FDe] || !FInundacao.Alcancado(Atras) || !AGrelha.Livre(Para) ||
            Caixotes[Para])
            return false;
        FInundacao.AcrescentarCaminho(AGrelha, Atras, FLetras);
        FLetras.push_back(LetrasGrelha[Empurrao.FDirecao]);
        Caixotes[Empurrao.FDe] = 0;
        Caixotes[Para] = 1;
        Jogador = Empurrao.FDe;
    }
    // The last push may open floor that no earlier fill reached, so one more fill is marked.
    FInundacao.Preencher(AGrelha, Caixotes, Jogador);
    Marcar(FInundacao);
    return true;
}

void TSolucaoDirecta::Marcar(const TInundacao& AInundacao) {
    for (int C : AInundacao.Celulas())
        FAlcancaveis[C] = 1;
}
