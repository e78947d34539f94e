/*
 * Makes levels place by place into a folder, then turns the folder into the ordered collection and
 * its texts. PrepararPasta has to run before Gerar, which does not itself check that the folder
 * was made with the same settings, plan and solver. Gerar fills the missing places on several
 * threads, and Montar reads the places back, sorts them by effort and avoids repeated boards. The
 * Texto methods print the list Montar fills. Results pass from Gerar to Montar through the files
 * alone, so a stopped run can be taken up again.
 */
#include "TColeccaoGerada.h"

#include "TArquivoLugar.h"
#include "TBarraProgresso.h"
#include "TForma.h"
#include "TLeitorTextos.h"
#include "TPlanoColeccao.h"
#include "TSolver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

// The text is laid out in lines because AssinaturaAceite compares it line by line and forgives
// changes in plan lines alone.
std::string TColeccaoGerada::Assinatura(const TDefinicoesGerador& ADefinicoes,
                                        const TNivelGerado& ANivel1) {
    std::ostringstream Texto;
    Texto << "semente " << ADefinicoes.FSemente << "\n"
          << "orcamento esforco " << ADefinicoes.FOrcamentos.FEsforco << " otimo "
          << ADefinicoes.FOrcamentos.FOtimo << " otimizador " << ADefinicoes.FOrcamentos.FOtimizador
          << " bytes " << ADefinicoes.FOrcamentos.FBytes << "\n"
          << "tabuleiros " << ADefinicoes.FEsforco.FTabuleirosMinimos << ' '
          << ADefinicoes.FEsforco.FTabuleirosNormais << ' '
          << ADefinicoes.FEsforco.FTabuleirosMaximos << " inicios " << ADefinicoes.FEsforco.FInicios
          << " finalizacoes " << ADefinicoes.FEsforco.FFinalizacoes << "\n"
          << TPlanoColeccao::Descricao();
    // Any change to how the solver searches changes these counts.
    for (const TModoSolver Modo : {TModoSolver::msCaracteristicas, TModoSolver::msOtimo}) {
        TOpcoesSolver Opcoes;
        Opcoes.Modo = Modo;
        // With no clock and a small node budget, the counts follow from the search and not from
        // the machine's speed. The memory limit and PontosQuentes are set as for the real
        // searches, so the probe runs the same kind of search.
        Opcoes.MaxSegundos = 0;
        Opcoes.MaxNos = 30000;
        Opcoes.MaxBytes = ADefinicoes.FOrcamentos.FBytes;
        Opcoes.PontosQuentes = false;
        const TResultadoSolver R = TSolver::Resolver(ANivel1.Linhas(), Opcoes);
        Texto << "solver " << static_cast<int>(Modo) << ": " << NomeEstado(R.Estado) << ' ' << R.Nos
              << ' ' << R.Empurroes << ' ' << R.Movimentos << "\n";
    }
    return Texto.str();
}

namespace {

std::vector<std::string> Linhas(const std::string& ATexto) {
    std::vector<std::string> Resultado;
    std::istringstream Fluxo(ATexto);
    for (std::string Linha; std::getline(Fluxo, Linha);)
        Resultado.push_back(Linha);
    return Resultado;
}

// A line of the plan, "A-B: ...", whose places A to B have no finished file in the folder.
bool TrechoPorFazer(const std::string& APasta, const std::string& ALinha) {
    int Primeiro = 0;
    int Ultimo = 0;
    char Dois = 0;
    // The third field must catch the colon, so a settings line does not pass for a stretch and a
    // change in it is refused. Places here start at 2, since level 1 is given to Montar from
    // outside.
    if (std::sscanf(ALinha.c_str(), "%d-%d%c", &Primeiro, &Ultimo, &Dois) != 3 || Dois != ':' ||
        Primeiro < 2 || Ultimo < Primeiro)
        return false;
    for (int L = Primeiro; L <= Ultimo; ++L)
        if (std::filesystem::exists(TArquivoLugar::Caminho(APasta, L)))
            return false;
    return true;
}

} // namespace

// A plan line may change while its places are unmade. Both versions are checked because the new
// one can cover other places: if 10-20: becomes 10-25:, a file for 23 refuses the change even with
// 10 to 20 all absent. Lines are paired by position, so a different number of them is refused
// outright.
bool TColeccaoGerada::AssinaturaAceite(const std::string& APasta, const std::string& AExistente,
                                       const std::string& AAssinatura) {
    const auto Antes = Linhas(AExistente);
    const auto Agora = Linhas(AAssinatura);
    if (Antes.size() != Agora.size())
        return false;
    for (std::size_t I = 0; I < Antes.size(); ++I)
        if (Antes[I] != Agora[I] &&
            !(TrechoPorFazer(APasta, Antes[I]) && TrechoPorFazer(APasta, Agora[I])))
            return false;
    return true;
}

