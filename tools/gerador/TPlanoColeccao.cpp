/*
 * Turns a fixed table of stretches into the request for one level number: its last levels pick the
 * stretch, and the level's position within it sets the effort to aim at. The cost estimate and the
 * text description read the same table, so a changed row shows in all of them.
 */
#include "TPlanoColeccao.h"

#include <cmath>
#include <cstdio>

// Rows must rise by FUltimo, since each stretch begins where the one before ends. Values follow
// the field order of TTrecho; the first three rows stop after FEsforcoFinal, which leaves their
// floor of effort at zero.
const std::vector<TTrecho>& TPlanoColeccao::Trechos() {
    // Effort: the positions the feature-space search generates before it solves the level.
    static const std::vector<TTrecho> Tabela = {
        {40, 2, 2, 3, 15},
        {250, 3, 3, 10, 60},
        {700, 4, 4, 40, 300},
        {1150, 5, 5, 150, 1000, 50, 0, 8, 40, 300000, 100, 7.5, true},
        {1600, 6, 6, 500, 3000, 200, 0, 8, 40, 300000, 100, 7.5, true},
        {2050, 7, 8, 1000, 6000, 400, 0, 12, 40, 300000, 100, 7.5, true},
        {2500, 8, 10, 4000, 15000, 2000, 0, 12, 40, 300000, 100, 7.5, true},
        {2900, 10, 13, 10000, 30000, 5000, 0, 12, 40, 300000, 100, 7.5, true},
        {3148, 10, 14, 15000, 40000, 8000, 0, 12, 40, 300000, 100, 7.5, true},
        {3448, 10, 16, 30000, 80000, 30000, 100000, 12, 40, 300000, 300, 8, true},
    };
    return Tabela;
}

// With the first row ending at 40, stretch 1 begins at 41.
int TPlanoColeccao::PrimeiroDoTrecho(int ATrecho) {
    return ATrecho == 0 ? 2 : Trechos()[static_cast<std::size_t>(ATrecho) - 1].FUltimo + 1;
}

TPedidoLugar TPlanoColeccao::Pedido(int ALugar) {
    TPedidoLugar Pedido;
    Pedido.FLugar = ALugar;
    const auto& Tabela = Trechos();
    // The size test stops the search at the last row, so a number past the end takes that row's
    // rules.
    while (Pedido.FTrecho + 1 < static_cast<int>(Tabela.size()) &&
           Tabela[static_cast<std::size_t>(Pedido.FTrecho)].FUltimo < ALugar)
        ++Pedido.FTrecho;
    Pedido.FRegras = Tabela[static_cast<std::size_t>(Pedido.FTrecho)];
    const int Primeiro = PrimeiroDoTrecho(Pedido.FTrecho);
    // Runs from 0 at the first level to 1 at the last; a stretch of a single level takes 0 instead
    // of dividing by zero. Level 21 lies halfway through 2 to 40, so its aim is the square root of
    // 3 * 15, about 6.7, not 9.
    const double Fraccao =
        Pedido.FRegras.FUltimo > Primeiro
            ? static_cast<double>(ALugar - Primeiro) / (Pedido.FRegras.FUltimo - Primeiro)
            : 0.0;
    // Evenly spread on a logarithmic scale: effort grows by a factor, not by a step.
    Pedido.FEsforcoAlvo = std::exp(std::log(Pedido.FRegras.FEsforcoInicial) +
                                   Fraccao * (std::log(Pedido.FRegras.FEsforcoFinal) -
                                              std::log(Pedido.FRegras.FEsforcoInicial)));
    return Pedido;
}

// Crates count squared, by the stretch's maximum: level 2 weighs about 5, the last level 1 + 160 +
// 256 = 417.
double TPlanoColeccao::Peso(int ALugar) {
    const TPedidoLugar P = Pedido(ALugar);
    return 1.0 + P.FEsforcoAlvo / 500.0 + P.FRegras.FCaixotesMaximo * P.FRegras.FCaixotesMaximo;
}

std::string TPlanoColeccao::DescricaoTrecho(int APrimeiro, const TTrecho& ATrecho) {
    char Linha[240];
    // N is the length so far, so each later part overwrites the closing null; the whole line must
    // fit in Linha.
    int N = std::snprintf(Linha, sizeof Linha,
                          "%d-%d: %d-%d caixotes, esforco %g a %g, nunca menos de %g", APrimeiro,
                          ATrecho.FUltimo, ATrecho.FCaixotesMinimo, ATrecho.FCaixotesMaximo,
                          ATrecho.FEsforcoInicial, ATrecho.FEsforcoFinal, ATrecho.FEsforcoMinimo);
    // Stretches that keep the run's settings are described as they always were.
    if (ATrecho.FOrcamento > 0 || ATrecho.FInicios > 0 || ATrecho.FTabuleirosMaximos > 0)
        N += std::snprintf(Linha + N, sizeof Linha - static_cast<std::size_t>(N),
                           ", orcamento %llu, inicios %d, tabuleiros %d",
                           static_cast<unsigned long long>(ATrecho.FOrcamento), ATrecho.FInicios,
                           ATrecho.FTabuleirosMaximos);
    if (ATrecho.FNosPuxadas > 0)
        N += std::snprintf(Linha + N, sizeof Linha - static_cast<std::size_t>(N),
                           ", puxadas %d em camadas de %d", ATrecho.FNosPuxadas,
                           ATrecho.FLarguraPuxadas);
    if (ATrecho.FChaoPorCaixote > 0)
        N += std::snprintf(Linha + N, sizeof Linha - static_cast<std::size_t>(N),
                           ", chao por caixote %g", ATrecho.FChaoPorCaixote);
    if (ATrecho.FUmArmazem)
        N += std::snprintf(Linha + N, sizeof Linha - static_cast<std::size_t>(N), ", um armazem");
    return std::string(Linha) + "\n";
}

std::string TPlanoColeccao::Descricao() {
    std::string Texto;
    for (int T = 0; T < static_cast<int>(Trechos().size()); ++T)
        Texto += DescricaoTrecho(PrimeiroDoTrecho(T), Trechos()[static_cast<std::size_t>(T)]);
    return Texto;
}
