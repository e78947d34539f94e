/*
 * Searches backwards from the solved board by pulling crates off their targets, to find start
 * positions that lie many pushes away. CriarRaizes enters the solved positions, Explorar expands
 * nodes in the order they were added, and Inserir keeps each position once. A node is an index
 * into parallel arrays, and its key is the crate squares followed by the smallest square of the
 * keeper's region. Candidatos then picks among the deepest nodes, and Reconstruir turns their
 * pulls into pushes.
 */
#include "TBuscaInversa.h"

#include <algorithm>

TBuscaInversa::TBuscaInversa(const TGrelha& AGrelha, int ALimiteNos)
    : FGrelha(AGrelha), FLimiteNos(ALimiteNos),
      FNumCaixotes(static_cast<int>(AGrelha.Destinos().size())),
      FTamanhoChave(static_cast<std::size_t>(FNumCaixotes) + 1) {
    // The size stays a power of two because Inserir wraps with a mask, and at least twice the node
    // limit keeps probe runs short: a limit of 200,000 gives 524,288 slots.
    std::size_t Tamanho = 1024;
    while (Tamanho < static_cast<std::size_t>(ALimiteNos) * 2)
        Tamanho *= 2;
    FTabela.assign(Tamanho, -1);
    FOcupado.assign(static_cast<std::size_t>(AGrelha.Tamanho()), 0);
}

void TBuscaInversa::Explorar() {
    CriarRaizes();
    // FPai grows while the loop runs, which makes it the queue of a breadth-first search. The
    // limit is tested between expansions, so the last one may pass it by up to four nodes per
    // crate.
    for (int No = 0; No < static_cast<int>(FPai.size()); ++No) {
        if (static_cast<int>(FPai.size()) >= FLimiteNos)
            break;
        Expandir(No);
    }
}

void TBuscaInversa::CriarRaizes() {
    // Every region of the solved board is a start: the last push may leave the keeper anywhere.
    const std::vector<int> Destinos = FGrelha.Destinos();
    for (int D : Destinos)
        FOcupado[D] = 1;
    std::vector<std::uint16_t> Chave(Destinos.begin(), Destinos.end());
    Chave.push_back(0);
    std::vector<std::uint8_t> JaVisto(FOcupado.size(), 0);
    for (int I = 0; I < FGrelha.Tamanho(); ++I) {
        // One flood marks a whole region, so each region gives a single root. Its parent of -1 is
        // what later ends the walk in Reconstruir.
        if (!FGrelha.Livre(I) || FOcupado[I] || JaVisto[I])
            continue;
        FRegiao.Preencher(FGrelha, FOcupado, I);
        for (int C : FRegiao.Celulas())
            JaVisto[C] = 1;
        Chave.back() = static_cast<std::uint16_t>(FRegiao.Minimo());
        Inserir(Chave, -1, 0, 0, FRegiao.Minimo());
    }
    // FOcupado is shared by the methods and must be all clear between calls.
    for (int D : Destinos)
        FOcupado[D] = 0;
}

void TBuscaInversa::Expandir(int ANo) {
    // The key is copied because Inserir appends to FChaves, and that growth may move the storage.
    const std::vector<std::uint16_t> Pai(Chave(ANo), Chave(ANo) + FTamanhoChave);
    for (int J = 0; J < FNumCaixotes; ++J)
        FOcupado[Pai[static_cast<std::size_t>(J)]] = 1;
    FRegiao.Preencher(FGrelha, FOcupado, Pai.back());
    std::vector<std::uint16_t> Filho(FTamanhoChave);
    for (int J = 0; J < FNumCaixotes; ++J) {
        const int Caixote = Pai[static_cast<std::size_t>(J)];
        for (int D = 0; D < 4; ++D) {
            // For a pull the keeper stands on Para and steps back to Chegada while the crate
            // follows: with a step of 1, a crate on 20 needs the keeper on 21, who ends on 22 with
            // the crate on 21.
            const int Para = Caixote + FGrelha.Passo(D);
            const int Chegada = Para + FGrelha.Passo(D);
            if (!FRegiao.Alcancado(Para) || !FGrelha.Livre(Chegada) || FOcupado[Chegada])
                continue;
            // The pull is made only for the flood and undone at once, since the remaining pulls
            // start from the parent's board. A second flood object keeps the parent's region
            // intact in FRegiao.
            FOcupado[Caixote] = 0;
            FOcupado[Para] = 1;
            FRegiaoFilho.Preencher(FGrelha, FOcupado, Chegada);
            FOcupado[Para] = 0;
            FOcupado[Caixote] = 1;
            std::copy(Pai.begin(), Pai.end() - 1, Filho.begin());
            Filho[static_cast<std::size_t>(J)] = static_cast<std::uint16_t>(Para);
            // Crates are interchangeable, so sorting gives the same squares the same key whichever
            // crate went where. The region entry at the end stays out of the sort.
            std::sort(Filho.begin(), Filho.end() - 1);
            Filho.back() = static_cast<std::uint16_t>(FRegiaoFilho.Minimo());
            Inserir(Filho, ANo, Caixote, D, Chegada);
        }
    }
    for (int J = 0; J < FNumCaixotes; ++J)
        FOcupado[Pai[static_cast<std::size_t>(J)]] = 0;
}

