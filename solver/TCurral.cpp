#include "TCurral.h"

#include <array>

TCurral::TCurral(const TTabuleiroSolver& ATabuleiro)
    : FTabuleiro(ATabuleiro), FCongelamento(ATabuleiro),
      FEnchemTodos(ATabuleiro.CaixotesIniciais().size() == ATabuleiro.Destinos().size()) {
    const auto N = static_cast<std::size_t>(ATabuleiro.NumCasas());
    FArea.assign(N, 0);
    FAreaJuntas.assign(N, 0);
    FBarreira.assign(N, 0);
    FNumeroCaixote.assign(N, 0);
    FImovelMarca.assign(N, 0);
    FImovel.assign(N, 0);
    FFila.assign(N, 0);
}

bool TCurral::Restringir(std::vector<std::uint8_t>& AOcupada,
                         const std::vector<std::uint32_t>& AVisita, std::uint32_t AMarca,
                         const std::vector<TCasa>& ACaixotes,
                         std::vector<std::pair<int, int>>& AEmpurroes) {
    for (std::size_t K = 0; K < ACaixotes.size(); ++K)
        FNumeroCaixote[ACaixotes[K]] = static_cast<std::uint32_t>(K + 1);
    bool Restrito = false;
    ++FMarcaImovel;
    const std::uint32_t Primeira = FMarca + 1;
    FOutros.clear();
    FOutrosCaixotes.clear();
    FJuntar.clear();
    for (const TCasa Caixote : ACaixotes) {
        for (int D = 0; D < 4; ++D) {
            const TCasa Vizinha = Caixote + FTabuleiro.Deslocamento(D);
            if (FTabuleiro.Parede(Vizinha) || AOcupada[Vizinha] || AVisita[Vizinha] == AMarca ||
                FArea[Vizinha] >= Primeira)
                continue;
            ++FMarca;
            FNumFila = 0;
            FCaixotesBarreira.clear();
            Inundar(Vizinha, AOcupada, AVisita, AMarca);
            if (!Examinar(AOcupada, AVisita, AMarca)) {
                if (FPrecisa) {
                    FOutrosCaixotes.insert(FOutrosCaixotes.end(), FCaixotesBarreira.begin(),
                                           FCaixotesBarreira.end());
                    FOutros.emplace_back(FMarca, FOutrosCaixotes.size());
                    if (FOutroCurral >= 0)
                        FJuntar.emplace_back(Vizinha, FOutroCurral);
                }
                continue;
            }
            Escolher(Restrito, AEmpurroes);
            if (AEmpurroes.empty())
                break;
        }
        if (Restrito && AEmpurroes.empty())
            break;
    }
    // A corral that fails only for a push from, or into, another corral may pass
    // once the two are taken as one: the keeper reaches neither. Flooded apart, so
    // that the corrals of FOutros keep their marks.
    FArea.swap(FAreaJuntas);
    for (std::size_t I = 0; I < FJuntar.size() && !(Restrito && AEmpurroes.empty()); ++I) {
        ++FMarca;
        FNumFila = 0;
        FCaixotesBarreira.clear();
        Inundar(FJuntar[I].first, AOcupada, AVisita, AMarca);
        TCasa Outro = FJuntar[I].second;
        for (int Vez = 0; Vez < MaxJuntados && Outro >= 0; ++Vez) {
            if (FArea[Outro] != FMarca)
                Inundar(Outro, AOcupada, AVisita, AMarca);
            if (Examinar(AOcupada, AVisita, AMarca)) {
                Escolher(Restrito, AEmpurroes);
                break;
            }
            Outro = FPrecisa ? FOutroCurral : -1;
        }
    }
    FArea.swap(FAreaJuntas);
    for (const TCasa Caixote : ACaixotes)
        FNumeroCaixote[Caixote] = 0;
    return Restrito;
}

// The corral just examined, when it is a PI-corral with fewer pushes than the one
// kept so far.
void TCurral::Escolher(bool& ARestrito, std::vector<std::pair<int, int>>& AEmpurroes) {
    if (!ARestrito || FCandidatos.size() < AEmpurroes.size()) {
        AEmpurroes = FCandidatos;
        ARestrito = true;
    }
}

