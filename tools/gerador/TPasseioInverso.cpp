/*
 * Builds a level start by playing backwards: crates begin on the targets and the keeper pulls them
 * away, so the reversed pulls solve the level. FPilha holds the start in entry 0 and one pull in
 * each later entry, together with the position after it. FOcupado, FCaixotes, FContagem and
 * FJogador describe the current position and must change along with the stack. Loops are cut out,
 * dead ends are taken back and barred, and at the end the longest prefix within the letter limit
 * becomes the candidate.
 */
#include "TPasseioInverso.h"

#include <algorithm>

TPasseioInverso::TPasseioInverso(const TGrelha& AGrelha) : FGrelha(AGrelha) {
    // The fixed seed gives the same hash keys for every walk on a grid of this size, independent
    // of the walk's own random numbers.
    TAleatorio Fixo(0x4B41584FULL);
    // One key more than there are squares: the last one serves the keeper's region.
    for (int I = 0; I <= AGrelha.Tamanho(); ++I)
        FZobrist.push_back(Fixo.Proximo());
}

// Gives false when no square is free for the keeper or no prefix of the walk meets the conditions
// for a start.
bool TPasseioInverso::Executar(TAleatorio& AAleatorio, int APuxadas, int AMaxLetras,
                               TCandidato& ACandidato) {
    // A crate's number is its place in this list; FContagem, FIndice and FOrdem all use that
    // number.
    FCaixotes = FGrelha.Destinos();
    FContagem.assign(FCaixotes.size(), 0);
    FOcupado.assign(static_cast<std::size_t>(FGrelha.Tamanho()), 0);
    for (int C : FCaixotes)
        FOcupado[C] = 1;
    // The keeper starts in the largest free region: a small pocket between crates
    // would shut him in after a few pulls.
    std::vector<int> Livres;
    std::vector<std::uint8_t> Visto(FOcupado.size(), 0);
    for (int I = 0; I < FGrelha.Tamanho(); ++I) {
        if (!FGrelha.Livre(I) || FOcupado[I] || Visto[I])
            continue;
        FRegiao.Preencher(FGrelha, FOcupado, I);
        for (int C : FRegiao.Celulas())
            Visto[C] = 1;
        // The squares are copied because the next fill overwrites them. On equal size the region
        // found first stays.
        if (FRegiao.Celulas().size() > Livres.size())
            Livres = FRegiao.Celulas();
    }
    if (Livres.empty())
        return false;
    std::sort(Livres.begin(), Livres.end());
    // The keeper starts where he can pull at least one crate.
    for (int Tentativa = 0; Tentativa < 30; ++Tentativa) {
        FJogador = Livres[static_cast<std::size_t>(
            AAleatorio.Inteiro(0, static_cast<int>(Livres.size()) - 1))];
        // PuxadasPossiveis reads the top of the stack, so the start entry must exist first. If all
        // 30 draws fail, the last one stands and the main loop ends in its first round.
        Comecar();
        if (!PuxadasPossiveis().empty())
            break;
    }
    auto TodosPuxados = [this] {
        return std::find(FContagem.begin(), FContagem.end(), 0) == FContagem.end();
    };
    // Detours and dead ends shorten the stack again, so rounds are limited apart from pulls: 100
    // wanted pulls allow at most 2000 rounds.
    for (int Volta = 0; Volta < APuxadas * 20; ++Volta) {
        // Entry 0 is no pull, so a size of 101 means 100 pulls. The walk goes on past the wanted
        // number until every crate has been pulled.
        if (static_cast<int>(FPilha.size()) > APuxadas && TodosPuxados())
            break;
        const std::vector<TPuxada> Possiveis = PuxadasPossiveis();
        if (!Possiveis.empty()) {
            Puxar(Escolher(AAleatorio, Possiveis));
            continue;
        }
        // Nothing can be pulled and only the start is left, so there is nothing to take back.
        if (FPilha.size() == 1)
            break;
        // Taking back several pulls at times leaves more than the last choice open; entry 0 always
        // stays.
        for (int Vezes = AAleatorio.Inteiro(1, 4); Vezes > 0 && FPilha.size() > 1; --Vezes)
            Recuar();
    }
    return Escolher(AMaxLetras, ACandidato);
}

