// The corral searches answer every question as the long way does: a flood for every
// region and no verdict known again by the keeper's square. Both are asked about the
// corrals of positions along random games on our own levels (and on the reference
// sets when present), with the normal budget and with one so small that the searches
// give up half way. The PI-corral pushes kept for recent positions are the ones
// found again for them, along the same games.

#include "TConjuntoPosicoes.h"
#include "TCurral.h"
#include "TImpasseCurral.h"
#include "TLeitorColeccao.h"
#include "TRestricoesRecentes.h"
#include "TTabuleiroSolver.h"

#include <QTest>
#include <map>
#include <random>
#include <set>

namespace {

// Plays one random game from a level's starting position and gives both corral tests their
// positions. The order of calls matters: Alcancar marks what the keeper reaches, Empurrar picks
// among pushes by reading those marks, and after a push the marks are stale until Alcancar runs
// again. Ocupada mirrors Caixotes as a per-square flag, so whoever changes one must change the
// other.
struct TJogo {
    const TTabuleiroSolver& Tabuleiro;
    std::vector<TCasa> Caixotes;
    TCasa Jogador;
    std::vector<std::uint8_t> Ocupada;
    // A square counts as reached when its stamp equals Marca, so raising Marca forgets the
    // previous flood without clearing the vector. Stamps and Marca both start at 0, so the
    // comparison means nothing before the first Alcancar.
    std::vector<std::uint32_t> Visita;
    std::uint32_t Marca = 0;

    explicit TJogo(const TTabuleiroSolver& ATabuleiro)
        : Tabuleiro(ATabuleiro), Caixotes(ATabuleiro.CaixotesIniciais()),
          Jogador(ATabuleiro.JogadorInicial()),
          Ocupada(static_cast<std::size_t>(ATabuleiro.NumCasas()), 0),
          Visita(static_cast<std::size_t>(ATabuleiro.NumCasas()), 0) {
        for (const TCasa Casa : Caixotes)
            Ocupada[Casa] = 1;
    }

    void Alcancar() {
        ++Marca;
        std::vector<TCasa> Fila{Jogador};
        Visita[Jogador] = Marca;
        // Goes by index because push_back may move the vector's storage while it is being walked;
        // squares added on the way are visited in the same loop.
        for (std::size_t I = 0; I < Fila.size(); ++I)
            for (int D = 0; D < 4; ++D) {
                const TCasa V = Fila[I] + Tabuleiro.Deslocamento(D);
                if (Visita[V] != Marca && !Tabuleiro.Parede(V) && !Ocupada[V]) {
                    Visita[V] = Marca;
                    Fila.push_back(V);
                }
            }
    }

    // A random push the keeper can make onto a live square; false when there is none.
    bool Empurrar(std::mt19937& AAleatorio) {
        std::vector<std::pair<std::size_t, int>> Possiveis;
        for (std::size_t K = 0; K < Caixotes.size(); ++K)
            for (int D = 0; D < 4; ++D) {
                const TCasa Passo = Tabuleiro.Deslocamento(D);
                const TCasa Para = Caixotes[K] + Passo;
                // The keeper pushes from the side opposite the move. With a crate on 12 and a step
                // of +1, square 11 must have been reached and 13 must be free of walls and crates,
                // and not dead.
                if (Visita[Caixotes[K] - Passo] == Marca && !Tabuleiro.Parede(Para) &&
                    !Ocupada[Para] && !Tabuleiro.Morta(Para))
                    Possiveis.emplace_back(K, D);
            }
        if (Possiveis.empty())
            return false;
        // The empty case has already returned, so the remainder never divides by zero. The
        // standard fixes the output of mt19937, so a seed gives the same draws on every run.
        const auto [K, D] = Possiveis[AAleatorio() % Possiveis.size()];
        Ocupada[Caixotes[K]] = 0;
        // The keeper ends on the square the crate leaves, so this is read before the crate's entry
        // moves on.
        Jogador = Caixotes[K];
        Caixotes[K] += Tabuleiro.Deslocamento(D);
        Ocupada[Caixotes[K]] = 1;
        return true;
    }
};

// Takes levels 0, 23, 46 and so on of our own file, to keep the run short, and every level of the
// reference sets. A file that can't be read adds nothing, so the result may be empty and the
// callers check for that.
std::vector<TLinhasNivel> Niveis() {
    std::vector<TLinhasNivel> Todos;
    std::vector<TLinhasNivel> Lidos;
    if (TLeitorColeccao::LerFicheiro(KAXO_NIVEIS_JOGO, Lidos))
        for (std::size_t I = 0; I < Lidos.size(); I += 23)
            Todos.push_back(Lidos[I]);
    for (const char* Conjunto : {"/classic-90.txt", "/mixed-1.txt"}) {
        Lidos.clear();
        if (TLeitorColeccao::LerFicheiro(std::string(KAXO_NIVEIS_REFERENCIA) + Conjunto, Lidos))
            Todos.insert(Todos.end(), Lidos.begin(), Lidos.end());
    }
    return Todos;
}

} // namespace

