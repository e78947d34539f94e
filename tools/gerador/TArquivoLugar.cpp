/*
 * Stores a finished place as text and reads it back. Escrever builds everything in memory first: a
 * heading line, then for each level a line of labelled figures, its rows and its solution, and a
 * closing word. Ler takes the tokens in that same order, so a change to one method must be matched
 * in the other.
 */
#include "TArquivoLugar.h"

#include <cstdio>
#include <fstream>
#include <sstream>

std::string TArquivoLugar::Caminho(const std::string& APasta, int ALugar) {
    // The number is padded to at least four digits: place 7 gives /lugar-0007.fim. Even the
    // longest int fits in the 32 bytes.
    char Nome[32];
    std::snprintf(Nome, sizeof Nome, "/lugar-%04d.fim", ALugar);
    return APasta + Nome;
}

bool TArquivoLugar::Escrever(const std::string& APasta, const TLugarGerado& ALugar) {
    std::ostringstream Texto;
    Texto << "lugar " << ALugar.FLugar << " trecho " << ALugar.FTrecho << " escolhas "
          << ALugar.FEscolhas.size() << "\n";
    for (const TEscolha& E : ALugar.FEscolhas) {
        const TMedida& M = E.FMedida;
        const auto Linhas = E.FNivel.Linhas();
        Texto << "escolha " << Linhas.size() << " esforco " << M.FEsforco << " limite " << M.FLimite
              << " empurroes " << M.FEmpurroes << " movimentos " << M.FMovimentos << " otimos "
              << M.FEmpurroesOtimos << ' ' << M.FMovimentosOtimos << " chao " << M.FChao
              << " intocados " << M.FIntocados << "\n";
        for (const auto& Linha : Linhas)
            Texto << Linha << "\n";
        Texto << "solucao " << E.FNivel.FSolucao << "\n";
    }
    Texto << "fim\n";
    const std::string Final = Caminho(APasta, ALugar.FLugar);
    const std::string Provisorio = Final + ".novo";
    {
        // The inner block ends the stream's life, so the file is closed before it is renamed.
        std::ofstream Ficheiro(Provisorio, std::ios::binary);
        Ficheiro << Texto.str();
        if (!Ficheiro)
            return false;
    }
    return std::rename(Provisorio.c_str(), Final.c_str()) == 0;
}

bool TArquivoLugar::Ler(const std::string& APasta, int ALugar, TLugarGerado& ALugarLido) {
    std::ifstream Ficheiro(Caminho(APasta, ALugar), std::ios::binary);
    if (!Ficheiro)
        return false;
    std::string Palavra;
    std::size_t Escolhas = 0;
    // Old contents are cleared before parsing, so after a false return the caller may hold an
    // empty or partly filled place.
    ALugarLido = TLugarGerado{};
    if (!(Ficheiro >> Palavra >> ALugarLido.FLugar) || Palavra != "lugar" ||
        !(Ficheiro >> Palavra >> ALugarLido.FTrecho) || Palavra != "trecho" ||
        !(Ficheiro >> Palavra >> Escolhas) || Palavra != "escolhas" || ALugarLido.FLugar != ALugar)
        return false;
    for (std::size_t K = 0; K < Escolhas; ++K) {
        TEscolha E;
        TMedida& M = E.FMedida;
        std::size_t NumLinhas = 0;
        // These labels are read only to step over them; their text is not compared, so the figures
        // are told apart by position alone.
        std::string Rotulos[8];
        if (!(Ficheiro >> Palavra >> NumLinhas >> Rotulos[0] >> M.FEsforco >> Rotulos[1] >>
              M.FLimite >> Rotulos[2] >> M.FEmpurroes >> Rotulos[3] >> M.FMovimentos >>
              Rotulos[4] >> M.FEmpurroesOtimos >> M.FMovimentosOtimos >> Rotulos[5] >> M.FChao >>
              Rotulos[6] >> M.FIntocados) ||
            Palavra != "escolha")
            return false;
        // Extraction stops right after the last figure; without skipping that line break, the
        // first getline would return an empty row.
        Ficheiro.ignore(1);
        std::vector<std::string> Linhas(NumLinhas);
        // Rows can contain spaces, which >> would split on or skip, so they are read as whole
        // lines.
        for (auto& Linha : Linhas)
            if (!std::getline(Ficheiro, Linha))
                return false;
        E.FNivel = TNivelGerado::DeLinhas(Linhas);
        if (!(Ficheiro >> Palavra >> E.FNivel.FSolucao) || Palavra != "solucao")
            return false;
        // Not stored in the file, so it is set here. The crates left unmoved and the touched
        // squares are not stored either and keep their defaults.
        M.FResolvido = true;
        M.FSolucao = E.FNivel.FSolucao;
        ALugarLido.FEscolhas.push_back(std::move(E));
    }
    // The closing word shows that the text was read through to its end.
    return static_cast<bool>(Ficheiro >> Palavra) && Palavra == "fim";
}
