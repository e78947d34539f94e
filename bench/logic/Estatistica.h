// Order statistics of a list of measurements, by nearest rank: the value below which the
// given share of the measurements lie.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

inline double Percentil(std::vector<double> AValores, double AParte) {
    if (AValores.empty())
        return 0.0;
    std::sort(AValores.begin(), AValores.end());
    const auto Posto = static_cast<std::size_t>(std::ceil(AParte * double(AValores.size())));
    return AValores[std::clamp<std::size_t>(Posto, 1, AValores.size()) - 1];
}

// One line: how many, then median, 95th and 99th percentile, worst and mean, in AUnidade.
inline void Resumir(const char* ANome, const std::vector<double>& AValores, const char* AUnidade) {
    double Soma = 0;
    for (const double Valor : AValores)
        Soma += Valor;
    std::printf("%-32s %8zu  mediana %9.3f  p95 %9.3f  p99 %9.3f  pior %10.3f  media %9.3f %s\n",
                ANome, AValores.size(), Percentil(AValores, 0.5), Percentil(AValores, 0.95),
                Percentil(AValores, 0.99), Percentil(AValores, 1.0),
                AValores.empty() ? 0.0 : Soma / double(AValores.size()), AUnidade);
}
