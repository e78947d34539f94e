#pragma once

// The player's best results per level, the fewest pushes and the shortest time in whole
// seconds, kept across runs in recordes.txt under Quelvarino/Kaxo in the per-user
// application-data folder: one line "level;pushes;seconds" per level with a record, each
// ended by CR LF. 0 means no record. File failures are silent and leave the records in
// memory.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

enum TNovoRecorde : std::uint8_t { nrEmpurroes, nrTempo };

// The records that a solve has beaten: a set of TNovoRecorde held as a two-bit mask.
class TNovosRecordes {
public:
    constexpr TNovosRecordes() = default;

    constexpr bool Contem(TNovoRecorde ARecorde) const { return FMascara & Bit(ARecorde); }
    constexpr bool Vazio() const { return FMascara == 0; }
    constexpr void Incluir(TNovoRecorde ARecorde) { FMascara |= Bit(ARecorde); }
    constexpr std::uint8_t Mascara() const { return FMascara; }

    friend constexpr bool operator==(TNovosRecordes, TNovosRecordes) = default;

private:
    static constexpr std::uint8_t Bit(TNovoRecorde ARecorde) {
        return static_cast<std::uint8_t>(1u << ARecorde);
    }

    std::uint8_t FMascara = 0;
};

class TRecordes {
public:
    explicit TRecordes(std::int32_t AQuantidade);

    // Replaces the records in memory by those in the file; no file gives none.
    void Carregar();
    // Rewrites the file from memory. The new file replaces the old one in a single step,
    // so a save cut short leaves the old file whole.
    void Gravar() const;
    void Limpar();

    // Judges a solve against the stored bests, keeps what it beats, saves, and returns the
    // bests beaten. A first solve of a level beats nothing.
    TNovosRecordes Registar(std::int32_t ANumero, std::int32_t AEmpurroes, std::int32_t ASegundos);

    std::int32_t MinEmpurroes(std::int32_t ANumero) const;
    std::int32_t MelhorTempo(std::int32_t ANumero) const;

    // The file's contents apart from the file: what Carregar takes in and Gravar writes.
    void CarregarDeTexto(QByteArrayView ATexto);
    QByteArray Texto() const;

private:
    static QString CaminhoFicheiro();
    bool Dentro(std::int32_t ANumero) const { return ANumero >= 1 && ANumero <= FQuantidade; }
    void LerLinha(QStringView ALinha);

    std::int32_t FQuantidade;
    std::vector<std::int32_t> FEmpurroes; // indexed by level number; element 0 stays 0
    std::vector<std::int32_t> FTempo;
};
