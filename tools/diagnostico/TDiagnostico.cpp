/*
 * Replays a known solution on the board and measures the positions along it with the solver's own
 * tests, bound and counts. Analisar walks the letters once to check them and collect the pushes,
 * rewinds, then goes over the pushes again in runs: Oferta looks at the position before a run,
 * Olhar at the one after each push, and Resumir turns the collected steps into totals. They share
 * one current position (FOcupada, FCaixotes and FJogador, which must agree) and the marks of
 * Alcancar, which hold for the latest flood alone, so the keeper's region has to be flooded before
 * anything reads them.
 */
#include "TDiagnostico.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <tuple>

namespace {
// As the feature-space search reserves it for the small corral searches.
constexpr std::size_t BytesImpasse = (std::size_t{16} << 20) - (std::size_t{256} << 10);

// Upper and lower case give the same direction; a character that is no step gives -1, which
// Analisar skips.
int DirecaoDaLetra(char ALetra) {
    // tolower is undefined for negative values other than EOF, which a plain char may hold, hence
    // the cast to unsigned char.
    const char Minuscula = static_cast<char>(std::tolower(static_cast<unsigned char>(ALetra)));
    for (int D = 0; D < 4; ++D)
        if (LetrasPasso[D] == Minuscula)
            return D;
    return -1;
}

// One push, kept without the walk that led to it: the second pass needs no more, since walking
// does not change the keeper's region.
struct TEmpurraoSolucao {
    TCasa De; // the crate's square before the push
    int Direcao;
};
} // namespace

TDiagnostico::TDiagnostico(const TTabuleiroSolver& ATabuleiro, int AFolga)
    : FTabuleiro(ATabuleiro), FFolga(AFolga), FOrdem(ATabuleiro, nullptr, true),
      FCongelamento(ATabuleiro), FEmparelhamento(ATabuleiro), FCurral(ATabuleiro),
      FImpasse(ATabuleiro), FQuentes(ATabuleiro), FGerador(ATabuleiro) {
    // 16 MiB less 256 KiB, that is 16515072 bytes.
    FImpasse.LimitarMemoria(BytesImpasse);
    // Kept as a member because CodificarCaixotes takes it again for each position: the codes and
    // the tables given to the matching must come from the same distances.
    FLados = std::make_unique<TDistanciasLados>(ATabuleiro);
    FEmparelhamento.UsarDistancias(FLados->Tabela(), FLados->NumCodigos(), FLados->Minimas());
    // Starts with the plan's own order, so that an order equal to the plan, or to one already
    // kept, is dropped and FOutras holds distinct orders.
    std::vector<std::vector<TCasa>> Vistas{FOrdem.Ordem()};
    for (const TCasa Casa : ATabuleiro.CaixotesIniciais()) {
        auto Outra = std::make_unique<TOrdemEnchimento>(ATabuleiro, nullptr, true, Casa);
        if (std::find(Vistas.begin(), Vistas.end(), Outra->Ordem()) != Vistas.end())
            continue;
        Vistas.push_back(Outra->Ordem());
        FOutras.push_back(std::move(Outra));
    }
    // Marks start at 0 and Alcancar raises FMarca before using it, so a 0 here means not yet
    // visited.
    const auto N = static_cast<std::size_t>(ATabuleiro.NumCasas());
    FVisita.assign(N, 0);
    FFila.reserve(N);
}

