/*
 * Finds the lowest-numbered square the keeper can reach, which names his region whichever square
 * of it he stands on, and derives it for the position after a push mostly without a new flood.
 * Explorar walks the region once per position and leaves a depth-first tree, cut squares and
 * minima behind. NormalizadaFilho then answers for each push from that position, turning to Peca
 * when the crate lands on a cut square and to MenorBolso for squares he could not reach before.
 * Explorar must therefore run first, on the crates as they stood before the push, while
 * NormalizadaFilho takes them as they stand after it.
 */
#include "TRegiaoJogador.h"

#include <algorithm>
#include <limits>

namespace {
constexpr TCasa CasaNenhuma = std::numeric_limits<TCasa>::max();
}

TRegiaoJogador::TRegiaoJogador(const TTabuleiroSolver& ATabuleiro) : FTabuleiro(ATabuleiro) {
    const auto N = static_cast<std::size_t>(ATabuleiro.NumCasas());
    FVisita.assign(N, 0);
    FArticulacao.assign(N, 0);
    FDescoberta.assign(N, 0);
    FBaixo.assign(N, 0);
    FPaiArvore.assign(N, 0);
    FTamanho.assign(N, 0);
    FMenorSub.assign(N, 0);
    // Discovery numbers start at 1, so slots 0 and N + 1 are left for the empty ranges before the
    // first square and after the last.
    FCasaDe.assign(N + 2, 0);
    FMenorAte.assign(N + 2, CasaNenhuma);
    FMenorDesde.assign(N + 2, CasaNenhuma);
    FBolso.assign(N, 0);
    FMenorBolso.assign(N, 0);
    FVisitaFilho.assign(N, 0);
    FFilaFilho.reserve(N);
}

// Depth first without recursion; a square is a cut square when some child
// subtree has no back edge above it (the root: when it has two children).
void TRegiaoJogador::Explorar(TCasa ADe, const std::vector<std::uint8_t>& AOcupada) {
    // A new mark makes the visits, cut squares and pockets of the previous position stale at once,
    // with no array to clear.
    ++FMarca;
    FMenores = {ADe, ADe};
    std::uint32_t Tempo = 0;
    int FilhosRaiz = 0;
    FPilha.clear();
    FPilha.emplace_back(ADe, 0);
    FVisita[ADe] = FMarca;
    FDescoberta[ADe] = FBaixo[ADe] = ++Tempo;
    FCasaDe[Tempo] = ADe;
    FPaiArvore[ADe] = ADe;
    FTamanho[ADe] = 1;
    FMenorSub[ADe] = ADe;
    while (!FPilha.empty()) {
        auto& [Casa, Direcao] = FPilha.back();
        if (Direcao < 4) {
            const TCasa Vizinha = Casa + FTabuleiro.Deslocamento(Direcao++);
            if (FTabuleiro.Parede(Vizinha) || AOcupada[Vizinha])
                continue;
            if (FVisita[Vizinha] != FMarca) {
                FVisita[Vizinha] = FMarca;
                // The two lowest squares are kept so that one remains when the crate lands on the
                // other; they are equal only while the region has a single square.
                if (Vizinha < FMenores[0]) {
                    FMenores[1] = FMenores[0];
                    FMenores[0] = Vizinha;
                } else if (Vizinha < FMenores[1] || FMenores[1] == FMenores[0]) {
                    FMenores[1] = Vizinha;
                }
                FPaiArvore[Vizinha] = Casa;
                FDescoberta[Vizinha] = FBaixo[Vizinha] = ++Tempo;
                FCasaDe[Tempo] = Vizinha;
                FTamanho[Vizinha] = 1;
                FMenorSub[Vizinha] = Vizinha;
                FilhosRaiz += Casa == ADe ? 1 : 0;
                FPilha.emplace_back(Vizinha, 0);
            } else if (Vizinha != FPaiArvore[Casa]) {
                // The edge back to the parent is left out: it is no second way round, and counting
                // it would hide cut squares.
                FBaixo[Casa] = std::min(FBaixo[Casa], FDescoberta[Vizinha]);
            }
            continue;
        }
        // Copied before the pop, because Casa refers into the stack entry about to go.
        const TCasa Acabada = Casa;
        FPilha.pop_back();
        if (FPilha.empty())
            break;
        const TCasa Pai = FPilha.back().first;
        FBaixo[Pai] = std::min(FBaixo[Pai], FBaixo[Acabada]);
        FTamanho[Pai] += FTamanho[Acabada];
        FMenorSub[Pai] = std::min(FMenorSub[Pai], FMenorSub[Acabada]);
        if (Pai != ADe && FBaixo[Acabada] >= FDescoberta[Pai])
            FArticulacao[Pai] = FMarca;
    }
    if (FilhosRaiz >= 2)
        FArticulacao[ADe] = FMarca;
    CalcularMinimos(Tempo);
}

// Lowest squares over the discovery numbers up to T and from T on, so that Peca can leave out a
// whole subtree, a run of consecutive numbers, with two lookups.
void TRegiaoJogador::CalcularMinimos(std::uint32_t ATempo) {
    FMenorAte[0] = CasaNenhuma;
    for (std::uint32_t T = 1; T <= ATempo; ++T)
        FMenorAte[T] = std::min(FMenorAte[T - 1], FCasaDe[T]);
    FMenorDesde[ATempo + 1] = CasaNenhuma;
    for (std::uint32_t T = ATempo; T >= 1; --T)
        FMenorDesde[T] = std::min(FMenorDesde[T + 1], FCasaDe[T]);
}

