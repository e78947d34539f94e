/*
 * Keeps lists of macros in reusable slots, linked from most to least recently used, and drops
 * lists from the old end when room is short. A place is a slot's index plus one, so 0 can mean
 * none. The caller remembers the place Guardar returns and hands it to Procurar, which compares
 * positions because the slot may have been reused since. FBytes and the budget are raised and
 * lowered by the same amounts.
 */
#include "TMacrosGuardadas.h"

#include <algorithm>

namespace {
// Marks an emptied slot, so that a remembered place fails the check in Procurar; no real position
// may have this number.
constexpr std::uint32_t Nenhuma = 0xFFFFFFFF;
} // namespace

TMacrosGuardadas::TMacrosGuardadas(TOrcamentoMemoria& AOrcamento, std::size_t AMaxBytes)
    : FOrcamento(AOrcamento), FMaxBytes(AMaxBytes) {}

TMacrosGuardadas::~TMacrosGuardadas() {
    FOrcamento.Libertar(FBytes);
}

const TMacroGuardada* TMacrosGuardadas::Procurar(std::uint32_t APosicao, std::uint32_t ALugar,
                                                 std::uint32_t& ARestantes) {
    if (ALugar == 0 || ALugar > FListas.size() || FListas[ALugar - 1].Posicao != APosicao)
        return nullptr;
    TLista& Lista = FListas[ALugar - 1];
    PorAFrente(ALugar);
    // With 12 macros and 3 taken, 9 remain and the pointer is at the fourth; it holds only until
    // the list is let go.
    ARestantes = static_cast<std::uint32_t>(Lista.Macros.size()) - Lista.Tomadas;
    return Lista.Macros.data() + Lista.Tomadas;
}

std::uint32_t TMacrosGuardadas::Guardar(std::uint32_t APosicao, const TMacroGuardada* AMacros,
                                        std::uint32_t ANum) {
    // The list's own block, and its entry here, counted twice for the growth of
    // the table of entries and the allocator's own words.
    const std::size_t Precisa = ANum * sizeof(TMacroGuardada) + 2 * sizeof(TLista) + 16;
    while (FMaisAntiga != 0 && FBytes + Precisa > FMaxBytes)
        Largar(FMaisAntiga);
    // The budget may refuse even below FMaxBytes, so each refusal gives up the oldest list before
    // asking again.
    while (!FOrcamento.Reservar(Precisa)) {
        if (FMaisAntiga == 0)
            return 0;
        Largar(FMaisAntiga);
    }
    std::uint32_t Lugar = 0;
    if (!FLivres.empty()) {
        Lugar = FLivres.back();
        FLivres.pop_back();
    } else {
        FListas.emplace_back();
        Lugar = static_cast<std::uint32_t>(FListas.size());
    }
    TLista& Lista = FListas[Lugar - 1];
    Lista.Posicao = APosicao;
    Lista.Tomadas = 0;
    Lista.Macros.assign(AMacros, AMacros + ANum);
    // Zero links make the Desligar inside PorAFrente leave the chain alone for this new entry.
    Lista.Anterior = Lista.Seguinte = 0;
    Lista.Bytes = Precisa;
    FBytes += Precisa;
    PorAFrente(Lugar);
    return Lugar;
}

std::size_t TMacrosGuardadas::Encolher(std::size_t AMaxBytes) {
    const std::size_t Antes = FBytes;
    FMaxBytes = std::min(FMaxBytes, AMaxBytes);
    while (FMaisAntiga != 0 && FBytes > FMaxBytes)
        Largar(FMaisAntiga);
    return Antes - FBytes;
}

// An entry with no neighbours is either alone in the chain or not in it; comparing with both ends
// tells which.
void TMacrosGuardadas::Desligar(std::uint32_t ALugar) {
    TLista& Lista = FListas[ALugar - 1];
    if (Lista.Anterior != 0)
        FListas[Lista.Anterior - 1].Seguinte = Lista.Seguinte;
    else if (FMaisRecente == ALugar)
        FMaisRecente = Lista.Seguinte;
    if (Lista.Seguinte != 0)
        FListas[Lista.Seguinte - 1].Anterior = Lista.Anterior;
    else if (FMaisAntiga == ALugar)
        FMaisAntiga = Lista.Anterior;
    Lista.Anterior = Lista.Seguinte = 0;
}

void TMacrosGuardadas::PorAFrente(std::uint32_t ALugar) {
    if (FMaisRecente == ALugar)
        return;
    Desligar(ALugar);
    TLista& Lista = FListas[ALugar - 1];
    Lista.Seguinte = FMaisRecente;
    if (FMaisRecente != 0)
        FListas[FMaisRecente - 1].Anterior = ALugar;
    FMaisRecente = ALugar;
    if (FMaisAntiga == 0)
        FMaisAntiga = ALugar;
}

void TMacrosGuardadas::Largar(std::uint32_t ALugar) {
    Desligar(ALugar);
    TLista& Lista = FListas[ALugar - 1];
    FBytes -= Lista.Bytes;
    FOrcamento.Libertar(Lista.Bytes);
    Lista.Posicao = Nenhuma;
    // The swap frees the block itself; clear would keep the capacity while its bytes count as
    // given back.
    std::vector<TMacroGuardada>().swap(Lista.Macros);
    FLivres.push_back(ALugar);
}