bool TColeccaoGerada::PrepararPasta(const std::string& APasta, const std::string& AAssinatura,
                                    std::string& AErro) {
    const std::string Caminho = APasta + "/definicoes.txt";
    std::string Existente;
    if (TLeitorTextos::LerFicheiro(Caminho, Existente)) {
        if (Existente == AAssinatura)
            return true;
        if (!AssinaturaAceite(APasta, Existente, AAssinatura)) {
            AErro = "a pasta " + APasta + " foi feita com outras definicoes ou outro solver";
            return false;
        }
    }
    // Reached when no signature could be read or when an older one was accepted; replacing it
    // makes the next run compare against the plan now in use.
    std::ofstream Ficheiro(Caminho, std::ios::binary);
    Ficheiro << AAssinatura;
    if (!Ficheiro)
        AErro = "nao consegui escrever " + Caminho;
    return static_cast<bool>(Ficheiro);
}

void TColeccaoGerada::Gerar(const TOpcoesColeccao& AOpcoes) {
    std::vector<int> Pendentes;
    double PesoTotal = 0;
    // A place whose file reads back is left alone, so a repeated run does just what is missing.
    // With FPrimeiro 2 and FPasso 3 it looks at 2, 5, 8 and so on.
    for (int L = AOpcoes.FPrimeiro; L <= AOpcoes.FUltimo; L += AOpcoes.FPasso) {
        TLugarGerado Lido;
        if (TArquivoLugar::Ler(AOpcoes.FPasta, L, Lido))
            continue;
        Pendentes.push_back(L);
        PesoTotal += TPlanoColeccao::Peso(L);
    }
    std::atomic<std::size_t> Proximo{0};
    std::mutex Trinco;
    double PesoFeito = 0;
    int Feitos = 0;
    TBarraProgresso Barra(static_cast<int>(Pendentes.size()));
    const auto Trabalhar = [&] {
        // Taking the next index is one atomic step, so no two threads get the same place and a
        // slow place holds up just its own thread.
        for (std::size_t K = Proximo++; K < Pendentes.size(); K = Proximo++) {
            const int Lugar = Pendentes[K];
            TCacheSolver Cache(AOpcoes.FPasta, Lugar);
            const TPedidoLugar Pedido = TPlanoColeccao::Pedido(Lugar);
            TGeradorLugar Gerador(TGeradorLugar::DoTrecho(AOpcoes.FDefinicoes, Pedido.FRegras),
                                  Cache);
            const TLugarGerado Feito = Gerador.Gerar(Pedido);
            // Held to the end of the turn for the totals, the bar and the messages; the long
            // search above uses its own cache and generator and runs outside it.
            std::lock_guard<std::mutex> Guarda(Trinco);
            if (Feito.FEscolhas.empty())
                std::fprintf(stderr, "\nlugar %d: nenhum nivel encontrado\n", Lugar);
            else if (!TArquivoLugar::Escrever(AOpcoes.FPasta, Feito))
                std::fprintf(stderr, "\nlugar %d: nao consegui escrever\n", Lugar);
            ++Feitos;
            PesoFeito += TPlanoColeccao::Peso(Lugar);
            if (AOpcoes.FProgresso)
                Barra.Mostrar(Feitos, PesoTotal > 0 ? PesoFeito / PesoTotal : 1.0);
        }
    };
    std::vector<std::thread> Linhas;
    for (int L = 0; L < AOpcoes.FLinhas; ++L)
        Linhas.emplace_back(Trabalhar);
    for (auto& Linha : Linhas)
        Linha.join();
    if (AOpcoes.FProgresso)
        Barra.Terminar();
}

