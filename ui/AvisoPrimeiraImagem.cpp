#include "AvisoPrimeiraImagem.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {

long long Nanossegundos(clockid_t ARelogio) {
    timespec Agora{};
    clock_gettime(ARelogio, &Agora);
    return static_cast<long long>(Agora.tv_sec) * 1000000000LL + Agora.tv_nsec;
}

class TVigiaPrimeiraImagem : public QObject {
public:
    explicit TVigiaPrimeiraImagem(QWidget* AAlvo) : QObject(AAlvo) {}

protected:
    bool eventFilter(QObject* AObjecto, QEvent* AEvento) override {
        if (AEvento->type() == QEvent::Paint && !FVisto) {
            FVisto = true;
            // The filter runs before the widget paints, and the picture goes to the display
            // only when the whole window has painted: so the report waits for the event loop.
            QTimer::singleShot(0, this, [] { Avisar(); });
        }
        return QObject::eventFilter(AObjecto, AEvento);
    }

private:
    static void Avisar() {
        // A round trip to the display: every request sent before, the picture among them, has
        // been carried out when it returns.
        QGuiApplication::sync();
        std::printf("primeira-imagem %lld %lld\n", Nanossegundos(CLOCK_MONOTONIC),
                    Nanossegundos(CLOCK_PROCESS_CPUTIME_ID));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    bool FVisto = false;
};

} // namespace

bool MedirArranquePedido() {
    return qEnvironmentVariableIsSet(VariavelMedirArranque);
}

void AvisarPrimeiraImagem(QWidget* AAlvo) {
    AAlvo->installEventFilter(new TVigiaPrimeiraImagem(AAlvo));
}
