#include "TColeccaoGerada.h"

#include "TAleatorio.h"
#include "TBarraProgresso.h"
#include "TForma.h"
#include "TGeradorNivel.h"

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

namespace {

std::uint64_t SementeDoNivel(const TOpcoesColeccao& AOpcoes, int ANumero, int ATentativa) {
    return TAleatorio::Misturar(
        TAleatorio::Misturar(AOpcoes.FSemente, static_cast<std::uint64_t>(ANumero)),
        static_cast<std::uint64_t>(ATentativa));
}

} // namespace

std::vector<TNivelGerado> TColeccaoGerada::Gerar(const TOpcoesColeccao& AOpcoes,
                                                 const TNivelGerado& ANivel1) {
    std::vector<TNivelGerado> Niveis(static_cast<std::size_t>(AOpcoes.FQuantidade));
    Niveis[0] = ANivel1;
    // Each level depends on its own seed only, so which thread makes it changes nothing.
    std::atomic<int> Proximo{2};
    std::atomic<int> Feitos{1};
    auto Trabalhar = [&] {
        for (int N = Proximo++; N <= AOpcoes.FQuantidade; N = Proximo++) {
            Niveis[static_cast<std::size_t>(N) - 1] =
                TGeradorNivel::Gerar(SementeDoNivel(AOpcoes, N, 0), AOpcoes.FLimiteNos);
            ++Feitos;
        }
    };
    std::vector<std::thread> Linhas;
    for (int L = 0; L < AOpcoes.FLinhas; ++L)
        Linhas.emplace_back(Trabalhar);
    TBarraProgresso Barra(AOpcoes.FQuantidade);
    while (Feitos < AOpcoes.FQuantidade) {
        if (AOpcoes.FProgresso)
            Barra.Mostrar(Feitos);
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    for (auto& Linha : Linhas)
        Linha.join();
    if (AOpcoes.FProgresso)
        Barra.Terminar();
    // A level equal to an earlier one, turned or mirrored, is made again from a new seed.
    std::set<std::string> Formas;
    for (int N = 1; N <= AOpcoes.FQuantidade; ++N) {
        auto& Nivel = Niveis[static_cast<std::size_t>(N) - 1];
        for (int Tentativa = 1; !Formas.insert(TForma::Canonica(Nivel.Linhas())).second;
             ++Tentativa)
            Nivel = TGeradorNivel::Gerar(SementeDoNivel(AOpcoes, N, Tentativa), AOpcoes.FLimiteNos);
    }
    return Niveis;
}

std::string TColeccaoGerada::TextoNiveis(const std::vector<TNivelGerado>& ANiveis) {
    std::string Texto = "; Kaxo - niveis com solucao (formato XSB)\r\n"
                        "; # parede, espaco = chao, . destino, $ caixote, * caixote em destino, @ "
                        "arrumador, + arrumador em destino\r\n"
                        "; niveis separados por linhas em branco; a ordem define o numero do nivel "
                        "(1, 2, 3, ...)\r\n"
                        "\r\n";
    for (std::size_t I = 0; I < ANiveis.size(); ++I) {
        if (static_cast<int>(I) < NumeradosAte)
            Texto += "; " + std::to_string(I + 1) + "\r\n";
        for (const auto& Linha : ANiveis[I].Linhas())
            Texto += Linha + "\r\n";
        Texto += "\r\n";
    }
    return Texto;
}

std::string TColeccaoGerada::TextoSolucoes(const std::vector<TNivelGerado>& ANiveis) {
    std::string Texto =
        "; Kaxo - solucoes validadas (formato N:MOVIMENTOS; U D L R maiusculas)\r\n";
    for (std::size_t I = 0; I < ANiveis.size(); ++I) {
        std::string Letras = ANiveis[I].FSolucao;
        for (char& C : Letras)
            if (C >= 'a' && C <= 'z')
                C = static_cast<char>(C - 32);
        Texto += std::to_string(I + 1) + ":" + Letras + "\r\n";
    }
    return Texto;
}
