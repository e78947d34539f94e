#pragma once

// The whole collection. Places (level numbers 2 on) are made one by one, each from its own
// seed and on any thread, and each kept on disk as soon as it is finished, so that a long
// generation runs in stretches of level numbers and a stop loses at most the places in hand.
// Then the collection is put together from the finished places: level 1 as given, then the
// levels in order of effort, each stretch of the plan counting as a factor in effort (so that
// crates and board sizes still rise), every one different from all before it up to turns and
// mirror images. Also writes the level text and the solution text.

#include "TGeradorLugar.h"
#include "TNivelGerado.h"

#include <string>
#include <vector>

struct TOpcoesColeccao {
    TDefinicoesGerador FDefinicoes;
    std::string FPasta; // where the finished places and the solver's answers are kept
    int FPrimeiro = 2;  // the places to make in this run
    int FUltimo = 3448;
    int FPasso = 1; // every place of the range, or every so many, for a trial
    int FLinhas = 2;
    bool FProgresso = true;
};

struct TNivelColeccao {
    TNivelGerado FNivel;
    TMedida FMedida; // empty for level 1
    int FLugar = 1;  // the place it was made for
};

class TColeccaoGerada {
public:
    // The settings and the solver's answers on a fixed level, as text: a folder made under
    // other settings, or by a solver that searches differently, is not mixed with this run.
    static std::string Assinatura(const TDefinicoesGerador& ADefinicoes,
                                  const TNivelGerado& ANivel1);
    // Whether a folder signed AExistente may go on under AAssinatura: only the plan's lines
    // of stretches that the folder holds no finished place of may differ, so that a stretch
    // can be made again under new settings while the places of the others are kept.
    static bool AssinaturaAceite(const std::string& APasta, const std::string& AExistente,
                                 const std::string& AAssinatura);
    // False, with the reason, when the folder belongs to other settings; else the folder is
    // signed with AAssinatura.
    static bool PrepararPasta(const std::string& APasta, const std::string& AAssinatura,
                              std::string& AErro);

    // Makes every place of the range that has no finished file yet.
    static void Gerar(const TOpcoesColeccao& AOpcoes);

    // False, with the reason, when a place is missing or cannot be made unique.
    static bool Montar(const std::string& APasta, const TNivelGerado& ANivel1,
                       std::vector<TNivelColeccao>& ANiveis, std::string& AErro);

    static std::string TextoNiveis(const std::vector<TNivelColeccao>& ANiveis);
    static std::string TextoSolucoes(const std::vector<TNivelColeccao>& ANiveis);
    // The effort the generator measured for every level, "level crates effort solved" per
    // line (level 1 measured here, under the same budget), for the difficulty curve.
    static std::string TextoCurva(const std::vector<TNivelColeccao>& ANiveis,
                                  const TOrcamentos& AOrcamentos);

    // How much effort one stretch of the plan is worth when the levels are put in order.
    static constexpr double OrdemTrecho = 7.5;

    // Levels 1 to this number carry a numbered comment line in the level text.
    static constexpr int NumeradosAte = 977;
};