// Restarts stack, known positions and barred pulls for the present keeper square; the crates must
// already be placed.
void TPasseioInverso::Comecar() {
    FPilha.clear();
    FPosicoes.clear();
    FBecos.clear();
    FRegiao.Preencher(FGrelha, FOcupado, FJogador);
    TPasso Inicio;
    Inicio.FOrdem = FCaixotes;
    Inicio.FCaixotes.assign(FCaixotes.begin(), FCaixotes.end());
    std::sort(Inicio.FCaixotes.begin(), Inicio.FCaixotes.end());
    Inicio.FRegiao = FRegiao.Minimo();
    // XOR makes the hash independent of the order of the crates, so two crates that swap squares
    // give the same position.
    for (int C : FCaixotes)
        Inicio.FDispersao ^= FZobrist[static_cast<std::size_t>(C)];
    // The + 1 lets region 0 change the hash too.
    Inicio.FDispersao ^= FZobrist.back() * static_cast<std::uint64_t>(Inicio.FRegiao + 1);
    Inicio.FChegada = FJogador;
    FPilha.push_back(Inicio);
    FPosicoes[Inicio.FDispersao] = 0;
}

// Needs at least one pull on the stack, which the caller checks.
void TPasseioInverso::Recuar() {
    // The keeper has shut himself in where he can pull nothing: take back the last pull,
    // and never make it again from the same position.
    const TPasso Desfeito = FPilha.back();
    // A leftover entry would send Puxar to a stack place that no longer holds this position.
    FPosicoes.erase(Desfeito.FDispersao);
    FPilha.pop_back();
    const TPasso& Topo = FPilha.back();
    FBecos.insert(ChaveBeco(Topo.FDispersao, Desfeito.FDe, Desfeito.FDirecao));
    for (int C : FCaixotes)
        FOcupado[C] = 0;
    // FOrdem keeps crates by number; the sorted list would mix up the pull counts.
    FCaixotes = Topo.FOrdem;
    for (int C : FCaixotes)
        FOcupado[C] = 1;
    FJogador = Topo.FChegada;
    Recontar();
}

// Each pair of square and direction gets its own number, such as 10 * 4 + 2 + 1 = 43 for square
// 10, direction 2. The odd factor spreads it over 64 bits before it is mixed with the position.
std::uint64_t TPasseioInverso::ChaveBeco(std::uint64_t APosicao, int ADe, int ADirecao) {
    return APosicao ^ (static_cast<std::uint64_t>(ADe * 4 + ADirecao + 1) * 0x9E3779B97F4A7C15ULL);
}

void TPasseioInverso::Recontar() {
    std::fill(FContagem.begin(), FContagem.end(), 0);
    // Entry 0 has no pulled crate, so the count starts at 1.
    for (std::size_t I = 1; I < FPilha.size(); ++I)
        ++FContagem[static_cast<std::size_t>(FPilha[I].FIndice)];
}