class TstImpasseCurral : public QObject {
    Q_OBJECT

private slots:
    void AsPosicoesVistas_data() {
        QTest::addColumn<int>("Comprimento");
        QTest::addColumn<int>("Posicoes");
        // The test draws twice this number of positions, with 40 values for each square. Twenty
        // draws from 40 positions are very likely to repeat some, while with twelve squares a
        // repeat is practically impossible and each insertion must report a new one.
        QTest::newRow("uma casa, poucas") << 1 << 10;
        QTest::newRow("quatro casas, a tabela cresce") << 4 << 3000;
        QTest::newRow("doze casas") << 12 << 700;
    }
    // A std::set of whole positions serves as the reference for what is new.
    void AsPosicoesVistas() {
        QFETCH(int, Comprimento);
        QFETCH(int, Posicoes);
        const auto N = static_cast<std::size_t>(Comprimento);
        TConjuntoPosicoes Vistas;
        std::vector<std::uint16_t> Store;
        std::mt19937 Aleatorio(7);
        std::set<std::vector<std::uint16_t>> Esperadas;
        for (int Busca = 0; Busca < 3; ++Busca) {
            Store.clear();
            Esperadas.clear();
            // The same object serves three searches in a row. Esperadas is emptied each time, so a
            // position left over from the search before would be reported as known and fail the
            // comparison.
            Vistas.Comecar(N);
            for (int P = 0; P < 2 * Posicoes; ++P) {
                const std::size_t Inicio = Store.size();
                for (std::size_t K = 0; K < N; ++K)
                    Store.push_back(static_cast<std::uint16_t>(Aleatorio() % 40));
                const std::vector<std::uint16_t> Posicao(Store.begin() + Inicio, Store.end());
                const bool Nova = Esperadas.insert(Posicao).second;
                // The position is already at the end of Store when it is offered; Inserir receives
                // only where it begins, its length having been given to Comecar.
                QCOMPARE(Vistas.Inserir(Store, Inicio), Nova);
                // A repeated position is cut off again, so Store holds each distinct one once,
                // back to back, beginning at multiples of N.
                if (!Nova)
                    Store.resize(Inicio);
            }
        }
    }