bool TColeccaoGerada::Montar(const std::string& APasta, const TNivelGerado& ANivel1,
                             std::vector<TNivelColeccao>& ANiveis, std::string& AErro) {
    ANiveis.clear();
    // Level 1 stays in front and out of the sorting. Its measure is left empty for TextoCurva to
    // work out, and its shape enters the set first so that no later level repeats it.
    ANiveis.push_back({ANivel1, TMedida{}, 1});
    std::set<std::string> Formas{TForma::Canonica(ANivel1.Linhas())};
    const auto& Trechos = TPlanoColeccao::Trechos();
    std::vector<std::pair<double, TLugarGerado>> Lugares;
    for (int T = 0; T < static_cast<int>(Trechos.size()); ++T)
        for (int L = TPlanoColeccao::PrimeiroDoTrecho(T);
             L <= Trechos[static_cast<std::size_t>(T)].FUltimo; ++L) {
            TLugarGerado Lido;
            if (!TArquivoLugar::Ler(APasta, L, Lido) || Lido.FEscolhas.empty()) {
                AErro = "falta o lugar " + std::to_string(L);
                return false;
            }
            // From the least effort to the most, each stretch of the plan weighing as much as
            // a factor of OrdemTrecho in effort: within a stretch the effort rises, and a
            // level of the next stretch (more crates, a larger board) comes before the
            // hardest of this one only when it needs that many times less effort. Blocks
            // kept whole would make the effort fall back at every new stretch.
            const double Chave = std::log(static_cast<double>(std::max<std::uint64_t>(
                                     1, Lido.FEscolhas[0].FMedida.FEsforco))) +
                                 std::log(OrdemTrecho) * T;
            // If OrdemTrecho were 4, effort 1000 in stretch 0 would give 6.91; in stretch 1,
            // effort 300 gives 5.70 + 1.39 = 7.09 and comes after it, while 200 gives 5.30 + 1.39
            // = 6.68 and comes before. Effort 0 counts as 1 because the logarithm of 0 is not
            // finite.
            Lugares.emplace_back(Chave, std::move(Lido));
        }
    // Places with equal keys keep the order of the plan, so the same files give the same
    // numbering.
    std::stable_sort(Lugares.begin(), Lugares.end(),
                     [](const auto& A, const auto& B) { return A.first < B.first; });
    for (const auto& [Chave, Lugar] : Lugares) {
        const TEscolha* Unica = nullptr;
        // The first choice with a new shape wins. The insert both tests and records the shape, and
        // stopping there leaves the later choices free for other places.
        for (const TEscolha& E : Lugar.FEscolhas)
            if (Formas.insert(TForma::Canonica(E.FNivel.Linhas())).second) {
                Unica = &E;
                break;
            }
        if (Unica == nullptr) {
            AErro = "o lugar " + std::to_string(Lugar.FLugar) + " so repete niveis anteriores";
            return false;
        }
        ANiveis.push_back({Unica->FNivel, Unica->FMedida, Lugar.FLugar});
    }
    return true;
}

std::string TColeccaoGerada::TextoNiveis(const std::vector<TNivelColeccao>& ANiveis) {
    std::string Texto = "; Kaxo - niveis com solucao (formato XSB)\r\n"
                        "; # parede, espaco = chao, . destino, $ caixote, * caixote em destino, @ "
                        "arrumador, + arrumador em destino\r\n"
                        "; niveis separados por linhas em branco; a ordem define o numero do nivel "
                        "(1, 2, 3, ...)\r\n"
                        "\r\n";
    for (std::size_t I = 0; I < ANiveis.size(); ++I) {
        if (static_cast<int>(I) < NumeradosAte)
            Texto += "; " + std::to_string(I + 1) + "\r\n";
        for (const auto& Linha : ANiveis[I].FNivel.Linhas())
            Texto += Linha + "\r\n";
        Texto += "\r\n";
    }
    return Texto;
}

std::string TColeccaoGerada::TextoSolucoes(const std::vector<TNivelColeccao>& ANiveis) {
    std::string Texto =
        "; Kaxo - solucoes validadas (formato N:MOVIMENTOS; U D L R maiusculas)\r\n";
    for (std::size_t I = 0; I < ANiveis.size(); ++I) {
        std::string Letras = ANiveis[I].FNivel.FSolucao;
        for (char& C : Letras)
            if (C >= 'a' && C <= 'z')
                C = static_cast<char>(C - 32);
        Texto += std::to_string(I + 1) + ":" + Letras + "\r\n";
    }
    return Texto;
}

std::string TColeccaoGerada::TextoCurva(const std::vector<TNivelColeccao>& ANiveis,
                                        const TOrcamentos& AOrcamentos) {
    TCacheSolver Cache("", 1);
    const TAvaliador Avaliador(AOrcamentos, Cache);
    std::string Texto;
    for (std::size_t I = 0; I < ANiveis.size(); ++I) {
        // Montar left level 1 without a measure, so it is measured here with a cache that writes
        // no file; the others carry the measure read from their place.
        const TMedida Medida =
            I == 0 ? Avaliador.MedirEsforco(ANiveis[I].FNivel) : ANiveis[I].FMedida;
        char Linha[96];
        std::snprintf(Linha, sizeof Linha, "%zu\t%zu\t%llu\t%d\n", I + 1,
                      ANiveis[I].FNivel.FCaixotes.size(),
                      static_cast<unsigned long long>(Medida.FEsforco), Medida.FResolvido ? 1 : 0);
        Texto += Linha;
    }
    return Texto;
}
