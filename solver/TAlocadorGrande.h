// Allocator for the search's big tables. They are read at random all over, so
// with small pages nearly every look-up also misses the address cache; blocks of
// a few megabytes and more are aligned to 2 MiB and offered to the system for
// huge pages (a hint: where it is not taken, they are ordinary pages).
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include <stdlib.h>
#if defined(__linux__)
#include <sys/mman.h>
#endif

template <class T> class TAlocadorGrande {
public:
    using value_type = T;

    TAlocadorGrande() = default;
    template <class U> TAlocadorGrande(const TAlocadorGrande<U>&) noexcept {}

    T* allocate(std::size_t AN) {
        const std::size_t Bytes = AN * sizeof(T);
        if (Bytes < Limiar)
            return std::allocator<T>().allocate(AN);
        void* Bloco = nullptr;
        if (posix_memalign(&Bloco, Pagina, Bytes) != 0)
            throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        madvise(Bloco, Bytes, MADV_HUGEPAGE);
#endif
        return static_cast<T*>(Bloco);
    }

    void deallocate(T* APonteiro, std::size_t AN) noexcept {
        if (AN * sizeof(T) < Limiar)
            std::allocator<T>().deallocate(APonteiro, AN);
        else
            std::free(APonteiro);
    }

    template <class U> bool operator==(const TAlocadorGrande<U>&) const noexcept {
        return true;
    }

private:
    static constexpr std::size_t Pagina = std::size_t{2} << 20;
    static constexpr std::size_t Limiar = std::size_t{4} << 20;
};

template <class T> using TVectorGrande = std::vector<T, TAlocadorGrande<T>>;
