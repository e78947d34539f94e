/*
 * Passes a candidate through a chain of tests and gives up at the first it fails. Pushes and
 * letters are judged on the grid the candidate was found on; a copy of that grid is then walled in
 * and carried, cut down, into ANivel. The cut renumbers the squares, but the letters hold only
 * directions, so the solution stays valid and is replayed to get the pushes in the new numbering.
 */
#include "TFinalizador.h"

#include "TAtalhos.h"
#include "TLimites.h"
#include "TSolucaoDirecta.h"
#include "TVerificadorRecta.h"

#include <algorithm>

// On a refusal AMetricas is untouched, but ANivel may already hold the trimmed board, since
// Recortar fills it before the last tests.
bool TFinalizador::Finalizar(const TGrelha& AGrelha, const TCandidato& ACandidato,
                             TNivelGerado& ANivel, TMetricas& AMetricas) {
    // Detours of the walk are cut out before anything is measured.
    TCandidato Candidato = ACandidato;
    Candidato.FEmpurroes =
        TAtalhos::Encurtar(AGrelha, Candidato.FCaixotes, Candidato.FJogador, Candidato.FEmpurroes);
    const int NumCaixotes = static_cast<int>(Candidato.FCaixotes.size());
    // Counted after the shortening, so pushes it cuts out cannot help a level reach the minimum.
    if (static_cast<int>(Candidato.FEmpurroes.size()) <
        TLimites::EmpurroesPorCaixoteMinimo * NumCaixotes)
        return false;
    if (DesfazAlgumEmpurrao(AGrelha, Candidato.FEmpurroes))
        return false;
    TSolucaoDirecta Solucao;
    if (!Solucao.Construir(AGrelha, Candidato.FCaixotes, Candidato.FJogador, Candidato.FEmpurroes))
        return false;
    const auto Letras = static_cast<int>(Solucao.Letras().size());
    if (Letras < TLimites::LetrasMinimo || Letras > TLimites::LetrasMaximo)
        return false;
    TGrelha Grelha = AGrelha;
    // This must come before the trim, because Alcancaveis is indexed by the squares of AGrelha.
    if (!TaparInalcancaveis(Grelha, Candidato, Solucao.Alcancaveis()))
        return false;
    if (!Recortar(Grelha, Candidato, ANivel))
        return false;
    // Set only after Recortar, which replaces ANivel with an empty level first.
    ANivel.FSolucao = Solucao.Letras();
    std::vector<TEmpurrao> Empurroes;
    if (!ANivel.Reproduzir(ANivel.FSolucao, Empurroes))
        return false;
    if (TVerificadorRecta::ResolvivelEmLinhaRecta(ANivel))
        return false;
    AMetricas = TMetricas{};
    AMetricas.FLargura = ANivel.FGrelha.Largura();
    AMetricas.FAltura = ANivel.FGrelha.Altura();
    AMetricas.FCaixotes = NumCaixotes;
    AMetricas.FMovimentos = Letras;
    AMetricas.ContarLinhasETrocas(ANivel.FGrelha, Empurroes);
    return true;
}

// Looks only at neighbouring pushes: a crate pushed from 20 with step 1 lands on 21, and a next
// push from 21 with step -1 undoes it. A push of another crate in between hides the pair.
bool TFinalizador::DesfazAlgumEmpurrao(const TGrelha& AGrelha,
                                       const std::vector<TEmpurrao>& AEmpurroes) {
    for (std::size_t I = 1; I < AEmpurroes.size(); ++I) {
        const auto& Antes = AEmpurroes[I - 1];
        const bool MesmoCaixote = AEmpurroes[I].FDe == Antes.FDe + AGrelha.Passo(Antes.FDirecao);
        if (MesmoCaixote && AEmpurroes[I].FDirecao == Oposta(Antes.FDirecao))
            return true;
    }
    return false;
}

// On false the grid may be left partly walled, which is why the caller passes a copy.
bool TFinalizador::TaparInalcancaveis(TGrelha& AGrelha, const TCandidato& ACandidato,
                                      const std::vector<std::uint8_t>& AAlcancaveis) {
    for (int I = 0; I < AGrelha.Tamanho(); ++I) {
        if (!AGrelha.Livre(I) || AAlcancaveis[I])
            continue;
        // A target or a crate that the keeper never comes near would leave a square he
        // cannot reach and cannot be walled in; such a level is refused.
        const bool TemCaixote = std::find(ACandidato.FCaixotes.begin(), ACandidato.FCaixotes.end(),
                                          I) != ACandidato.FCaixotes.end();
        if (AGrelha.Piso(I) == pDestino || TemCaixote)
            return false;
        AGrelha.DefinirPiso(I, pParede);
    }
    return true;
}

bool TFinalizador::Recortar(const TGrelha& AGrelha, const TCandidato& ACandidato,
                            TNivelGerado& ANivel) {
    int X0 = AGrelha.Largura(), Y0 = AGrelha.Altura(), X1 = -1, Y1 = -1;
    for (int I = 0; I < AGrelha.Tamanho(); ++I)
        if (AGrelha.Livre(I)) {
            X0 = std::min(X0, AGrelha.Coluna(I));
            Y0 = std::min(Y0, AGrelha.Linha(I));
            X1 = std::max(X1, AGrelha.Coluna(I));
            Y1 = std::max(Y1, AGrelha.Linha(I));
        }
    // One wall all round, then more wall on both sides of a board narrower or lower than
    // the smallest level.
    int Largura = X1 - X0 + 3;
    int Altura = Y1 - Y0 + 3;
    const int ExtraX = std::max(0, TLimites::LarguraMinima - Largura);
    const int ExtraY = std::max(0, TLimites::AlturaMinima - Altura);
    Largura += ExtraX;
    Altura += ExtraY;
    if (Largura > TLimites::LarguraMaxima || Altura > TLimites::AlturaMaxima)
        return false;
    // An odd extra column goes to the right: with X0 = 4 and ExtraX = 3, DX is 2, so the floor
    // starts at column 2.
    const int DX = X0 - 1 - ExtraX / 2;
    const int DY = Y0 - 1 - ExtraY / 2;
    ANivel = TNivelGerado{};
    ANivel.FGrelha = TGrelha(Largura, Altura);
    auto Mapear = [&](int AIndice) {
        return ANivel.FGrelha.Indice(AGrelha.Coluna(AIndice) - DX, AGrelha.Linha(AIndice) - DY);
    };
    for (int I = 0; I < AGrelha.Tamanho(); ++I)
        if (AGrelha.Livre(I))
            ANivel.FGrelha.DefinirPiso(Mapear(I), AGrelha.Piso(I));
    for (int C : ACandidato.FCaixotes)
        ANivel.FCaixotes.push_back(Mapear(C));
    std::sort(ANivel.FCaixotes.begin(), ANivel.FCaixotes.end());
    ANivel.FJogador = Mapear(ACandidato.FJogador);
    return true;
}
