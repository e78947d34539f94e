#include "AvisoPrimeiraImagem.h"

#include "DepoisDaPrimeiraImagem.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <ctime>

namespace {

// Filled by any thread, read once by the window's thread at the end: a slot is claimed
// before it is written, and its name, stored last, says that it has been.
struct TFase {
    long long Quando = 0;
    std::atomic<const char*> Nome{nullptr};
};
std::array<TFase, 32> Fases;
std::atomic<int> FasesReservadas{0};

long long Nanossegundos(clockid_t ARelogio) {
    timespec Agora{};
    clock_gettime(ARelogio, &Agora);
    return static_cast<long long>(Agora.tv_sec) * 1000000000LL + Agora.tv_nsec;
}

void Avisar() {
    MarcarFaseArranque("pintada");
    // A round trip to the display: every request sent before, the picture among them, has
    // been carried out when it returns.
    QGuiApplication::sync();
    const long long Agora = Nanossegundos(CLOCK_MONOTONIC);
    const long long Processador = Nanossegundos(CLOCK_PROCESS_CPUTIME_ID);
    const int Reservadas = std::min<int>(FasesReservadas.load(), int(Fases.size()));
    for (int I = 0; I < Reservadas; ++I) {
        const TFase& Fase = Fases[std::size_t(I)];
        if (const char* Nome = Fase.Nome.load(std::memory_order_acquire))
            std::printf("fase %s %lld\n", Nome, Fase.Quando);
    }
    std::printf("primeira-imagem %lld %lld\n", Agora, Processador);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

} // namespace

bool MedirArranquePedido() {
    return qEnvironmentVariableIsSet(VariavelMedirArranque);
}

void MarcarFaseArranque(const char* ANome) {
    static const bool Pedido = MedirArranquePedido();
    if (!Pedido)
        return;
    const int I = FasesReservadas.fetch_add(1);
    if (I >= int(Fases.size()))
        return;
    Fases[std::size_t(I)].Quando = Nanossegundos(CLOCK_MONOTONIC);
    Fases[std::size_t(I)].Nome.store(ANome, std::memory_order_release);
}

void AvisarPrimeiraImagem(QWidget* AAlvo) {
    DepoisDaPrimeiraImagem(AAlvo, Avisar);
}
