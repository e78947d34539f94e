// The median of a list of measurements: the middle one, or the mean of the two in
// the middle; 0 for an empty list.
#pragma once

#include <algorithm>
#include <vector>

inline double Mediana(std::vector<double> AValores) {
    if (AValores.empty())
        return 0.0;
    std::sort(AValores.begin(), AValores.end());
    const std::size_t Meio = AValores.size() / 2;
    return AValores.size() % 2 ? AValores[Meio] : (AValores[Meio - 1] + AValores[Meio]) / 2;
}