// Starts afresh from the board on each call, so an earlier call that stopped on an error leaves
// nothing behind. On an error the report comes back with Erro set and without steps or totals.
TRelatorioDiagnostico TDiagnostico::Analisar(const std::string& ASolucao) {
    TRelatorioDiagnostico Relatorio;
    Relatorio.Caixotes = static_cast<int>(FTabuleiro.CaixotesIniciais().size());
    Relatorio.TamanhoPlano = FOrdem.Tamanho();
    FOcupada.assign(static_cast<std::size_t>(FTabuleiro.NumCasas()), 0);
    FCaixotes = FTabuleiro.CaixotesIniciais();
    std::sort(FCaixotes.begin(), FCaixotes.end());
    for (const TCasa Casa : FCaixotes)
        FOcupada[Casa] = 1;
    FJogador = FTabuleiro.JogadorInicial();
    Relatorio.ArrumadosInicio = FOrdem.Arrumados(FOcupada, FFolga);
    const TEstado Inicio = Guardar();

    // The pushes first, by the game's rules, so that each macro knows where it ends.
    std::vector<TEmpurraoSolucao> Empurroes;
    // Whether a letter is a push is decided by the crate on the board, not by the letter's case.
    for (const char Letra : ASolucao) {
        const int D = DirecaoDaLetra(Letra);
        if (D < 0)
            continue;
        const TCasa Passo = FTabuleiro.Deslocamento(D);
        const TCasa Seguinte = FJogador + Passo;
        if (FTabuleiro.Parede(Seguinte)) {
            Relatorio.Erro = "a solução anda contra uma parede";
            return Relatorio;
        }
        if (FOcupada[Seguinte]) {
            if (FTabuleiro.Parede(Seguinte + Passo) || FOcupada[Seguinte + Passo]) {
                Relatorio.Erro = "a solução empurra um caixote que não se move";
                return Relatorio;
            }
            // Noted before the crate moves, since De is the square it leaves.
            Empurroes.push_back({Seguinte, D});
            Empurrar(Seguinte, D);
        } else {
            FJogador = Seguinte;
        }
    }
    // Has to be asked here, while the board still shows the end of the solution; the next step
    // rewinds it.
    Relatorio.Resolve = std::all_of(FTabuleiro.Destinos().begin(), FTabuleiro.Destinos().end(),
                                    [&](TCasa ADestino) { return FOcupada[ADestino] != 0; });
    Repor(Inicio);

    // When each target was filled for good: the push after which it stays full.
    std::vector<int> EnchidoEm(static_cast<std::size_t>(FTabuleiro.NumCasas()), 0);
    Relatorio.Empurroes = static_cast<int>(Empurroes.size());
    TCasa Fora = -1;
    for (std::size_t I = 0; I < Empurroes.size();) {
        // A run of pushes of one crate is one macro of the search.
        std::size_t Fim = I + 1;
        // The run goes on while the next push starts where the last one ended; a square holds one
        // crate, so it is the same one. Turns and walks in between do not end it: with a step of
        // +1, a push from 40 ends on 41, and a next push from 41 in any direction still belongs to
        // the run.
        while (Fim < Empurroes.size() &&
               Empurroes[Fim].De ==
                   Empurroes[Fim - 1].De + FTabuleiro.Deslocamento(Empurroes[Fim - 1].Direcao))
            ++Fim;
        const TCasa Para =
            Empurroes[Fim - 1].De + FTabuleiro.Deslocamento(Empurroes[Fim - 1].Direcao);
        // The run is played ahead just to learn in which region the keeper ends, then taken back,
        // because Oferta must see the position before the run.
        const TEstado Antes = Guardar();
        for (std::size_t J = I; J < Fim; ++J)
            Empurrar(Empurroes[J].De, Empurroes[J].Direcao);
        const TCasa JogadorFinal = MenorDaRegiao(FJogador);
        Repor(Antes);
        Relatorio.MacrosSolucao.push_back(
            Oferta(Fora, Empurroes[I].De, Empurroes[I].Direcao, Para, JogadorFinal));
        ++Relatorio.Macros;
        for (std::size_t J = I; J < Fim; ++J) {
            const TCasa De = Empurroes[J].De;
            const TCasa Destino = De + FTabuleiro.Deslocamento(Empurroes[J].Direcao);
            Empurrar(De, Empurroes[J].Direcao);
            // A later push onto the same target overwrites the earlier one: filled at push 5,
            // left, and filled again at 12, it keeps 12.
            if (FTabuleiro.Destino(Destino))
                EnchidoEm[Destino] = static_cast<int>(J) + 1;
            TPassoDiagnostico Passo;
            Passo.Empurrao = static_cast<int>(J) + 1;
            Passo.Macro = Relatorio.Macros;
            Passo.FimMacro = J + 1 == Fim;
            Olhar(Passo, Destino);
            Relatorio.Passos.push_back(Passo);
        }
        // The next run's Oferta is told where this one left its crate; the first run gets -1.
        Fora = Para;
        I = Fim;
    }
    Resumir(Relatorio, EnchidoEm);
    return Relatorio;
}