std::vector<TPasseioInverso::TPuxada> TPasseioInverso::PuxadasPossiveis() {
    FRegiao.Preencher(FGrelha, FOcupado, FJogador);
    const TPasso& Topo = FPilha.back();
    // Where the crate of the last pull stands now; -1 at the start matches no crate.
    const int UltimoCaixote = Topo.FDe >= 0 ? Topo.FDe + FGrelha.Passo(Topo.FDirecao) : -1;
    std::vector<TPuxada> Resultado;
    for (int I = 0; I < static_cast<int>(FCaixotes.size()); ++I) {
        const int C = FCaixotes[static_cast<std::size_t>(I)];
        for (int D = 0; D < 4; ++D) {
            const int Para = C + FGrelha.Passo(D);
            const int Chegada = Para + FGrelha.Passo(D);
            // The keeper stands on Para beside the crate and steps back to Chegada, while the
            // crate follows onto Para. A reached Para is already known to be free of walls and
            // crates.
            if (!FRegiao.Alcancado(Para) || !FGrelha.Livre(Chegada) || FOcupado[Chegada])
                continue;
            // This would put the crate straight back on the square it has just left.
            if (C == UltimoCaixote && D == Oposta(Topo.FDirecao))
                continue;
            if (FBecos.count(ChaveBeco(Topo.FDispersao, C, D)) > 0)
                continue;
            Resultado.push_back({I, D});
        }
    }
    // Pulls after which the keeper could still pull something go first: the others
    // shut him in, and the walk would only have to take them back.
    std::vector<TPuxada> ComSaida;
    for (const auto& P : Resultado)
        if (TemSaida(P))
            ComSaida.push_back(P);
    // If every pull shuts him in, all of them are still offered, since a shut-in position can end
    // the walk as a valid start. The result is empty only when no pull passed the tests above.
    return ComSaida.empty() ? Resultado : ComSaida;
}

// Tries the pull on FOcupado alone and restores it before returning; hence the loops end by flag
// and not by an early return. The separate fill object leaves FRegiao untouched.
bool TPasseioInverso::TemSaida(const TPuxada& APuxada) {
    const int De = FCaixotes[static_cast<std::size_t>(APuxada.FCaixote)];
    const int Para = De + FGrelha.Passo(APuxada.FDirecao);
    const int Chegada = Para + FGrelha.Passo(APuxada.FDirecao);
    FOcupado[De] = 0;
    FOcupado[Para] = 1;
    FRegiaoTeste.Preencher(FGrelha, FOcupado, Chegada);
    bool Saida = false;
    for (std::size_t I = 0; I < FCaixotes.size() && !Saida; ++I) {
        // FCaixotes still has the old square, so the pulled crate is read from Para.
        const int C = static_cast<int>(I) == APuxada.FCaixote ? Para : FCaixotes[I];
        for (int D = 0; D < 4 && !Saida; ++D) {
            const int Destino = C + FGrelha.Passo(D);
            const int Alem = Destino + FGrelha.Passo(D);
            // Left out as in PuxadasPossiveis: pulling the crate straight back does not count as a
            // way out.
            const bool Volta = C == Para && D == Oposta(APuxada.FDirecao);
            Saida =
                !Volta && FRegiaoTeste.Alcancado(Destino) && FGrelha.Livre(Alem) && !FOcupado[Alem];
        }
    }
    FOcupado[Para] = 0;
    FOcupado[De] = 1;
    return Saida;
}

