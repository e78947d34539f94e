/*
 * Derives the default memory bound from the system's page count and page size: 16 GiB gives 4 GiB,
 * 2 GiB gives the 1 GiB floor.
 */
#include "TOpcoesSolver.h"

#include <algorithm>

#if defined(__unix__)
#include <unistd.h>
#endif

std::size_t MemoriaFisica() {
#if defined(__unix__) && defined(_SC_PHYS_PAGES)
    const long Paginas = sysconf(_SC_PHYS_PAGES);
    const long Pagina = sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 on failure, which would turn huge as unsigned.
    if (Paginas > 0 && Pagina > 0)
        return static_cast<std::size_t>(Paginas) * static_cast<std::size_t>(Pagina);
#endif
    return 0;
}

std::size_t MemoriaPorOmissao() {
    return std::max(MemoriaFisica() / 4, std::size_t{1} << 30);
}
