/*
 * Looks for a corral whose pushes can stand for all the pushes of a position. Restringir starts a
 * flood at each unreached free square beside a crate, Inundar collects the area and its barrier,
 * and Examinar judges them and lists the pushes. The three communicate through member buffers that
 * the next flood overwrites, so each corral must be examined, and its results copied, before
 * another is flooded. Corrals that need pushes but fail the test are kept for Outro.
 */
#include "TCurral.h"

TCurral::TCurral(const TTabuleiroSolver& ATabuleiro)
    : FTabuleiro(ATabuleiro),
      FEnchemTodos(ATabuleiro.CaixotesIniciais().size() == ATabuleiro.Destinos().size()) {
    const auto N = static_cast<std::size_t>(ATabuleiro.NumCasas());
    FArea.assign(N, 0);
    FBarreira.assign(N, 0);
    FNumeroCaixote.assign(N, 0);
    FFila.reserve(N);
}

bool TCurral::Restringir(const std::vector<std::uint8_t>& AOcupada,
                         const std::vector<std::uint32_t>& AVisita, std::uint32_t AMarca,
                         const std::vector<TCasa>& ACaixotes,
                         std::vector<std::pair<int, int>>& AEmpurroes) {
    for (std::size_t K = 0; K < ACaixotes.size(); ++K)
        FNumeroCaixote[ACaixotes[K]] = static_cast<std::uint32_t>(K + 1);
    bool Restrito = false;
    // Marks from here on belong to this call. If FMarca enters as 7, the first corral gets 8, and
    // a square still holding 7 is flooded afresh.
    const std::uint32_t Primeira = FMarca + 1;
    FOutros.clear();
    FOutrosCaixotes.clear();
    for (const TCasa Caixote : ACaixotes) {
        for (int D = 0; D < 4; ++D) {
            const TCasa Vizinha = Caixote + FTabuleiro.Deslocamento(D);
            if (FTabuleiro.Parede(Vizinha) || AOcupada[Vizinha] || AVisita[Vizinha] == AMarca ||
                FArea[Vizinha] >= Primeira)
                continue;
            ++FMarca;
            Inundar(Vizinha, AOcupada, AVisita, AMarca);
            if (!Examinar(AOcupada, AVisita, AMarca)) {
                // Examinar also returns false for a corral that needs nothing; FPrecisa tells the
                // two apart.
                if (FPrecisa) {
                    FOutrosCaixotes.insert(FOutrosCaixotes.end(), FCaixotesBarreira.begin(),
                                           FCaixotesBarreira.end());
                    // Only the end is stored: barriers of 3 and 2 crates give ends 3 and 5, so the
                    // second occupies entries 3 and 4.
                    FOutros.emplace_back(FMarca, FOutrosCaixotes.size());
                }
                continue;
            }
            // Restrito is tested first because AEmpurroes may still hold the caller's old
            // contents. On a tie the earlier corral stays.
            if (!Restrito || FCandidatos.size() < AEmpurroes.size()) {
                AEmpurroes = FCandidatos;
                Restrito = true;
            }
            // An empty list proves the position lost, so the scan ends here and the list of other
            // corrals may be incomplete.
            if (AEmpurroes.empty())
                break;
        }
        if (Restrito && AEmpurroes.empty())
            break;
    }
    for (const TCasa Caixote : ACaixotes)
        FNumeroCaixote[Caixote] = 0;
    return Restrito;
}

// The free squares joined to ADe that the keeper cannot reach, and the crates
// that touch them.
void TCurral::Inundar(TCasa ADe, const std::vector<std::uint8_t>& AOcupada,
                      const std::vector<std::uint32_t>& AVisita, std::uint32_t AMarca) {
    FFila.clear();
    FCaixotesBarreira.clear();
    FFila.push_back(ADe);
    FArea[ADe] = FMarca;
    for (std::size_t I = 0; I < FFila.size(); ++I) {
        for (int D = 0; D < 4; ++D) {
            const TCasa Vizinha = FFila[I] + FTabuleiro.Deslocamento(D);
            if (FTabuleiro.Parede(Vizinha))
                continue;
            if (AOcupada[Vizinha]) {
                // A crate can touch several squares of the area; the mark enters it in the barrier
                // once.
                if (FBarreira[Vizinha] != FMarca) {
                    FBarreira[Vizinha] = FMarca;
                    FCaixotesBarreira.push_back(Vizinha);
                }
                continue;
            }
            if (FArea[Vizinha] == FMarca || AVisita[Vizinha] == AMarca)
                continue;
            FArea[Vizinha] = FMarca;
            FFila.push_back(Vizinha);
        }
    }
}

// True when the corral just flooded is a PI-corral that still needs pushes; its
// pushes are then in FCandidatos.
bool TCurral::Examinar(const std::vector<std::uint8_t>& AOcupada,
                       const std::vector<std::uint32_t>& AVisita, std::uint32_t AMarca) {
    FPrecisa = false;
    for (const TCasa Casa : FFila)
        FPrecisa = FPrecisa || (FEnchemTodos && FTabuleiro.Destino(Casa));
    for (const TCasa Caixote : FCaixotesBarreira)
        FPrecisa = FPrecisa || !FTabuleiro.Destino(Caixote);
    if (!FPrecisa)
        return false;
    FCandidatos.clear();
    for (const TCasa Caixote : FCaixotesBarreira) {
        for (int D = 0; D < 4; ++D) {
            // For a push in direction D the keeper stands on De and the crate lands on Para.
            const TCasa Passo = FTabuleiro.Deslocamento(D);
            const TCasa De = Caixote - Passo;
            const TCasa Para = Caixote + Passo;
            // Pushes that stay impossible until the barrier itself moves.
            if (FTabuleiro.Parede(De) || FArea[De] == FMarca || FBarreira[De] == FMarca ||
                FTabuleiro.Parede(Para) || FTabuleiro.Morta(Para) || FBarreira[Para] == FMarca)
                continue;
            // Another crate could leave the keeper's square or the crate's way later,
            // and then the push would be there to make: no promise can be given.
            if (AOcupada[De] || AOcupada[Para])
                return false;
            // One push that leads outside the area, or that the keeper cannot make now,
            // disqualifies the whole corral.
            if (FArea[Para] != FMarca || AVisita[De] != AMarca)
                return false;
            FCandidatos.emplace_back(static_cast<int>(FNumeroCaixote[Caixote]) - 1, D);
        }
    }
    // FCandidatos may be empty here, when every push was skipped as impossible: that is the
    // deadlock Restringir reports.
    return true;
}

// AIndice must be below NumOutros(); it is not checked. The next Restringir replaces these lists.
void TCurral::Outro(int AIndice, std::vector<TCasa>& ACaixotes, std::uint32_t& AMarca) const {
    const auto I = static_cast<std::size_t>(AIndice);
    const std::size_t Inicio = I == 0 ? 0 : FOutros[I - 1].second;
    ACaixotes.assign(FOutrosCaixotes.begin() + static_cast<std::ptrdiff_t>(Inicio),
                     FOutrosCaixotes.begin() + static_cast<std::ptrdiff_t>(FOutros[I].second));
    AMarca = FOutros[I].first;
}