// APossiveis must not be empty, as the final draw indexes it directly.
TPasseioInverso::TPuxada TPasseioInverso::Escolher(TAleatorio& AAleatorio,
                                                   const std::vector<TPuxada>& APossiveis) {
    const TPasso& Topo = FPilha.back();
    if (Topo.FDe >= 0 && AAleatorio.Chance(65)) {
        const int UltimoCaixote = Topo.FDe + FGrelha.Passo(Topo.FDirecao);
        std::vector<TPuxada> DoMesmo;
        for (const auto& P : APossiveis)
            if (FCaixotes[static_cast<std::size_t>(P.FCaixote)] == UltimoCaixote)
                DoMesmo.push_back(P);
        if (!DoMesmo.empty()) {
            // The general draw below includes the straight pull again. With two pulls to choose
            // from and Chance(50) as an even draw, straight on comes out about three times in
            // four.
            for (const auto& P : DoMesmo)
                if (P.FDirecao == Topo.FDirecao && AAleatorio.Chance(50))
                    return P;
            return DoMesmo[static_cast<std::size_t>(
                AAleatorio.Inteiro(0, static_cast<int>(DoMesmo.size()) - 1))];
        }
    }
    // Otherwise mostly a crate that has been pulled least so far: the start needs every
    // crate moved, and a walk left to chance keeps coming back to the same few.
    if (AAleatorio.Chance(70)) {
        // The minimum is taken over the crates that can be pulled now, so at least one pull
        // matches it below.
        int Menor = 1 << 30;
        for (const auto& P : APossiveis)
            Menor = std::min(Menor, FContagem[static_cast<std::size_t>(P.FCaixote)]);
        std::vector<TPuxada> PoucoPuxados;
        for (const auto& P : APossiveis)
            if (FContagem[static_cast<std::size_t>(P.FCaixote)] == Menor)
                PoucoPuxados.push_back(P);
        return PoucoPuxados[static_cast<std::size_t>(
            AAleatorio.Inteiro(0, static_cast<int>(PoucoPuxados.size()) - 1))];
    }
    return APossiveis[static_cast<std::size_t>(
        AAleatorio.Inteiro(0, static_cast<int>(APossiveis.size()) - 1))];
}

// Makes one pull and stores the position it leads to, unless that position is already on the
// stack. With a step of 1, a crate on 40 goes to 41 and the keeper from 41 to 42.
void TPasseioInverso::Puxar(const TPuxada& APuxada) {
    int& Caixote = FCaixotes[static_cast<std::size_t>(APuxada.FCaixote)];
    TPasso Passo;
    Passo.FDe = Caixote;
    Passo.FIndice = APuxada.FCaixote;
    Passo.FDirecao = APuxada.FDirecao;
    const int Para = Caixote + FGrelha.Passo(APuxada.FDirecao);
    Passo.FChegada = Para + FGrelha.Passo(APuxada.FDirecao);
    FOcupado[Caixote] = 0;
    FOcupado[Para] = 1;
    Caixote = Para;
    FJogador = Passo.FChegada;
    FRegiao.Preencher(FGrelha, FOcupado, FJogador);
    ++FContagem[static_cast<std::size_t>(APuxada.FCaixote)];
    // Copied only after Caixote, a reference into FCaixotes, has the new square: an entry
    // describes the position after its pull.
    Passo.FOrdem = FCaixotes;
    Passo.FCaixotes.assign(FCaixotes.begin(), FCaixotes.end());
    std::sort(Passo.FCaixotes.begin(), Passo.FCaixotes.end());
    Passo.FRegiao = FRegiao.Minimo();
    for (int C : FCaixotes)
        Passo.FDispersao ^= FZobrist[static_cast<std::size_t>(C)];
    Passo.FDispersao ^= FZobrist.back() * static_cast<std::uint64_t>(Passo.FRegiao + 1);
    const auto Achado = FPosicoes.find(Passo.FDispersao);
    if (Achado != FPosicoes.end()) {
        const TPasso& Antigo = FPilha[static_cast<std::size_t>(Achado->second)];
        // Different positions can share a hash, so region and crates are compared in full before
        // anything is cut.
        if (Antigo.FRegiao == Passo.FRegiao && Antigo.FCaixotes == Passo.FCaixotes) {
            // Back at an earlier position: everything since then was a detour.
            const auto Manter = static_cast<std::size_t>(Achado->second) + 1;
            for (std::size_t I = Manter; I < FPilha.size(); ++I)
                FPosicoes.erase(FPilha[I].FDispersao);
            for (int C : FCaixotes)
                FOcupado[C] = 0;
            // The same squares may now hold other crates, so the old numbering is restored with
            // them.
            FCaixotes = Antigo.FOrdem;
            for (int C : FCaixotes)
                FOcupado[C] = 1;
            FPilha.resize(Manter);
            // The counts still include the dropped pulls and the one just made.
            Recontar();
            return;
        }
    }
    FPosicoes[Passo.FDispersao] = static_cast<int>(FPilha.size());
    FPilha.push_back(std::move(Passo));
}

