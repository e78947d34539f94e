// Corral deadlocks for corrals that are not PI-corrals. The crates around a
// corral (its barrier) and the crates beside them, which often hold the barrier
// in place, are put alone on the board, every other crate taken away, and a small
// search pushes only them. Taking crates away never takes a solution away: the
// pushes a solution of the whole position gives these crates stay possible, since
// the keeper walks as far or further and no square is fuller. So when that small
// search runs out of positions without putting every crate on a target, the whole
// position is lost.
//
// The small search gives up, without a verdict, as soon as the keeper gets into
// the corral (the corral is open and the question changes), when every crate is
// on a target, or when its own budget is spent. Verdicts are remembered by the
// crates' squares and the keeper's region, since the same corral comes back in
// many positions that differ elsewhere. When asked, each lost verdict is kept as a
// pattern as well (TPadroesAprendidos), which any position with those crates and
// the keeper in that region matches, however the rest of the board stands.
#pragma once

#include "TCongelamento.h"
#include "TConjuntoPosicoes.h"
#include "TLimitesBusca.h"
#include "TPadroesAprendidos.h"
#include "TPadroesPartilhados.h"
#include "TTabuleiroSolver.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class TImpasseCurral {
public:
    // AOrcamento: positions a search may visit before it gives up. ALimites, when
    // given, is looked at before every position of a small search: on a large open
    // board each costs a flood of the whole board. A search they cut short gives
    // no verdict, and none is remembered.
    explicit TImpasseCurral(const TTabuleiroSolver& ATabuleiro, std::size_t AOrcamento = Orcamento,
                            TLimitesBusca* ALimites = nullptr);

    // ABarreira: the barrier crates; AOcupada marks every crate of the position;
    // AArea[Casa] == AMarcaArea marks the corral's free squares; AJogador: any
    // square of the keeper's region.
    bool Perdido(const std::vector<TCasa>& ABarreira, const std::vector<std::uint8_t>& AOcupada,
                 TCasa AJogador, const std::vector<std::uint32_t>& AArea, std::uint32_t AMarcaArea);

    // Every question answered the long way, with a flood for every region: the
    // checks compare the short ways with it.
    void SoInundacoes() { FSoInundacoes = true; }

    // What the small corral searches and their verdicts take of a memory bound: a
    // sixteenth of it, at most 16 MiB.
    static std::size_t Parte(std::size_t AMaxBytes) {
        return std::min<std::size_t>(std::size_t{16} << 20, AMaxBytes / 16);
    }
    // What the learned patterns take of the verdicts' bytes.
    static std::size_t PartePadroes(std::size_t ABytes) { return ABytes / 4; }

    // Bytes the remembered verdicts may take; none are kept until this is set.
    void LimitarMemoria(std::size_t ABytes) { FMaxBytes = ABytes; }

    // Every lost verdict from now on is learned as a pattern too, in a quarter of
    // the verdicts' bytes (so call it after LimitarMemoria). With AEncolher, the
    // crates are first left out one at a time, each time the small search proving
    // the rest lost again: a smaller pattern matches more positions.
    void AprenderPadroes(bool AEncolher);
    bool AprendePadroes() const { return FPadroes != nullptr; }

    // With AprenderPadroes: every pattern learned from now on is published in ALog
    // as search AFonte's, and the other searches' are taken in by ImportarPadroes,
    // which should be called at the start and now and then.
    void PartilharPadroes(TPadroesPartilhados* ALog, int AFonte) {
        FLog = ALog;
        FFonte = AFonte;
    }
    void ImportarPadroes() {
        if (FLog != nullptr && FLog->Quantos() != FLidos)
            FLidos = FLog->Importar(FFonte, FLidos, *FPadroes, FImportados);
    }

    // A position just after a crate went to AMovido (see TPadroesAprendidos::Perdida).
    bool PadraoPerdido(const std::vector<std::uint8_t>& AOcupada, TCasa AJogador, TCasa AMovido) {
        const auto Origem = FPadroes->Acerto(AOcupada, AJogador, AMovido);
        if (Origem == TPadroesAprendidos::TOrigem::orNenhum)
            return false;
        ++FPodados;
        FPodadosImportados += Origem == TPadroesAprendidos::TOrigem::orImportado ? 1 : 0;
        return true;
    }
    const TPadroesAprendidos* Padroes() const { return FPadroes.get(); }
    std::uint64_t Podados() const { return FPodados; }
    std::uint64_t Importados() const { return FImportados; }
    std::uint64_t PodadosImportados() const { return FPodadosImportados; }

    // Positions a search may visit before it gives up, unless told otherwise.
    static constexpr std::size_t Orcamento = 500;
    // Verdicts remembered at most, so that the memory they take stays small.
    static constexpr std::size_t MaxMemoria = 1u << 17;
    // Slots of the shortcut to the verdicts (16 bytes each, within what the callers
    // keep beside the verdicts' bytes).
    static constexpr std::size_t NumAtalhos = 1u << 13;

