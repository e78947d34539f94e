#include "LeituraFontes.h"

#include "AvisoPrimeiraImagem.h"
#include "EstiloCeu.h"

#ifdef KAXO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

TLeituraFontes::TLeituraFontes() {
    FFio = std::thread([this, Continuar = FContinuar.get_future()]() mutable {
#ifdef KAXO_FONTCONFIG
        // Qt asks fontconfig for the same configuration when it lists the fonts, and gets
        // this one: fontconfig keeps one current configuration per process.
        FcInit();
        MarcarFaseArranque("fio-fontconfig");
#endif
        // Qt's font database guards itself with a lock of its own, and Qt documents it as
        // usable from any thread: the window's thread, asking for a font meanwhile, would
        // wait for the list, not find it half made.
        if (Continuar.get()) {
            FSubstituto = ::SubstitutoSegoeUi();
            MarcarFaseArranque("fio-lista-de-letras");
        }
    });
}

TLeituraFontes::~TLeituraFontes() {
    Esperar();
}

void TLeituraFontes::AplicacaoCriada() {
    if (!FContinuarDado) {
        FContinuarDado = true;
        FContinuar.set_value(true);
    }
}

QString TLeituraFontes::SubstitutoSegoeUi() {
    Esperar();
    return FSubstituto;
}

void TLeituraFontes::Esperar() {
    if (!FContinuarDado) {
        FContinuarDado = true;
        FContinuar.set_value(false);
    }
    if (FFio.joinable())
        FFio.join();
}