// The free squares joined to ADe that the keeper cannot reach, and the crates
// that touch them, added to the corral in FFila and FCaixotesBarreira.
void TCurral::Inundar(TCasa ADe, const std::vector<std::uint8_t>& AOcupada,
                      const std::vector<std::uint32_t>& AVisita, std::uint32_t AMarca) {
    // Everything in locals: a store into the marks could otherwise be taken for
    // one into the steps, the mark or the queue's bounds, read again for every
    // neighbour. The order of the squares and of the barrier stays the same.
    const std::array<TCasa, 4> Passos = FTabuleiro.Deslocamentos();
    const std::uint8_t* Parede = FTabuleiro.Paredes();
    const std::uint8_t* Ocupada = AOcupada.data();
    const std::uint32_t* Visita = AVisita.data();
    std::uint32_t* Area = FArea.data();
    std::uint32_t* Barreira = FBarreira.data();
    TCasa* Fila = FFila.data();
    const std::uint32_t Marca = FMarca;
    std::size_t Fim = FNumFila;
    Fila[Fim++] = ADe;
    Area[ADe] = Marca;
    for (std::size_t I = FNumFila; I < Fim; ++I) {
        const TCasa Casa = Fila[I];
        // Four steps, unrolled: the loop's own count cost a fifth of the flood.
#pragma GCC unroll 4
        for (const TCasa Passo : Passos) {
            const TCasa Vizinha = Casa + Passo;
            if (Parede[Vizinha])
                continue;
            if (Ocupada[Vizinha]) {
                if (Barreira[Vizinha] != Marca) {
                    Barreira[Vizinha] = Marca;
                    FCaixotesBarreira.push_back(Vizinha);
                }
                continue;
            }
            if (Area[Vizinha] == Marca || Visita[Vizinha] == AMarca)
                continue;
            Area[Vizinha] = Marca;
            Fila[Fim++] = Vizinha;
        }
    }
    FNumFila = Fim;
}

// True when the corral just flooded is a PI-corral that still needs pushes; its
// pushes are then in FCandidatos.
bool TCurral::Examinar(std::vector<std::uint8_t>& AOcupada,
                       const std::vector<std::uint32_t>& AVisita, std::uint32_t AMarca) {
    FPrecisa = false;
    FOutroCurral = -1;
    for (std::size_t I = 0; I < FNumFila && FEnchemTodos && !FPrecisa; ++I)
        FPrecisa = FTabuleiro.Destino(FFila[I]);
    for (std::size_t I = 0; I < FCaixotesBarreira.size() && !FPrecisa; ++I)
        FPrecisa = !FTabuleiro.Destino(FCaixotesBarreira[I]);
    if (!FPrecisa)
        return false;
    FCandidatos.clear();
    const std::uint32_t Marca = FMarca;
    const std::uint32_t* Area = FArea.data();
    const std::uint32_t* Barreira = FBarreira.data();
    const std::uint32_t* Visita = AVisita.data();
    for (const TCasa Caixote : FCaixotesBarreira) {
        // A frozen crate never moves, and holds the others like a wall.
        if (Imovel(Caixote, AOcupada))
            continue;
        for (int D = 0; D < 4; ++D) {
            const TCasa Passo = FTabuleiro.Deslocamento(D);
            const TCasa De = Caixote - Passo;
            const TCasa Para = Caixote + Passo;
            // Pushes that stay impossible until the barrier itself moves.
            if (FTabuleiro.Parede(De) || Area[De] == Marca || Barreira[De] == Marca ||
                FTabuleiro.Parede(Para) || FTabuleiro.Morta(Para) || Barreira[Para] == Marca)
                continue;
            if ((AOcupada[De] && Imovel(De, AOcupada)) ||
                (AOcupada[Para] && Imovel(Para, AOcupada)))
                continue;
            // Another crate could leave the keeper's square or the crate's way later,
            // and then the push would be there to make: no promise can be given.
            if (AOcupada[De] || AOcupada[Para])
                return false;
            if (Area[Para] != Marca || Visita[De] != AMarca) {
                // A push from a square that the keeper cannot reach either, or into
                // one: those squares belong to another corral.
                if (Area[Para] != Marca && Visita[Para] != AMarca)
                    FOutroCurral = Para;
                else if (Area[Para] == Marca && Visita[De] != AMarca)
                    FOutroCurral = De;
                return false;
            }
            FCandidatos.emplace_back(static_cast<int>(FNumeroCaixote[Caixote]) - 1, D);
        }
    }
    return true;
}

bool TCurral::Imovel(TCasa ACaixote, std::vector<std::uint8_t>& AOcupada) {
    if (FImovelMarca[ACaixote] != FMarcaImovel) {
        FImovelMarca[ACaixote] = FMarcaImovel;
        FImovel[ACaixote] = FCongelamento.Imovel(ACaixote, AOcupada) ? 1 : 0;
    }
    return FImovel[ACaixote] != 0;
}

// AIndice must be below NumOutros(); it is not checked. The next Restringir replaces these lists.
void TCurral::Outro(int AIndice, std::vector<TCasa>& ACaixotes, std::uint32_t& AMarca) const {
    const auto I = static_cast<std::size_t>(AIndice);
    const std::size_t Inicio = I == 0 ? 0 : FOutros[I - 1].second;
    ACaixotes.assign(FOutrosCaixotes.begin() + static_cast<std::ptrdiff_t>(Inicio),
                     FOutrosCaixotes.begin() + static_cast<std::ptrdiff_t>(FOutros[I].second));
    AMarca = FOutros[I].first;
}