void TDiagnostico::Repor(const TEstado& AEstado) {
    FOcupada = AEstado.Ocupada;
    FCaixotes = AEstado.Caixotes;
    FJogador = AEstado.Jogador;
}

// ADe must hold a crate, as the result of the search in FCaixotes is used unchecked. The keeper
// ends on the square the crate left.
void TDiagnostico::Empurrar(TCasa ADe, int ADirecao) {
    const TCasa Para = ADe + FTabuleiro.Deslocamento(ADirecao);
    FOcupada[ADe] = 0;
    FOcupada[Para] = 1;
    *std::find(FCaixotes.begin(), FCaixotes.end(), ADe) = Para;
    // Sorting can change a crate's index: with a step of +8, {10, 12} becomes {12, 18} when the
    // crate on 10 is pushed. An index is therefore good only until the next push.
    std::sort(FCaixotes.begin(), FCaixotes.end());
    FJogador = ADe;
}

// The position as the search would file it, and every pruning that would cut it.
void TDiagnostico::Olhar(TPassoDiagnostico& APasso, TCasa APara) {
    // Only the crate just pushed is tested here, the others having been tested when they moved.
    APasso.Morta = FTabuleiro.Morta(APara);
    APasso.Congelada = FCongelamento.Perdida(APara, FOcupada);
    CodificarCaixotes(FLados.get(), FCaixotes, FJogador, FCodigos);
    APasso.Limite =
        FEmparelhamento.LimiteInferior(FCodigos.data(), static_cast<int>(FCodigos.size()));
    APasso.SemAtribuicao = APasso.Limite == LimiteInfinito;
    // Restringir is given these marks, so the flood must start from the keeper in the present
    // position.
    Alcancar(FJogador);
    // An empty list counts as no way out only when the answer is true.
    const bool Restrito = FCurral.Restringir(FOcupada, FVisita, FMarca, FCaixotes, FRestritos);
    APasso.CurralSemSaida = Restrito && FRestritos.empty();
    // One lost corral is enough, so the loop stops at the first.
    for (int I = 0; I < FCurral.NumOutros() && !APasso.CurralPerdido; ++I) {
        std::uint32_t Marca = 0;
        FCurral.Outro(I, FBarreira, Marca);
        APasso.CurralPerdido =
            FImpasse.Perdido(FBarreira, FOcupada, FJogador, FCurral.Area(), Marca);
    }
    APasso.Arrumados = FOrdem.Arrumados(FOcupada, FFolga);
    APasso.ArrumadosVarias = ArrumadosVarias();
    APasso.Regioes = ContarRegioes();
    APasso.Quentes = FQuentes.Quantos(FOcupada, FCaixotes);
}

