#pragma once

// Which levels the player has solved and the chosen replay delay, kept across runs in the
// per-user native settings: on Windows the registry key
// HKEY_CURRENT_USER\Software\Quelvarino\Kaxo\1.0, elsewhere the settings file of
// organisation "Quelvarino", application "Kaxo", group "1.0". Values "Niveis" (a text of
// one "0" or "1" per level) and "Demora" (a 32-bit integer, milliseconds).
// Failures of the store are silent: missing data gives the defaults, a failed save
// leaves the state in memory.
//
// Two copies of the game may run at once, each with its own progress in memory. A save
// never writes that out whole: it takes what the settings hold at that moment and applies
// to it what this copy did since its last save, under a lock file beside them (other
// values of the group, written by anyone, are left as they are):
//   - the levels it marked solved are marked, whatever the others had in memory;
//   - a clearing by "Novo" clears whatever is stored when it is saved, other copies'
//     solves saved before it included: the player asked to start over. A copy that loaded
//     those solves before the clearing still shows them, but never writes them back: it
//     only ever writes the levels it marked itself, and those marked after the clearing
//     (in the order of the saves) stay;
//   - the delay is written when this copy chose one, and otherwise left as stored.
// The state in memory is this copy's own view, read at start and changed by its own
// actions; what the other copies save shows at this copy's next start.

#include <QString>
#include <cstdint>
#include <vector>

class TProgresso {
public:
    static constexpr std::int32_t DemoraPadrao = 50;

    explicit TProgresso(std::int32_t AQuantidade);

    // Also forgets the changes not yet saved.
    void Carregar();
    // Changes that could not be saved are kept for the next save.
    void Gravar();
    void Limpar();

    bool Resolvido(std::int32_t ANumero) const;
    void Marcar(std::int32_t ANumero);
    std::int32_t PrimeiroNaoResolvido() const;
    std::int32_t ProximoNaoResolvido(std::int32_t ADepoisDe) const;

    std::int32_t Demora() const { return FDemora; }
    void DefinirDemora(std::int32_t ADemora);

private:
    bool Dentro(std::int32_t ANumero) const { return ANumero >= 1 && ANumero <= FQuantidade; }
    QString Zeros() const { return QString(FQuantidade, u'0'); }

    std::int32_t FQuantidade;
    QString FEstados;
    std::int32_t FDemora = DemoraPadrao;
    // This copy's changes since its last save: a clearing by Limpar, the levels marked
    // after it, and whether a delay was chosen.
    bool FLimpo = false;
    std::vector<std::int32_t> FMarcados;
    bool FDemoraEscolhida = false;
};
