#include "AvisoPrimeiraImagem.h"

#include "DepoisDaPrimeiraImagem.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <ctime>

namespace {

long long Nanossegundos(clockid_t ARelogio) {
    timespec Agora{};
    clock_gettime(ARelogio, &Agora);
    return static_cast<long long>(Agora.tv_sec) * 1000000000LL + Agora.tv_nsec;
}

void Avisar() {
    // A round trip to the display: every request sent before, the picture among them, has
    // been carried out when it returns.
    QGuiApplication::sync();
    std::printf("primeira-imagem %lld %lld\n", Nanossegundos(CLOCK_MONOTONIC),
                Nanossegundos(CLOCK_PROCESS_CPUTIME_ID));
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

} // namespace

bool MedirArranquePedido() {
    return qEnvironmentVariableIsSet(VariavelMedirArranque);
}

void AvisarPrimeiraImagem(QWidget* AAlvo) {
    DepoisDaPrimeiraImagem(AAlvo, Avisar);
}