// The macros the search makes of the present position, as it makes and advises
// them, and where the solution's next one (the crate on ADe carried to APara, the
// keeper's region then named by AJogadorFinal) stands among them.
TMacroDiagnostico TDiagnostico::Oferta(TCasa AFora, TCasa ADe, int APrimeira, TCasa APara,
                                       TCasa AJogadorFinal) {
    TMacroDiagnostico Resultado;
    // FCaixotes stays as it is throughout Oferta, so this index can be compared with those of the
    // macros and of FRestritos.
    const int Caixote = Indice(ADe);
    Alcancar(FJogador);
    const int Regioes = ContarRegioes();
    const int Arrumados = FOrdem.Arrumados(FOcupada, FFolga);
    const bool Restrito = FCurral.Restringir(FOcupada, FVisita, FMarca, FCaixotes, FRestritos);
    Resultado.PiRestrito = Restrito;
    Resultado.PiExclui =
        Restrito && std::find(FRestritos.begin(), FRestritos.end(),
                              std::pair<int, int>{Caixote, APrimeira}) == FRestritos.end();
    // The list is passed only when there is a restriction; otherwise a null pointer lets the
    // generator work without one.
    FGerador.Gerar(FOcupada, FVisita, FMarca, FCaixotes, Restrito ? &FRestritos : nullptr, AFora,
                   Regioes, FMacros);
    CodificarCaixotes(FLados.get(), FCaixotes, FJogador, FCodigos);
    // Prepared once for the position before any macro; LimiteMovido below then judges each macro
    // by its one moved crate.
    FEmparelhamento.Preparar(FCodigos.data(), static_cast<int>(FCodigos.size()));
    std::size_t Validas = 0;
    std::vector<int> Varias; // the most filled over every order, after each macro
    // Macro is a copy, because the kept ones are packed to the front of the same vector. Validas
    // never passes the reading index: with the second of three dropped, the third lands in slot 1.
    for (TMacro Macro : FMacros) {
        const TCasa De = FCaixotes[Macro.Caixote];
        FOcupada[De] = 0;
        FOcupada[Macro.Para] = 1;
        const bool Perdida =
            FCongelamento.Perdida(Macro.Para, FOcupada) ||
            FEmparelhamento.LimiteMovido(Macro.Caixote,
                                         CodigoEmpurrado(FLados.get(), Macro.Para, Macro.Ultima)) ==
                LimiteInfinito;
        if (!Perdida) {
            // Capped before the cast to a byte, where 300 would turn into 44.
            Macro.Arrumados =
                static_cast<std::uint8_t>(std::min(FOrdem.Arrumados(FOcupada, FFolga), 255));
            Macro.Peso = 1;
            FMacros[Validas++] = Macro;
            // Pushed together with the packed macro, so Varias[I] belongs to FMacros[I].
            Varias.push_back(ArrumadosVarias());
        }
        // The board must be put back before the next macro, which also starts from the present
        // position, and before AgoraVarias is counted.
        FOcupada[Macro.Para] = 0;
        FOcupada[De] = 1;
    }
    FMacros.resize(Validas);
    // The two advisors, as the search has them, and one more that fills the most
    // targets in any of the orders.
    int Enchimento = -1;
    int Ligacao = -1;
    int EnchimentoVarias = -1;
    const int AgoraVarias = ArrumadosVarias();
    for (int I = 0; I < static_cast<int>(FMacros.size()); ++I) {
        const TMacro& M = FMacros[I];
        // Only a macro that raises the present count qualifies; the highest wins, then the fewest
        // pushes, then the earlier. With 3 filled now and offers of 4 in 7 pushes, 5 in 9 and 5 in
        // 6, the third is picked.
        if (M.Arrumados > Arrumados &&
            (Enchimento < 0 || M.Arrumados > FMacros[Enchimento].Arrumados ||
             (M.Arrumados == FMacros[Enchimento].Arrumados &&
              M.Empurroes < FMacros[Enchimento].Empurroes)))
            Enchimento = I;
        if (Varias[I] > AgoraVarias &&
            (EnchimentoVarias < 0 || Varias[I] > Varias[EnchimentoVarias] ||
             (Varias[I] == Varias[EnchimentoVarias] &&
              M.Empurroes < FMacros[EnchimentoVarias].Empurroes)))
            EnchimentoVarias = I;
        // Fewest regions, and fewer than now; the strict comparison keeps the earlier of equals.
        // From 3 regions, offers of 2, 1 and 1 give the second.
        if (M.Regioes < std::min(Regioes, 255) &&
            (Ligacao < 0 || M.Regioes < FMacros[Ligacao].Regioes))
            Ligacao = I;
    }
    Resultado.Oferecidas = static_cast<int>(FMacros.size());
    for (int I = 0; I < static_cast<int>(FMacros.size()); ++I) {
        const TMacro& M = FMacros[I];
        // The keeper's region counts too: the same crate on the same square with the keeper shut
        // on another side is a different macro.
        if (M.Caixote == Caixote && M.Para == APara && M.Jogador == AJogadorFinal) {
            Resultado.Oferecida = true;
            Resultado.Recomendada = I == Enchimento || I == Ligacao;
            Resultado.RecomendadaVarias = I == EnchimentoVarias;
        }
    }
    return Resultado;
}

