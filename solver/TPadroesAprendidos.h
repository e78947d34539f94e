// Deadlock patterns learned from the small corral searches (TImpasseCurral). A
// small search puts a set S of crates alone on the board and pushes only them; when
// it runs out of positions, with the keeper starting in region R of the board that
// holds only S's crates, without ever putting all of S on targets, then S with the
// keeper in R is lost, whatever else the board holds.
//
// Why a match is lost: take any position whose crates include S, with its keeper
// on a square of R. Leave out every crate but S's: each push of a solution of that
// position that moves a crate of S stays possible (the keeper walks as far or
// further, no square is fuller) and its keeper regions on the S-only board are
// those the small search followed from R, so the small search would have met the
// end of that solution, S on targets. It met none: the position has no solution,
// and pruning it keeps every solution, so a search that runs out stays a proof.
// The small search itself prunes only what is lost on the S-only board (dead
// squares, frozen crates), which is lost on any fuller board too.
//
// R is a whole region of the S-only board, so a keeper square is in it exactly
// when the keeper's S-only region is R; every square of the keeper's own region
// (fuller board, smaller region) will do.
#pragma once

#include "TTabuleiroSolver.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

class TPadroesAprendidos {
public:
    explicit TPadroesAprendidos(const TTabuleiroSolver& ATabuleiro);

    // Bytes the patterns may take; none are kept until this is set.
    void LimitarMemoria(std::size_t ABytes) { FMaxBytes = ABytes; }

    // S: ACaixotes; R: the squares with AVisita[Casa] == AMarca. False when it was
    // known already or does not fit.
    bool Aprender(const std::vector<TCasa>& ACaixotes, const std::vector<std::uint32_t>& AVisita,
                  std::uint32_t AMarca);

    // A pattern another search of the same level learned (TPadroesPartilhados): S
    // sorted, R as a bit set. False when it was known already or does not fit.
    bool Importar(std::span<const std::uint16_t> ACaixotes, std::span<const std::uint64_t> ARegiao);

    // A position just after a crate went to AMovido, its crates in AOcupada and the
    // keeper on AJogador. Only the patterns that hold AMovido are looked at: the
    // parent, whose crates differ by that crate alone, matched none of the others
    // (or matched before they were learned), since a pattern without the moved crate
    // sees the same S-only board in both, and the keeper, walking and pushing on the
    // fuller board, stayed in the same region of it. That is what keeps this cheap.
    // A pattern taken in from another search after the parent was made may match
    // the parent and so its child without the moved crate: that child goes
    // unpruned, which costs a prune, never a solution.
    bool Perdida(const std::vector<std::uint8_t>& AOcupada, TCasa AJogador, TCasa AMovido) const {
        return Acerto(AOcupada, AJogador, AMovido) != TOrigem::orNenhum;
    }
    // The same, saying whether the pattern that matched was this search's own.
    enum class TOrigem : std::uint8_t { orNenhum, orProprio, orImportado };
    TOrigem Acerto(const std::vector<std::uint8_t>& AOcupada, TCasa AJogador, TCasa AMovido) const;

    // Every pattern, for a position not reached by one push (a start, a test).
    bool PerdidaToda(const std::vector<std::uint8_t>& AOcupada, TCasa AJogador) const;

    std::size_t Quantos() const { return FPadroes.size(); }
    // Pattern ANumero's crates, sorted, and its region's bit set.
    std::span<const std::uint16_t> Caixotes(std::size_t ANumero) const {
        return {FCaixotes.data() + FPadroes[ANumero].Caixotes, FPadroes[ANumero].NumCaixotes};
    }
    std::span<const std::uint64_t> Regiao(std::size_t ANumero) const {
        return {FRegioes.data() + FPadroes[ANumero].Regiao, FPalavras};
    }
    std::size_t Bytes() const { return FBytes; }

private:
    struct TPadrao {
        std::uint32_t Caixotes; // first of its squares in FCaixotes
        std::uint32_t Regiao;   // first of its words in FRegioes
        std::uint16_t NumCaixotes;
        bool Importado;
    };
    // With FChave made: counts the pattern's bytes and keeps its key, when it fits
    // and is new.
    bool Caber(std::size_t ANumCaixotes);
    // The pattern of FChave's crates, its region left empty: its first word.
    std::size_t Acrescentar(std::size_t ANumCaixotes, bool AImportado);
    bool Casa(const TPadrao& APadrao, const std::vector<std::uint8_t>& AOcupada,
              TCasa AJogador) const;

    std::size_t FPalavras; // 64-bit words of a region's bit set
    std::vector<TPadrao> FPadroes;
    std::vector<std::uint16_t> FCaixotes;
    std::vector<std::uint64_t> FRegioes;
    std::vector<std::vector<std::uint32_t>> FPorCasa; // patterns holding each square
    std::unordered_set<std::u16string> FConhecidos;   // S sorted, then R's lowest square
    std::u16string FChave;
    std::size_t FBytes = 0; // by a generous count: every store may have doubled
    std::size_t FMaxBytes = 0;
};