std::uint64_t TBuscaInversa::Dispersao(const std::uint16_t* AChave) const {
    std::uint64_t H = 0xCBF29CE484222325ULL;
    for (std::size_t I = 0; I < FTamanhoChave; ++I)
        H = (H ^ AChave[I]) * 0x100000001B3ULL;
    // Only the low bits choose a slot, so the high bits are folded into them.
    return H ^ (H >> 29);
}

bool TBuscaInversa::Inserir(const std::vector<std::uint16_t>& AChave, int APai, int ADe,
                            int ADirecao, int AChegada) {
    const std::size_t Mascara = FTabela.size() - 1;
    // Probes slot after slot until an empty one, marked -1, or an equal key turns up. Nodes arrive
    // in breadth-first order, so the first arrival already has the fewest pulls and a later
    // duplicate can be dropped.
    for (std::size_t Pos = Dispersao(AChave.data()) & Mascara;; Pos = (Pos + 1) & Mascara) {
        const int Existente = FTabela[Pos];
        if (Existente < 0) {
            const int Novo = static_cast<int>(FPai.size());
            FTabela[Pos] = Novo;
            FChaves.insert(FChaves.end(), AChave.begin(), AChave.end());
            FPai.push_back(APai);
            FPuxadoDe.push_back(static_cast<std::uint16_t>(ADe));
            FDirecao.push_back(static_cast<std::uint8_t>(ADirecao));
            FChegada.push_back(static_cast<std::uint16_t>(AChegada));
            const int Profundidade =
                APai < 0 ? 0 : FProfundidade[static_cast<std::size_t>(APai)] + 1;
            FProfundidade.push_back(static_cast<std::uint16_t>(Profundidade));
            FProfundidadeMaxima = std::max(FProfundidadeMaxima, Profundidade);
            return true;
        }
        if (std::equal(AChave.begin(), AChave.end(), Chave(Existente)))
            return false;
    }
}

std::vector<TCandidato> TBuscaInversa::Candidatos(TAleatorio& AAleatorio, int AQuantos) const {
    std::vector<int> Fundos;
    // Keeps the deepest level and the one above it, never the solved roots: with a maximum of 12,
    // depths 11 and 12 qualify; with 1, only depth 1.
    for (int No = 0; No < static_cast<int>(FPai.size()); ++No)
        if (FProfundidade[static_cast<std::size_t>(No)] + 1 >= FProfundidadeMaxima &&
            FProfundidade[static_cast<std::size_t>(No)] > 0)
            Fundos.push_back(No);
    std::vector<TCandidato> Resultado;
    while (!Fundos.empty() && static_cast<int>(Resultado.size()) < AQuantos) {
        const auto Pos =
            static_cast<std::size_t>(AAleatorio.Inteiro(0, static_cast<int>(Fundos.size()) - 1));
        Resultado.push_back(Reconstruir(Fundos[Pos]));
        // The last entry fills the gap, so no node is drawn twice. With too few nodes the result
        // is shorter than AQuantos.
        Fundos[Pos] = Fundos.back();
        Fundos.pop_back();
    }
    return Resultado;
}

TCandidato TBuscaInversa::Reconstruir(int ANo) const {
    TCandidato Candidato;
    Candidato.FCaixotes.assign(Chave(ANo), Chave(ANo) + FNumCaixotes);
    // The keeper starts where the last pull left him, on the side from which the first push is
    // made.
    Candidato.FJogador = FChegada[static_cast<std::size_t>(ANo)];
    // Each pull, undone, is a push; walking up to the solved position gives them in order.
    for (int No = ANo; FPai[static_cast<std::size_t>(No)] >= 0;
         No = FPai[static_cast<std::size_t>(No)]) {
        const int D = FDirecao[static_cast<std::size_t>(No)];
        // The crate now stands one step from where it was pulled: a pull from 20 to 21 becomes a
        // push from 21 in the opposite direction.
        const int De = FPuxadoDe[static_cast<std::size_t>(No)] + FGrelha.Passo(D);
        Candidato.FEmpurroes.push_back({De, Oposta(D)});
    }
    return Candidato;
}
