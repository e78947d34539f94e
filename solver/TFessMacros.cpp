/*
 * Finds where a single crate can be carried by a breadth-first walk over states, a state being the
 * crate's square times four plus the direction of its last push, which fixes where the keeper
 * stands. Listing the macros and spelling out one of them run the same walk and differ mainly in
 * the visitor they hand it. The cut analysis tells which sides of the crate the keeper can walk
 * between, so one state stands for a whole keeper region. The state tables are reused by each
 * walk, so parent links hold only until the next one begins.
 */
#include "TFessMacros.h"

#include <algorithm>
#include <array>

TFessMacros::TFessMacros(const TTabuleiroSolver& ATabuleiro, TLimitesBusca* ALimites)
    : FTabuleiro(ATabuleiro), FLimites(ALimites), FArticulacoes(ATabuleiro) {
    const auto N = static_cast<std::size_t>(ATabuleiro.NumCasas());
    // Four entries per square, one per push direction: state 95 is square 23 reached by a push in
    // direction 3. Marks start at 0 and each walk raises its mark before use, so nothing is
    // cleared between walks.
    FEstadoMarca.assign(4 * N, 0);
    FEstadoPai.assign(4 * N, -1);
    FEstadoEmpurroes.assign(4 * N, 0);
    FCoberto.assign(4 * N, 0);
    FVistoMarca.assign(N, 0);
    FVistoRegioes.assign(4 * N, 0);
    FVistoNum.assign(N, 0);
    FFilaEstados.assign(4 * N, 0);
}

