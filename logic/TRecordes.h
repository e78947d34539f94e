#pragma once

// The player's best results per level, the fewest pushes and the shortest time in whole
// seconds, kept across runs in recordes.txt under Quelvarino/Kaxo in the per-user
// application-data folder: one line "level;pushes;seconds" per level with a record, each
// ended by CR LF. 0 means no record. File failures are silent and leave the records in
// memory.
//
// Two copies of the game may run at once, each with its own records in memory. A save
// never writes those out whole: it takes the file as it is at that moment and applies to
// it what this copy did since its last save (the solves it registered, and a clearing by
// "Novo" before them), under a lock file beside it. So no copy undoes what another saved:
//   - a solve saved by one copy stays, whatever the others had in memory;
//   - a record stays the best of all the solves saved, each judged against the file as it
//     is when it is saved;
//   - "Novo" clears whatever the file holds when it is saved, other copies' solves saved
//     before it included: the player asked to start over. A copy that loaded those records
//     before the clearing still shows them, but never writes them back: it only ever
//     writes its own solves, and those made after the clearing (in the order of the
//     saves) stay.
// The records in memory are this copy's own view, read at start and changed by its own
// solves; what the other copies save shows at this copy's next start.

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

    // A complete records file of this game is under 100 KB; anything larger is no
    // records file of it, and gives no records.
    static constexpr qint64 MaxBytesFicheiro = 4 << 20;

    // Replaces the records in memory by those in the file; no file gives none, and so does
    // anything at its path that is not a regular file of at most MaxBytesFicheiro bytes.
    // Forgets the changes not yet saved.
    void Carregar();
    // Applies this copy's changes since its last save to the file as it is now (see
    // above). The new file replaces the old one in a single step, so a save cut short
    // leaves the old file whole; where the folder takes no new file but the file itself is
    // writable, it is written in place. What is at the path is replaced only when it is a
    // regular file. Changes that could not be saved are kept for the next save.
    void Gravar();
    // Clears the records in memory; the next save clears the file before it adds this
    // copy's later solves.
    void Limpar();

    // Judges a solve against the bests in memory (what this copy shows), keeps what it
    // beats, saves, and returns the bests beaten. A first solve of a level beats nothing.
    TNovosRecordes Registar(std::int32_t ANumero, std::int32_t AEmpurroes, std::int32_t ASegundos);

    std::int32_t MinEmpurroes(std::int32_t ANumero) const;
    std::int32_t MelhorTempo(std::int32_t ANumero) const;

    // The file's contents apart from the file: what Carregar takes in and Gravar writes.
    void CarregarDeTexto(QByteArrayView ATexto);
    QByteArray Texto() const;

private:
    struct TResolucao {
        std::int32_t Numero, Empurroes, Segundos;
    };

    static QString CaminhoFicheiro();
    static bool Escrever(const QString& ACaminho, const QByteArray& AConteudo);
    bool Dentro(std::int32_t ANumero) const { return ANumero >= 1 && ANumero <= FQuantidade; }
    void LerLinha(QByteArrayView ALinha);
    void Zerar();
    TNovosRecordes Julgar(const TResolucao& AResolucao);

    std::int32_t FQuantidade;
    std::vector<std::int32_t> FEmpurroes; // indexed by level number; element 0 stays 0
    std::vector<std::int32_t> FTempo;
    // This copy's changes since its last save: a clearing by Limpar, and the solves
    // registered after it, in order.
    bool FLimpo = false;
    std::vector<TResolucao> FPorGravar;
};