private:
    void Escolher(const std::vector<TCasa>& ABarreira, const std::vector<std::uint8_t>& AOcupada);
    // Lowest square of the keeper's region with the crates in FOcupada; true when
    // the region touches the corral.
    TCasa Alcancar(TCasa ADe, const std::vector<std::uint32_t>& AArea, std::uint32_t AMarcaArea,
                   bool& AEntra, bool AParaAoEntrar);
    void Ocupar(TCasa ACasa) {
        FOcupada[ACasa] = 1;
        FBloqueada[ACasa] = 1;
    }
    void Libertar(TCasa ACasa) {
        FOcupada[ACasa] = 0;
        FBloqueada[ACasa] = 0;
    }
    bool Procurar(const std::vector<std::uint32_t>& AArea, std::uint32_t AMarcaArea);
    TCasa AlcancarSozinhos(TCasa AJogador, const std::vector<std::uint32_t>& AArea,
                           std::uint32_t AMarcaArea, bool& AEntra);
    void Ensinar(TCasa AJogador, const std::vector<std::uint32_t>& AArea, std::uint32_t AMarcaArea);
    bool ProvarDeNovo(TCasa AJogador, const std::vector<std::uint32_t>& AArea,
                      std::uint32_t AMarcaArea);
    // What a child's region needs of its parent's: its two lowest squares.
    struct TRegiao {
        TCasa Menor;
        TCasa Segunda;
    };
    static constexpr TCasa NenhumaCasa = 0x7FFFFFFF;
    bool RegiaoDoFilho(TCasa ACasa, TCasa APara, std::uint32_t ARegiao, const TRegiao& APai,
                       const std::vector<std::uint32_t>& AArea, std::uint32_t AMarcaArea,
                       TCasa& AJogador, bool& AEntra) const;

    const TTabuleiroSolver& FTabuleiro;
    TLimitesBusca* FLimites;
    bool FCortada = false;
    bool FSoInundacoes = false;
    TCongelamento FCongelamento;
    std::vector<std::uint8_t> FOcupada;
    std::vector<std::uint8_t> FBloqueada; // walls and the crates of FOcupada: one look per step
    std::vector<std::uint32_t> FVisita;
    std::vector<std::uint32_t> FVisitaPai; // the region of the position being expanded
    std::uint32_t FMarca = 0;
    TRegiao FRegiao{}; // of the last flood that went to its end
    std::vector<TCasa> FFila;
    std::vector<TCasa> FCaixotes; // the crates of the small search
    // The small search's positions one after another, each the sorted crate squares,
    // then the keeper's lowest square.
    std::vector<std::uint16_t> FPosicoes;
    std::vector<std::uint16_t> FPosicao; // the one being expanded
    TConjuntoPosicoes FVistas;
    std::unordered_map<std::u16string, bool> FVeredictos;
    // The verdicts again by the crates and the keeper's square as given, which the
    // callers name the same way every time: the same question, known without the
    // flood that finds the region's lowest square. Only verdicts kept in FVeredictos,
    // whose nodes never move, are pointed to, so an answer from here is the one that
    // the flood and FVeredictos would give.
    struct TAtalho {
        const std::pair<const std::u16string, bool>* Veredicto = nullptr;
        std::uint16_t Jogador = 0;
    };
    std::vector<TAtalho> FAtalhos = std::vector<TAtalho>(NumAtalhos);
    std::u16string FChave;  // the crates of the question, sorted, then the keeper's lowest square
    std::size_t FBytes = 0; // taken by FVeredictos, by a generous count
    std::size_t FMaxBytes = 0;
    std::size_t FOrcamento;
    std::unique_ptr<TPadroesAprendidos> FPadroes;
    bool FEncolher = false;
    std::uint64_t FPodados = 0;
    TPadroesPartilhados* FLog = nullptr;
    int FFonte = 0;
    std::size_t FLidos = 0; // entries of FLog looked at
    std::uint64_t FImportados = 0;
    std::uint64_t FPodadosImportados = 0;
};
