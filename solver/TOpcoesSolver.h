// What the caller asks of a search: which goal, and the limits it must keep.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

class TPadroesPartilhados;

enum class TModoSolver : std::uint8_t {
    msRapido,          // any solution, as soon as possible: the next two at once, on two threads
    msOtimo,           // fewest pushes, then fewest moves among those
    msCaracteristicas, // any solution, by the feature-space search alone
    msMelhorPrimeiro,  // any solution, by the best-first push search alone
    msReverso,         // any solution, by the pull search from the goal alone (for measuring)
};

// The machine's physical memory in bytes, 0 where it cannot be read.
std::size_t MemoriaFisica();

// The default bound of a solver call: a quarter of the physical memory, at least
// 1 GiB (1 GiB where the memory cannot be read). A caller that shares the machine
// with other work, or wants the same answer everywhere, sets its own.
std::size_t MemoriaPorOmissao();

struct TOpcoesSolver {
    TModoSolver Modo = TModoSolver::msRapido;
    double MaxSegundos = 60.0;                   // 0 or less: no time limit
    std::size_t MaxBytes = MemoriaPorOmissao();  // bound of the board's and the searches' tables
    std::uint64_t MaxNos = 0;                    // 0: no node budget
    const std::atomic<bool>* Cancelar = nullptr; // raised by another thread to stop the search
    // Optimal mode: after the fewest pushes, prove the fewest moves among them too;
    // false keeps the walks the optimizer found, without the proof.
    bool ProvarMovimentos = true;
    // Feature-space search: a third feature, the crates that stand in the way of
    // others. The optimal mode's first solutions and the collection's generator go
    // without it: the collection was made with the search as it was before.
    bool PontosQuentes = true;
    // With PontosQuentes: the ways go to the nearest empty target (TPontosQuentes'
    // AVazios), and the count is grouped as 0, 1, 2 to 3 or 4 and more, so that it
    // splits the other features' cells into four at most. Off by default; on only in
    // the fast mode's second feature-space search (the one that takes over the
    // best-first thread): in the first thread it gained classic-90 30 and 36 and
    // mixed-3 33, 43 and 44 but lost classic-90 40 and 41, mixed-1 26 and 46 and
    // mixed-2 44.
    bool QuentesFinos = false;
    // Best-first push search: a pull search from the goal beside it, in slices, the
    // two meeting in a position both have reached. Only the fast mode turns it on.
    bool Reverso = false;
    // Best-first push search: the crates off target that no push can now bring
    // nearer one, the square ahead or behind them taken (TCaixotesPresos), count
    // in the priority as if the bound were that much higher. Only the fast mode
    // turns it on.
    bool CaixotesPresos = false;
    // Best-first push search: the priority's weights, on the bound (with the held
    // crates) and on the planned targets not yet filled; the pushes weigh 1.
    int PesoLimite = 2;
    int PesoOrdem = 2;
    // Best-first push search, on a crowded board (the start's bound at most three
    // pushes a crate: rows of crates beside rows of targets): the held crates,
    // and the weights 1 and 0, whatever the three fields above say. Only the fast
    // mode turns it on.
    bool PrioridadeApinhada = false;
    // Pull search, on a crowded board (as for PrioridadeApinhada): the held crates
    // of the pull side (TPuxadosPresos) count in its priority as if the bound were
    // that much higher. Only the fast mode turns it on.
    bool ReversaApinhada = false;
    // With ReversaApinhada, on a crowded board: the bound's weight in the pull
    // search's priority (the pulls weigh 1). 1 lost mixed-3 21 beside the push
    // search under 5 million positions.
    int PesoLimiteReversa = 2;
    // Best-first push search with Reverso: the pull search beside it catches up
    // until its table holds this many times the push search's positions. For
    // measuring: 3 solved the same crowded levels as 1 under 5 million positions.
    int ParteReversa = 1;
    // Feature-space search: empty planned targets that the count of targets filled
    // in the planned order may skip (TOrdemEnchimento::Arrumados), in the cells'
    // feature and in the advisor's count. Measured and not kept (classic-90 under
    // 200,000 positions: 59 levels with 1 in the cells, 58 with 2, against 59; in
    // the advisor, 15 of the first 30 against 22), so 0 everywhere.
    int FolgaEnchimento = 0;
    int FolgaConselho = 0;
    // Feature-space search: filling orders ranked from where each crate starts, as
    // well as from the keeper's start, this many at most; the first feature is then
    // the most targets filled in any of them. With ConselhoOrdens, a third advisor
    // recommends the macro that fills the most in any of them. The recorded solutions
    // of the hard levels fill their first target for good after half their pushes in
    // our one order, after a fifth in some order of these. Off everywhere: under
    // small node budgets they gain levels, under 2 million positions they lose
    // classic-90 74 and 90, and the fast mode at 60 s gained nothing with them.
    int OrdensEnchimento = 1;
    bool ConselhoOrdens = false;
    // Feature-space search: a position's corral tests (its PI-corral, and the small
    // searches of the other corrals) made when it is chosen, not when it is made; a
    // lost one is then filed in its cell until it is chosen. Only the fast mode
    // turns it on.
    bool CurralTardio = false;
    // Fast mode: at the hand-over, the best-first search's pull search is kept,
    // stopped, and every new position of the second feature-space search is looked
    // up in its table, a goal database (TFessBusca::UsarMeta). Only the fast mode
    // turns it on.
    bool MetaReversa = false;
    // For measuring under node budgets (kaxo-resolver --caracteristicas --meta N):
    // the feature-space search goes second, after the best-first search with its
    // pull search has stored this many positions, and looks its new positions up
    // in the pull search's table as the fast mode's second one does. 0: alone.
    std::uint64_t NosMeta = 0;
    // Feature-space and best-first push searches: the corral verdicts that a small
    // search proves lost are learned as patterns (TPadroesAprendidos), and every
    // new position that matches one is pruned; with EncolherPadroes, each pattern
    // is first made as small as the small search can still prove. Only the fast
    // mode turns them on.
    bool PadroesAprendidos = false;
    bool EncolherPadroes = false;
    // Feature-space search: when the memory bound refuses a growth, the search
    // first lets go of what it can do without, the goal database that the threads
    // share and all but a sliver of its kept macro lists, and goes on; it stops
    // only when nothing is left to give. Only the fast mode turns it on.
    bool CederMemoria = false;
    // With PadroesAprendidos: the log of one level's patterns that the fast mode's
    // searches share, each publishing what it learns as search FontePadroes and
    // taking in the others'. Null: each search learns alone. Only the fast mode
    // hands one over.
    TPadroesPartilhados* PadroesPartilhados = nullptr;
    int FontePadroes = 0;
};