    void OsAtalhosDaoOsVeredictosDasInundacoes_data() {
        QTest::addColumn<int>("Orcamento");
        QTest::newRow("orçamento normal") << int(TImpasseCurral::Orcamento);
        QTest::newRow("orçamento que acaba") << 6;
    }
    void OsAtalhosDaoOsVeredictosDasInundacoes() {
        QFETCH(int, Orcamento);
        const std::vector<TLinhasNivel> Todos = Niveis();
        QVERIFY(!Todos.empty());
        int Perguntas = 0;
        int Perdidos = 0;
        for (std::size_t N = 0; N < Todos.size(); ++N) {
            TTabuleiroSolver Tabuleiro;
            Tabuleiro.Carregar(Todos[N]);
            if (Tabuleiro.CaixotesIniciais().empty())
                continue;
            // Both searchers get the same budget and memory limit and are asked the same questions
            // in the same order; SoInundacoes on Longo is the only difference between them. They
            // outlive the four games, so a verdict kept in one game can be met again in the next.
            TImpasseCurral Curto(Tabuleiro, static_cast<std::size_t>(Orcamento));
            TImpasseCurral Longo(Tabuleiro, static_cast<std::size_t>(Orcamento));
            Curto.LimitarMemoria(std::size_t{1} << 20);
            Longo.LimitarMemoria(std::size_t{1} << 20);
            Longo.SoInundacoes();
            TCurral Curral(Tabuleiro);
            std::mt19937 Aleatorio(static_cast<unsigned>(N));
            std::vector<std::pair<int, int>> Restritos;
            std::vector<TCasa> Barreira;
            // Several games from the start, so that the same corrals come back.
            for (int Jogo = 0; Jogo < 4; ++Jogo) {
                TJogo Posicao(Tabuleiro);
                for (int Passo = 0; Passo < 60; ++Passo) {
                    Posicao.Alcancar();
                    // Called here for the corrals it leaves in Curral, which the loop below reads
                    // through NumOutros, Outro and Area; the result and Restritos go unused.
                    Curral.Restringir(Posicao.Ocupada, Posicao.Visita, Posicao.Marca,
                                      Posicao.Caixotes, Restritos);
                    for (int C = 0; C < Curral.NumOutros(); ++C) {
                        std::uint32_t MarcaArea = 0;
                        Curral.Outro(C, Barreira, MarcaArea);
                        const bool Esperado = Longo.Perdido(
                            Barreira, Posicao.Ocupada, Posicao.Jogador, Curral.Area(), MarcaArea);
                        const bool Obtido = Curto.Perdido(
                            Barreira, Posicao.Ocupada, Posicao.Jogador, Curral.Area(), MarcaArea);
                        QCOMPARE(Obtido, Esperado);
                        ++Perguntas;
                        Perdidos += Esperado ? 1 : 0;
                    }
                    // A game with no push left ends before its 60 steps, and the next one starts
                    // again from the level's first position.
                    if (!Posicao.Empurrar(Aleatorio))
                        break;
                }
            }
        }
        // The games must have asked enough, both ways, for the comparison to mean anything.
        QVERIFY2(Perguntas > 1000, qPrintable(QString::number(Perguntas)));
        QVERIFY2(Perdidos > 0, qPrintable(QString::number(Perdidos)));
    }