// The queue is first in, first out and each push adds one to the count, so the first state handled
// for a square and keeper region has the fewest pushes. AOcupada must mark the crate on entry; it
// is lifted during the walk and put back at the end, even when the limits break the loop.
template <class F>
void TFessMacros::Percorrer(std::vector<std::uint8_t>& AOcupada,
                            const std::vector<std::uint32_t>& AVisita, std::uint32_t AMarca,
                            TCasa ACaixote, std::uint8_t APrimeiras, bool AVigiar, int ARegioes,
                            std::uint8_t* ABloqueada, F&& AVisitar) {
    // In locals: a store into the states' tables could otherwise be taken for one
    // into the mark, the steps or the queue, read again at every state. Each state
    // enters the queue once, so it has a place for all of them.
    const std::uint32_t Marca = ++FMarcaEstado;
    const std::array<TCasa, 4> Passos = FTabuleiro.Deslocamentos();
    const std::uint8_t* Parede = FTabuleiro.Paredes();
    std::uint32_t* EstadoMarca = FEstadoMarca.data();
    std::int32_t* EstadoPai = FEstadoPai.data();
    std::uint16_t* EstadoEmpurroes = FEstadoEmpurroes.data();
    std::uint32_t* Coberto = FCoberto.data();
    std::int32_t* Fila = FFilaEstados.data();
    std::size_t Fim = 0;
    const auto Juntar = [&](TCasa ACasa, int ADirecao, std::int32_t APai, int AEmpurroes) {
        const std::int32_t Estado = ACasa * 4 + ADirecao;
        if (EstadoMarca[Estado] == Marca)
            return;
        EstadoMarca[Estado] = Marca;
        EstadoPai[Estado] = APai;
        EstadoEmpurroes[Estado] = static_cast<std::uint16_t>(AEmpurroes);
        Fila[Fim++] = Estado;
    };
    // Dead squares are refused here, so no macro ends on one or passes over one.
    const auto Livre = [&](TCasa ACasa) {
        return !Parede[ACasa] && !AOcupada[ACasa] && !FTabuleiro.Morta(ACasa);
    };
    for (int D = 0; D < 4; ++D) {
        const TCasa Passo = Passos[static_cast<std::size_t>(D)];
        // The keeper's present region, flooded with the crate in place, must hold the square
        // behind the push. A first push gets parent -1, where the walks back along the links stop.
        if ((APrimeiras >> D & 1) && AVisita[ACaixote - Passo] == AMarca && Livre(ACaixote + Passo))
            Juntar(ACaixote + Passo, D, -1, 1);
    }
    if (Fim == 0) // a crate that cannot move now costs no cut analysis
        return;
    // From here the crate's own square counts as free: the keeper may cross it, and a macro may
    // bring the crate back to it.
    AOcupada[ACaixote] = 0;
    // The crate and every keeper square of its macros lie in the region of its square.
    if (ARegioes >= 0 && ABloqueada != nullptr) {
        // The merged table needs the same lifting, and is set again straight after the analysis so
        // that the next crate finds this one in place.
        ABloqueada[ACaixote] = 0;
        FArticulacoes.ConstruirRegiaoBloqueada(ABloqueada, ACaixote, ARegioes);
        ABloqueada[ACaixote] = 1;
    } else if (ARegioes >= 0) {
        FArticulacoes.ConstruirRegiao(AOcupada, ACaixote, ARegioes);
    } else {
        FArticulacoes.Construir(AOcupada);
    }
    for (std::size_t I = 0; I < Fim; ++I) {
        // One crate on a large open board has a few hundred thousand states.
        if (AVigiar && (I & 1023) == 1023 && FLimites != nullptr && FLimites->Parar())
            break;
        const std::int32_t Estado = Fila[I];
        if (Coberto[Estado] == Marca)
            continue;
        const TCasa Casa = Estado / 4;
        const TCasa Menor =
            FArticulacoes.Peca(Casa, Casa - Passos[static_cast<std::size_t>(Estado % 4)]);
        AVisitar(Estado, static_cast<std::uint16_t>(Menor));
        // The sides of the crate in the keeper's piece: each leads to the same
        // places, so the first one met stands for all.
        for (int D = 0; D < 4; ++D) {
            const TCasa Passo = Passos[static_cast<std::size_t>(D)];
            const TCasa Lado = Casa - Passo;
            if (Parede[Lado] || AOcupada[Lado] || FArticulacoes.Peca(Casa, Lado) != Menor)
                continue;
            // Marking the side as queued keeps a later push from adding it; if it already waits in
            // the queue, the covered mark drops it there. Children take Estado as parent, not this
            // side, whose own link may be left from an earlier walk.
            const std::int32_t EstadoLado = Casa * 4 + D;
            Coberto[EstadoLado] = Marca;
            EstadoMarca[EstadoLado] = Marca;
            if (Livre(Casa + Passo))
                Juntar(Casa + Passo, D, Estado, EstadoEmpurroes[Estado] + 1);
        }
    }
    AOcupada[ACaixote] = 1;
}

