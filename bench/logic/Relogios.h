// Clocks for measuring on a shared machine: besides the wall clock, the processor time that
// this thread, or the whole process with its other threads, has used, which other programs'
// load does not inflate.
#pragma once

#include <ctime>

inline double SegundosDe(clockid_t ARelogio) {
    timespec Agora{};
    clock_gettime(ARelogio, &Agora);
    return double(Agora.tv_sec) + double(Agora.tv_nsec) / 1e9;
}

inline double SegundosParede() {
    return SegundosDe(CLOCK_MONOTONIC);
}
inline double SegundosDoFio() {
    return SegundosDe(CLOCK_THREAD_CPUTIME_ID);
}
inline double SegundosDoProcesso() {
    return SegundosDe(CLOCK_PROCESS_CPUTIME_ID);
}