int TDiagnostico::ArrumadosVarias() const {
    int Arrumados = FOrdem.Arrumados(FOcupada, FFolga);
    for (const auto& Outra : FOutras)
        Arrumados = std::max(Arrumados, Outra->Arrumados(FOcupada, FFolga));
    return Arrumados;
}

// Breadth-first flood from ADe over free floor. Raising FMarca makes the old marks stale without
// clearing the table, and FFila ends up holding exactly the squares reached.
void TDiagnostico::Alcancar(TCasa ADe) {
    ++FMarca;
    FFila.clear();
    FFila.push_back(ADe);
    FVisita[ADe] = FMarca;
    // By index, as the queue grows while it is being read.
    for (std::size_t I = 0; I < FFila.size(); ++I)
        for (int D = 0; D < 4; ++D) {
            const TCasa Vizinha = FFila[I] + FTabuleiro.Deslocamento(D);
            if (FVisita[Vizinha] == FMarca || FTabuleiro.Parede(Vizinha) || FOcupada[Vizinha])
                continue;
            FVisita[Vizinha] = FMarca;
            FFila.push_back(Vizinha);
        }
}

// Gives one name to a region wherever in it the keeper stands. It floods anew, so earlier marks
// are lost; the queue holds at least ADe, so there is always a minimum.
TCasa TDiagnostico::MenorDaRegiao(TCasa ADe) {
    Alcancar(ADe);
    return *std::min_element(FFila.begin(), FFila.end());
}

// Free regions of the board, as the search counts them: one region per piece of
// the floor that the crates of FOcupada leave joined.
int TDiagnostico::ContarRegioes() {
    FArticulacoes.Construir(FOcupada);
    return FArticulacoes.Regioes();
}

// A square without a crate gives the number of crates, one past the last index.
int TDiagnostico::Indice(TCasa ACasa) const {
    return static_cast<int>(std::find(FCaixotes.begin(), FCaixotes.end(), ACasa) -
                            FCaixotes.begin());
}