    // Positions along random games get numbers as they come; the corral of an
    // earlier one, looked for again, must be what the store gives for it while
    // no later number took its place, and nothing once one did.
    void AsRestricoesGuardadasSaoAsDeNovo() {
        const std::vector<TLinhasNivel> Todos = Niveis();
        QVERIFY(!Todos.empty());
        int Achadas = 0;
        int Tomadas = 0;
        for (std::size_t N = 0; N < Todos.size(); ++N) {
            TTabuleiroSolver Tabuleiro;
            Tabuleiro.Carregar(Todos[N]);
            if (Tabuleiro.CaixotesIniciais().empty())
                continue;
            TCurral Curral(Tabuleiro);
            TRestricoesRecentes Recentes;
            std::vector<std::pair<int, int>> Restritos;
            // Before Activar the store must answer that it has nothing.
            QVERIFY(!Recentes.Procurar(0, Restritos));
            Recentes.Activar();
            std::mt19937 Aleatorio(static_cast<unsigned>(N));
            // Every position met: its crates and keeper, and its number's last owner.
            std::vector<std::pair<std::vector<TCasa>, TCasa>> Vistas;
            std::map<std::size_t, std::uint32_t> Dono;
            for (int Jogo = 0; Jogo < 6; ++Jogo) {
                TJogo Posicao(Tabuleiro);
                for (int Passo = 0; Passo < 80; ++Passo) {
                    Posicao.Alcancar();
                    // The number is the position's index in Vistas times 997, taken before the
                    // position is added: 0, 997, 1994. The same product gives the number back from
                    // the index further down.
                    const auto Numero = static_cast<std::uint32_t>(Vistas.size() * 997);
                    Vistas.emplace_back(Posicao.Caixotes, Posicao.Jogador);
                    if (Curral.Restringir(Posicao.Ocupada, Posicao.Visita, Posicao.Marca,
                                          Posicao.Caixotes, Restritos) &&
                        Restritos.size() <= TRestricoesRecentes::MaxEmpurroes) {
                        Recentes.Guardar(Numero, Restritos);
                        // Dono models the store: a place is the remainder by NumLugares, and the
                        // last number written there owns it. It is updated only when a list is
                        // really handed to Guardar.
                        Dono[Numero % TRestricoesRecentes::NumLugares] = Numero;
                    }
                    // An earlier position, loaded again and asked again.
                    const std::size_t Antiga = Aleatorio() % Vistas.size();
                    const auto NumeroAntiga = static_cast<std::uint32_t>(Antiga * 997);
                    // A new TJogo stands on the level's first position, so its crates' flags are
                    // cleared before the old crates are put in and flagged.
                    TJogo Outra(Tabuleiro);
                    for (const TCasa Casa : Outra.Caixotes)
                        Outra.Ocupada[Casa] = 0;
                    Outra.Caixotes = Vistas[Antiga].first;
                    Outra.Jogador = Vistas[Antiga].second;
                    for (const TCasa Casa : Outra.Caixotes)
                        Outra.Ocupada[Casa] = 1;
                    // Restringir is given the keeper's marks, so they must be made afresh for the
                    // restored position.
                    Outra.Alcancar();
                    std::vector<std::pair<int, int>> DeNovo;
                    const bool Restrita = Curral.Restringir(Outra.Ocupada, Outra.Visita,
                                                            Outra.Marca, Outra.Caixotes, DeNovo);
                    const auto Lugar = Dono.find(NumeroAntiga % TRestricoesRecentes::NumLugares);
                    const bool Guardada = Lugar != Dono.end() && Lugar->second == NumeroAntiga;
                    std::vector<std::pair<int, int>> Obtidas;
                    QCOMPARE(Recentes.Procurar(NumeroAntiga, Obtidas), Guardada);
                    if (Guardada) {
                        // A kept list came from a call that returned true, so asking again about
                        // the same position must return true as well.
                        QVERIFY(Restrita);
                        QCOMPARE(Obtidas, DeNovo);
                        ++Achadas;
                    } else {
                        // Counts both kinds of miss: a place since taken by a later number, and a
                        // position whose pushes were never stored.
                        ++Tomadas;
                    }
                    if (!Posicao.Empurrar(Aleatorio))
                        break;
                }
            }
        }
        // Without enough hits and misses, the comparisons above could pass having hardly tried one
        // of the two cases.
        QVERIFY2(Achadas > 100, qPrintable(QString::number(Achadas)));
        QVERIFY2(Tomadas > 100, qPrintable(QString::number(Tomadas)));
    }

    void UmCurralGrandeDemaisNaoSeGuarda() {
        TRestricoesRecentes Recentes;
        Recentes.Activar();
        std::vector<std::pair<int, int>> Muitos;
        // The bound is inclusive, so this builds MaxEmpurroes + 1 pushes, one too many to be kept.
        // Dropping the last one below leaves exactly the largest list that is accepted.
        for (int K = 0; K <= static_cast<int>(TRestricoesRecentes::MaxEmpurroes); ++K)
            Muitos.emplace_back(K, K % 4);
        Recentes.Guardar(5, Muitos);
        std::vector<std::pair<int, int>> Obtidas;
        QVERIFY(!Recentes.Procurar(5, Obtidas));
        Muitos.pop_back();
        Recentes.Guardar(5, Muitos);
        QVERIFY(Recentes.Procurar(5, Obtidas));
        QCOMPARE(Obtidas, Muitos);
        // Another number of the same place takes it.
        Recentes.Guardar(5 + TRestricoesRecentes::NumLugares, {{1, 2}});
        // 5 and 5 + NumLugares leave the same remainder, so the second list replaces the first,
        // and the old number must not be answered with the new one's pushes.
        QVERIFY(!Recentes.Procurar(5, Obtidas));
    }
};

QTEST_APPLESS_MAIN(TstImpasseCurral)
#include "tst_ImpasseCurral.moc"
