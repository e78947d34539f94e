/*
 * Converts between level rows and the grid with its index lists, and replays solution letters on a
 * private copy of the crate positions. A level read from rows keeps those rows, and Linhas and the
 * two text sizes then answer from them rather than from the grid. The grid of such a level is two
 * squares wider and higher than its text, so the two kinds of size must not be mixed.
 */
#include "TNivelGerado.h"

#include <algorithm>
#include <cstdint>

TNivelGerado TNivelGerado::DeLinhas(const std::vector<std::string>& ALinhas) {
    std::size_t Largura = 0;
    for (const auto& Linha : ALinhas)
        Largura = std::max(Largura, Linha.size());
    TNivelGerado Nivel;
    // Rows 8 wide and 7 high give a grid of 10 by 9; the text square (0, 0) becomes (1, 1).
    Nivel.FGrelha = TGrelha(static_cast<int>(Largura) + 2, static_cast<int>(ALinhas.size()) + 2);
    Nivel.FLinhasFixas = ALinhas;
    for (std::size_t Y = 0; Y < ALinhas.size(); ++Y) {
        for (std::size_t X = 0; X < ALinhas[Y].size(); ++X) {
            const char C = ALinhas[Y][X];
            const int I = Nivel.FGrelha.Indice(static_cast<int>(X) + 1, static_cast<int>(Y) + 1);
            if (C == '#')
                continue;
            const bool Destino = C == '.' || C == '*' || C == '+';
            // Within a row only '#' is wall; a space or an unknown character becomes plain floor.
            Nivel.FGrelha.DefinirPiso(I, Destino ? pDestino : pChao);
            if (C == '$' || C == '*')
                Nivel.FCaixotes.push_back(I);
            if (C == '@' || C == '+')
                Nivel.FJogador = I;
        }
    }
    return Nivel;
}

std::vector<std::string> TNivelGerado::Linhas() const {
    if (!FLinhasFixas.empty())
        return FLinhasFixas;
    std::vector<std::string> Resultado(
        static_cast<std::size_t>(FGrelha.Altura()),
        std::string(static_cast<std::size_t>(FGrelha.Largura()), '#'));
    for (int I = 0; I < FGrelha.Tamanho(); ++I) {
        const bool Destino = FGrelha.Piso(I) == pDestino;
        char C = FGrelha.Piso(I) == pParede ? '#' : (Destino ? '.' : ' ');
        // The crate test comes before the keeper test, so a crate wins if both share a square.
        if (std::find(FCaixotes.begin(), FCaixotes.end(), I) != FCaixotes.end())
            C = Destino ? '*' : '$';
        else if (I == FJogador)
            C = Destino ? '+' : '@';
        Resultado[static_cast<std::size_t>(FGrelha.Linha(I))]
                 [static_cast<std::size_t>(FGrelha.Coluna(I))] = C;
    }
    return Resultado;
}

int TNivelGerado::LarguraTexto() const {
    if (FLinhasFixas.empty())
        return FGrelha.Largura();
    std::size_t Largura = 0;
    for (const auto& Linha : FLinhasFixas)
        Largura = std::max(Largura, Linha.size());
    return static_cast<int>(Largura);
}

int TNivelGerado::AlturaTexto() const {
    return FLinhasFixas.empty() ? FGrelha.Altura() : static_cast<int>(FLinhasFixas.size());
}

// On false, AEmpurroes still holds the pushes made before the failure.
bool TNivelGerado::Reproduzir(const std::string& ALetras,
                              std::vector<TEmpurrao>& AEmpurroes) const {
    AEmpurroes.clear();
    std::vector<std::uint8_t> Caixotes(static_cast<std::size_t>(FGrelha.Tamanho()), 0);
    for (int C : FCaixotes)
        Caixotes[C] = 1;
    int Jogador = FJogador;
    for (char Letra : ALetras) {
        // Lower case moves up by 32, so 'r' (114) becomes 'R' (82); other characters stay as they
        // are and must match one of the four letters.
        const char Maiuscula =
            (Letra >= 'a' && Letra <= 'z') ? static_cast<char>(Letra - 32) : Letra;
        const char* Achada = std::find(LetrasGrelha, LetrasGrelha + 4, Maiuscula);
        if (Achada == LetrasGrelha + 4)
            return false;
        // The place of a letter in LetrasGrelha is its direction, the same numbering that Passo
        // takes.
        const int D = static_cast<int>(Achada - LetrasGrelha);
        const int Seguinte = Jogador + FGrelha.Passo(D);
        if (!FGrelha.Livre(Seguinte))
            return false;
        if (Caixotes[Seguinte]) {
            const int Alem = Seguinte + FGrelha.Passo(D);
            // A crate moves only onto a free square without another crate.
            if (!FGrelha.Livre(Alem) || Caixotes[Alem])
                return false;
            Caixotes[Seguinte] = 0;
            Caixotes[Alem] = 1;
            // A push is recorded by the square the crate leaves, which TMetricas relies on to
            // recognise the same crate.
            AEmpurroes.push_back({Seguinte, D});
        }
        Jogador = Seguinte;
    }
    // Without crates the test below would pass for any walk, so such a level is refused.
    if (FCaixotes.empty())
        return false;
    // Targets are tested only now, after the last letter. Each crate needs a target, but a target
    // may stay empty.
    for (int I = 0; I < FGrelha.Tamanho(); ++I)
        if (Caixotes[I] && FGrelha.Piso(I) != pDestino)
            return false;
    return true;
}
