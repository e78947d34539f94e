#pragma once

// A property that a fuzzed reader must keep: when it does not hold, the input is a
// finding, so the run stops there and libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

#define EXIGIR(Condicao)                                                                           \
    do {                                                                                           \
        if (!(Condicao)) {                                                                         \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #Condicao);   \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