void TFessMacros::Gerar(std::vector<std::uint8_t>& AOcupada,
                        const std::vector<std::uint32_t>& AVisita, std::uint32_t AMarca,
                        const std::vector<TCasa>& ACaixotes,
                        const std::vector<std::pair<int, int>>* ARestritos, TCasa AFora,
                        int ARegioes, std::vector<TMacro>& AMacros) {
    // Cleared first, so after a stop the list holds just the macros found so far, and the caller
    // must ask the limits whether it is whole.
    AMacros.clear();
    std::uint32_t MarcaVisto = 0;
    if (ARegioes >= 0) {
        const auto N = static_cast<std::size_t>(FTabuleiro.NumCasas());
        const std::uint8_t* Parede = FTabuleiro.Paredes();
        const std::uint8_t* Ocupada = AOcupada.data();
        FBloqueada.resize(N);
        std::uint8_t* Bloqueada = FBloqueada.data();
        for (std::size_t I = 0; I < N; ++I)
            Bloqueada[I] = Parede[I] | Ocupada[I];
    }
    for (std::size_t K = 0; K < ACaixotes.size(); ++K) {
        if (ACaixotes[K] == AFora)
            continue;
        if (FLimites != nullptr && FLimites->Parar())
            return;
        // One bit per direction of the first push: pairs (3, 0) and (3, 2) give crate 3 the mask 1
        // | 4 = 5. Later pushes are not restricted.
        std::uint8_t Primeiras = 0xF;
        if (ARestritos != nullptr) {
            Primeiras = 0;
            for (const auto& [Caixote, Direcao] : *ARestritos)
                if (Caixote == static_cast<int>(K))
                    Primeiras |= static_cast<std::uint8_t>(1u << Direcao);
            if (Primeiras == 0)
                continue;
        }
        const TCasa Origem = ACaixotes[K];
        // Percorrer raises FMarcaEstado by one on entry, so this is the mark it will run under.
        MarcaVisto = FMarcaEstado + 1; // one mark per crate, unique as the state mark
        Percorrer(AOcupada, AVisita, AMarca, Origem, Primeiras, true, ARegioes, FBloqueada.data(),
                  [&](std::int32_t AEstado, std::uint16_t AMenor) {
                      const TCasa Casa = AEstado / 4;
                      if (FVistoMarca[Casa] != MarcaVisto) {
                          FVistoMarca[Casa] = MarcaVisto;
                          FVistoNum[Casa] = 0;
                      }
                      // Four places are enough: a crate has four sides, so at most four separate
                      // keeper regions touch it.
                      std::uint16_t* Vistas = &FVistoRegioes[static_cast<std::size_t>(Casa) * 4];
                      if (std::find(Vistas, Vistas + FVistoNum[Casa], AMenor) !=
                          Vistas + FVistoNum[Casa])
                          return;
                      Vistas[FVistoNum[Casa]++] = AMenor;
                      std::int32_t Primeiro = AEstado;
                      while (FEstadoPai[Primeiro] >= 0)
                          Primeiro = FEstadoPai[Primeiro];
                      // Limite, Arrumados and Peso stay 0 here.
                      TMacro Macro{};
                      Macro.Caixote = static_cast<std::uint16_t>(K);
                      Macro.Para = static_cast<std::uint16_t>(Casa);
                      Macro.Jogador = AMenor;
                      Macro.Empurroes = FEstadoEmpurroes[AEstado];
                      // Capped to fit the byte, so 255 means that many or more.
                      Macro.Regioes =
                          static_cast<std::uint8_t>(std::min(FArticulacoes.RegioesSem(Casa), 255));
                      Macro.Primeira = static_cast<std::uint8_t>(Primeiro % 4);
                      Macro.Ultima = static_cast<std::uint8_t>(AEstado % 4);
                      AMacros.push_back(Macro);
                  });
    }
}

// Repeats the walk from the position before the macro, with every first push allowed, and matches
// on the final square and the keeper's lowest square. For a macro made under restrictions the run
// found may therefore start differently, but it ends in the same position. ASaida is untouched on
// failure.
bool TFessMacros::Empurroes(std::vector<std::uint8_t>& AOcupada,
                            const std::vector<std::uint32_t>& AVisita, std::uint32_t AMarca,
                            TCasa ACaixote, TCasa APara, std::uint16_t AJogador,
                            std::vector<std::pair<TCasa, int>>& ASaida) {
    std::int32_t Final = -1;
    Percorrer(AOcupada, AVisita, AMarca, ACaixote, 0xF, false, -1, nullptr,
              [&](std::int32_t AEstado, std::uint16_t AMenor) {
                  if (Final < 0 && AEstado / 4 == APara && AMenor == AJogador)
                      Final = AEstado;
              });
    if (Final < 0)
        return false;
    std::vector<std::pair<TCasa, int>> Inversa;
    // The links lead from the last push to the first, hence the reversed copy below. A state holds
    // the square after its push, so stepping back once gives the square the crate left.
    for (std::int32_t Estado = Final; Estado >= 0; Estado = FEstadoPai[Estado]) {
        const int Direcao = Estado % 4;
        Inversa.emplace_back(Estado / 4 - FTabuleiro.Deslocamento(Direcao), Direcao);
    }
    ASaida.insert(ASaida.end(), Inversa.rbegin(), Inversa.rend());
    return true;
}
