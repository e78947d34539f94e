#pragma once

// Which levels the player has solved and the chosen replay delay, kept across runs in the
// per-user native settings: on Windows the registry key
// HKEY_CURRENT_USER\Software\Quelvarino\Kaxo\1.0, elsewhere the settings file of
// organisation "Quelvarino", application "Kaxo", group "1.0". Values "Niveis" (a text of
// one "0" or "1" per level) and "Demora" (a 32-bit integer, milliseconds).
// Failures of the store are silent: missing data gives the defaults, a failed save
// leaves the state in memory.

#include <QString>
#include <cstdint>

class TProgresso {
public:
    static constexpr std::int32_t DemoraPadrao = 50;

    explicit TProgresso(std::int32_t AQuantidade);

    void Carregar();
    void Gravar() const;
    void Limpar();

    bool Resolvido(std::int32_t ANumero) const;
    void Marcar(std::int32_t ANumero);
    std::int32_t PrimeiroNaoResolvido() const;
    std::int32_t ProximoNaoResolvido(std::int32_t ADepoisDe) const;

    std::int32_t Demora() const { return FDemora; }
    void DefinirDemora(std::int32_t ADemora) { FDemora = ADemora; }

private:
    bool Dentro(std::int32_t ANumero) const { return ANumero >= 1 && ANumero <= FQuantidade; }

    std::int32_t FQuantidade;
    QString FEstados;
    std::int32_t FDemora = DemoraPadrao;
};