bool TPasseioInverso::Escolher(int AMaxLetras, TCandidato& ACandidato) {
    // Replays the kept pulls from the solved position, counting for each prefix the
    // crates moved and the letters its forward solution would need; takes the longest
    // prefix that fits.
    const int NumCaixotes = static_cast<int>(FGrelha.Destinos().size());
    std::vector<std::uint8_t> Ocupado(static_cast<std::size_t>(FGrelha.Tamanho()), 0);
    // The number of the crate on each square, or -1; a pull names only a square, and this tells
    // which crate it moved.
    std::vector<int> Identidade(static_cast<std::size_t>(FGrelha.Tamanho()), -1);
    {
        int Numero = 0;
        for (int C : FGrelha.Destinos()) {
            Ocupado[C] = 1;
            Identidade[C] = Numero++;
        }
    }
    std::vector<std::uint8_t> Movido(static_cast<std::size_t>(NumCaixotes), 0);
    int Movidos = 0;
    long Letras = 0;
    int Melhor = -1;
    const int Total = static_cast<int>(FPilha.size()) - 1;
    for (int T = 1; T <= Total; ++T) {
        const TPasso& Passo = FPilha[static_cast<std::size_t>(T)];
        const int Para = Passo.FDe + FGrelha.Passo(Passo.FDirecao);
        Ocupado[Passo.FDe] = 0;
        Ocupado[Para] = 1;
        // Read before the square is cleared, or the crate's number would be lost.
        const int Id = Identidade[Passo.FDe];
        Identidade[Passo.FDe] = -1;
        Identidade[Para] = Id;
        if (!Movido[static_cast<std::size_t>(Id)]) {
            Movido[static_cast<std::size_t>(Id)] = 1;
            ++Movidos;
        }
        Letras += 1;
        // A start needs every crate moved, three pulls per crate and at least 21 letters: 4 crates
        // need 12 pulls. The 3 and the 21 equal the values in TLimites. A later match replaces an
        // earlier one, so the longest prefix wins.
        if (Movidos == NumCaixotes && T >= 3 * NumCaixotes && Letras >= 21 && Letras <= AMaxLetras)
            Melhor = T;
        // Letters only ever grow, so no longer prefix can fit.
        if (Letras > AMaxLetras)
            break;
        if (T < Total) {
            // The walk that comes before this push when played forwards.
            const TPasso& Seguinte = FPilha[static_cast<std::size_t>(T) + 1];
            FRegiao.Preencher(FGrelha, Ocupado, Passo.FChegada);
            // Played forwards, the push that undoes the next pull leaves the keeper here, and he
            // walks to Passo.FChegada for the push after it. The distance is the same both ways.
            const int Alvo = Seguinte.FDe + FGrelha.Passo(Seguinte.FDirecao);
            if (!FRegiao.Alcancado(Alvo))
                return false;
            Letras += FRegiao.Distancia(Alvo);
        }
    }
    if (Melhor < 0)
        return false;
    const TPasso& Inicio = FPilha[static_cast<std::size_t>(Melhor)];
    ACandidato.FCaixotes.assign(Inicio.FCaixotes.begin(), Inicio.FCaixotes.end());
    // From this square the first push needs no walk, so the letter count has none for it.
    ACandidato.FJogador = Inicio.FChegada;
    ACandidato.FEmpurroes.clear();
    // Last pull first: one from 40 to 41 becomes a push from 41 the opposite way, back to 40.
    for (int T = Melhor; T >= 1; --T) {
        const TPasso& Passo = FPilha[static_cast<std::size_t>(T)];
        ACandidato.FEmpurroes.push_back(
            {Passo.FDe + FGrelha.Passo(Passo.FDirecao), Oposta(Passo.FDirecao)});
    }
    return true;
}
