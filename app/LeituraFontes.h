#pragma once

// Reading the system's font configuration (some fifty XML files, then the font caches) is a
// large part of the game's start, and none of it needs the display: so it runs on a thread of
// its own while the application connects to the display, and the window waits for it only
// where it first needs a font. Where the fonts are not found through fontconfig, it does
// nothing.

#include <thread>

class TLeituraFontes {
public:
    TLeituraFontes();
    ~TLeituraFontes() { Esperar(); }
    TLeituraFontes(const TLeituraFontes&) = delete;
    TLeituraFontes& operator=(const TLeituraFontes&) = delete;

    // Returns once the configuration has been read.
    void Esperar();

private:
    std::thread FFio;
};