// The lowest square of the piece that ACasa, a square of the region, falls in once
// the cut square ACorte is taken away.
TCasa TRegiaoJogador::Peca(TCasa ACorte, TCasa ACasa) const {
    const std::uint32_t Corte = FDescoberta[ACorte];
    const std::uint32_t Ordem = FDescoberta[ACasa];
    // The squares outside the subtree of ACorte: with number 5 and size 3 it holds 5 to 7, leaving
    // 1 to 4 and 8 onwards.
    TCasa Resto = std::min(FMenorAte[Corte - 1], FMenorDesde[Corte + FTamanho[ACorte]]);
    for (int D = 0; D < 4; ++D) {
        const TCasa Filho = ACorte + FTabuleiro.Deslocamento(D);
        if (!Alcanca(Filho) || FPaiArvore[Filho] != ACorte || FDescoberta[Filho] <= Corte)
            continue;
        const bool Dentro =
            Ordem >= FDescoberta[Filho] && Ordem < FDescoberta[Filho] + FTamanho[Filho];
        // A child subtree that reaches no number below the cut is a piece by itself; any other
        // stays joined to the rest through its back edge.
        if (FBaixo[Filho] >= Corte) {
            if (Dentro)
                return FMenorSub[Filho];
        } else {
            Resto = std::min(Resto, FMenorSub[Filho]);
        }
    }
    return Resto;
}

// The keeper ends on ACasa, the square the crate has left, so his new region is whatever touches
// it: what remains of the old region, and any pockets it opens.
TCasa TRegiaoJogador::NormalizadaFilho(TCasa ACasa, TCasa APara,
                                       const std::vector<std::uint8_t>& AOcupada) {
    const bool Corte = Alcanca(APara) && FArticulacao[APara] == FMarca;
    // Into a pocket: the pocket may fall apart around the crate, which only a flood
    // tells when the freed square touches the pocket too.
    const TCasa BolsoPara =
        Alcanca(APara) ? CasaNenhuma : MenorBolso(APara, ACasa, APara, AOcupada);
    TCasa Menor = ACasa;
    if (!Corte)
        Menor = std::min(Menor, FMenores[0] != APara ? FMenores[0] : FMenores[1]);
    for (int D = 0; D < 4; ++D) {
        const TCasa Vizinha = ACasa + FTabuleiro.Deslocamento(D);
        if (Vizinha == APara || FTabuleiro.Parede(Vizinha) || AOcupada[Vizinha])
            continue;
        if (Alcanca(Vizinha)) {
            if (Corte)
                Menor = std::min(Menor, Peca(APara, Vizinha));
            continue;
        }
        const TCasa Bolso = MenorBolso(Vizinha, ACasa, APara, AOcupada);
        // Equal lowest squares mean the same pocket, since pockets do not overlap; CasaNenhuma
        // never matches.
        if (Bolso == BolsoPara)
            return Normalizada(ACasa, AOcupada);
        Menor = std::min(Menor, Bolso);
    }
    return Menor;
}

// The lowest square of the pocket of ADe, a free square the keeper could not reach
// before the push from ACasa to APara: the pocket as the parent had it, with a
// crate on ACasa and APara free. Found once per pocket and expansion.
TCasa TRegiaoJogador::MenorBolso(TCasa ADe, TCasa ACasa, TCasa APara,
                                 const std::vector<std::uint8_t>& AOcupada) {
    if (FBolso[ADe] == FMarca)
        return FMenorBolso[ADe];
    FFilaFilho.assign(1, ADe);
    FBolso[ADe] = FMarca;
    TCasa Menor = ADe;
    for (std::size_t I = 0; I < FFilaFilho.size(); ++I) {
        for (int D = 0; D < 4; ++D) {
            const TCasa Vizinha = FFilaFilho[I] + FTabuleiro.Deslocamento(D);
            if (FBolso[Vizinha] == FMarca || Vizinha == ACasa || FTabuleiro.Parede(Vizinha) ||
                (AOcupada[Vizinha] && Vizinha != APara) || Alcanca(Vizinha))
                continue;
            FBolso[Vizinha] = FMarca;
            Menor = std::min(Menor, Vizinha);
            FFilaFilho.push_back(Vizinha);
        }
    }
    // Every square of the pocket gets the answer, so later pushes from this position find it
    // whichever square they enter by.
    for (const TCasa Casa : FFilaFilho)
        FMenorBolso[Casa] = Menor;
    return Menor;
}

// A plain flood over the crates as given, with its own mark so that the results of Explorar stay
// valid for the next push.
TCasa TRegiaoJogador::Normalizada(TCasa ADe, const std::vector<std::uint8_t>& AOcupada) {
    ++FMarcaFilho;
    FFilaFilho.assign(1, ADe);
    FVisitaFilho[ADe] = FMarcaFilho;
    TCasa Menor = ADe;
    for (std::size_t I = 0; I < FFilaFilho.size(); ++I) {
        const TCasa Casa = FFilaFilho[I];
        Menor = std::min(Menor, Casa);
        for (int D = 0; D < 4; ++D) {
            const TCasa Vizinha = Casa + FTabuleiro.Deslocamento(D);
            if (FVisitaFilho[Vizinha] == FMarcaFilho || FTabuleiro.Parede(Vizinha) ||
                AOcupada[Vizinha])
                continue;
            FVisitaFilho[Vizinha] = FMarcaFilho;
            FFilaFilho.push_back(Vizinha);
        }
    }
    return Menor;
}