void TDiagnostico::Resumir(TRelatorioDiagnostico& ARelatorio,
                           const std::vector<int>& AEnchidoEm) const {
    const std::vector<TCasa>& Plano = FOrdem.Ordem();
    for (const TCasa Destino : Plano)
        ARelatorio.Plano.emplace_back(Destino, AEnchidoEm[Destino]);
    int Pares = 0;
    int Concordantes = 0;
    for (std::size_t I = 0; I < Plano.size(); ++I)
        for (std::size_t J = I + 1; J < Plano.size(); ++J) {
            const int A = AEnchidoEm[Plano[I]];
            const int B = AEnchidoEm[Plano[J]];
            // A push fills one target, so equal times mean that both are 0, and such a pair says
            // nothing about order.
            if (A == B)
                continue;
            ++Pares;
            // Planned targets filled at pushes 4, 9 and 6 give three pairs, two of them in order:
            // a share of 2/3.
            Concordantes += A < B;
        }
    ARelatorio.Ordens = 1 + static_cast<int>(FOutras.size());
    // With no pair to compare, the share is 1 and the division by zero is avoided.
    ARelatorio.Concordancia = Pares > 0 ? static_cast<double>(Concordantes) / Pares : 1.0;
    // The planned targets from the first, each filled for good no later than the
    // next and no later than any target outside that prefix.
    const auto& Destinos = FTabuleiro.Destinos();
    int Prefixo = 0;
    // With the times 4, 9 and 6 the first target passes, but the second, at 9, comes after the one
    // at 6 outside the prefix, so the prefix is 1.
    while (Prefixo < static_cast<int>(Plano.size())) {
        const int Tempo = AEnchidoEm[Plano[Prefixo]];
        bool Primeiro = true;
        for (const TCasa Destino : Destinos)
            if (AEnchidoEm[Destino] < Tempo && std::find(Plano.begin(), Plano.begin() + Prefixo,
                                                         Destino) == Plano.begin() + Prefixo)
                Primeiro = false;
        if (!Primeiro)
            break;
        ++Prefixo;
    }
    ARelatorio.PrefixoPlano = Prefixo;

    int Anterior = ARelatorio.ArrumadosInicio;
    for (const TPassoDiagnostico& Passo : ARelatorio.Passos) {
        // Pushes count from 1, so 0 can stand for not yet found.
        if (ARelatorio.PrimeiroArrumado == 0 && Passo.Arrumados > 0)
            ARelatorio.PrimeiroArrumado = Passo.Empurrao;
        if (ARelatorio.PrimeiroVarias == 0 && Passo.ArrumadosVarias > 0)
            ARelatorio.PrimeiroVarias = Passo.Empurrao;
        if (Passo.Arrumados < Anterior) {
            ++ARelatorio.Quedas;
            // Strictly greater, so the first of equal falls keeps its push.
            if (Anterior - Passo.Arrumados > ARelatorio.MaiorQueda) {
                ARelatorio.MaiorQueda = Anterior - Passo.Arrumados;
                ARelatorio.EmpurraoMaiorQueda = Passo.Empurrao;
            }
        }
        Anterior = Passo.Arrumados;
        // A position cut by several prunings adds just 1.
        ARelatorio.Cortes += Passo.Morta || Passo.Congelada || Passo.SemAtribuicao ||
                             Passo.CurralSemSaida || Passo.CurralPerdido;
    }
    // Along the macros' ends, the root first.
    int Maximo = ARelatorio.ArrumadosInicio;
    int Frio = 0;
    int Patamar = 0;
    std::set<std::tuple<int, int, int>> Celulas;
    for (const TPassoDiagnostico& Passo : ARelatorio.Passos) {
        if (!Passo.FimMacro)
            continue;
        // The set keeps a cell once however often the path returns to it; the starting position is
        // not put in.
        Celulas.emplace(Passo.Arrumados, Passo.Regioes, Passo.Quentes);
        // Both stretches are measured against the old height, so Maximo is raised only afterwards.
        // From 2, with ends at 3, 1, 2, 3 and 4, the cold stretch reaches 2 (the ends at 1 and 2)
        // and the plateau 3, since coming back to 3 is no new height.
        Frio = Passo.Arrumados < Maximo ? Frio + 1 : 0;
        Patamar = Passo.Arrumados > Maximo ? 0 : Patamar + 1;
        Maximo = std::max(Maximo, Passo.Arrumados);
        ARelatorio.MaiorFrio = std::max(ARelatorio.MaiorFrio, Frio);
        ARelatorio.MaiorPatamar = std::max(ARelatorio.MaiorPatamar, Patamar);
    }
    ARelatorio.Celulas = static_cast<int>(Celulas.size());
    for (const TMacroDiagnostico& Macro : ARelatorio.MacrosSolucao) {
        ARelatorio.PiRestrito += Macro.PiRestrito;
        ARelatorio.PiExclui += Macro.PiExclui;
        // Oferta sets the advisors' flags only on a macro it finds, so one that is not offered
        // also counts as not recommended in both totals below.
        ARelatorio.NaoOferecidas += !Macro.Oferecida;
        ARelatorio.NaoRecomendadas += !Macro.Recomendada;
        ARelatorio.NaoRecomendadasVarias += !Macro.Recomendada && !Macro.RecomendadaVarias;
    }
}
