#include "LeituraFontes.h"

#ifdef KAXO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

TLeituraFontes::TLeituraFontes() {
#ifdef KAXO_FONTCONFIG
    // Qt asks fontconfig for the same configuration when it first lists the fonts, and gets
    // this one: fontconfig keeps one current configuration per process.
    FFio = std::thread([] { FcInit(); });
#endif
}

void TLeituraFontes::Esperar() {
    if (FFio.joinable())
        FFio.join();
}
