#pragma once

// The fonts are the longest part of the game's start, and none of it needs the display: first
// fontconfig reads the system's configuration (some fifty XML files, then the font caches),
// then Qt lists every installed font from it and the face that stands in for "Segoe UI" is
// found. So it all runs on a thread of its own, from the first line of the program on, while
// the application connects to the display and draws its icon; the window waits for it only
// where it first needs a font. Without fontconfig the first step is left out.

#include <QString>
#include <future>
#include <thread>

class TLeituraFontes {
public:
    TLeituraFontes();
    ~TLeituraFontes();
    TLeituraFontes(const TLeituraFontes&) = delete;
    TLeituraFontes& operator=(const TLeituraFontes&) = delete;

    // The application exists: the thread may go on from fontconfig to Qt's list of fonts.
    // Until then it waits, and it stops there if this never comes.
    void AplicacaoCriada();

    // Waits for the thread to finish, and gives the face found (see SubstitutoSegoeUi).
    QString SubstitutoSegoeUi();

private:
    void Esperar();

    std::promise<bool> FContinuar;
    bool FContinuarDado = false;
    QString FSubstituto;
    std::thread FFio;
};
