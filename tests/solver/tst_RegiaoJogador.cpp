// The keeper's region after a push, named by its lowest square without a flood,
// must be what a flood of the child finds; and the push distances that know the
// keeper's side.

#include "NiveisTeste.h"
#include "TDistanciasLados.h"
#include "TRegiaoJogador.h"

#include <QTest>
#include <algorithm>
#include <random>

Q_DECLARE_METATYPE(std::vector<std::string>)

class TTesteRegiaoJogador : public QObject {
    Q_OBJECT

private slots:
    void FilhoComoInundacao_data();
    void FilhoComoInundacao();
    void DistanciaSabeOLado();
};

void TTesteRegiaoJogador::FilhoComoInundacao_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::newRow("bolso") << Bolso();
    QTest::newRow("sala") << SalaGrande;
    // Corridors with dead ends and pockets behind crates, so that pushes land on
    // cut squares and free squares next to pockets.
    QTest::newRow("corredores") << Nivel({"###########", "#   #     #", "# $ # $$  #",
                                          "#  $  # $ #", "## ### #  #", "#@ $ .. ..#",
                                          "#   ###  .#", "###########"});
}

// Random pushes from the start, again from the start when no push is left; after
// each, every push of the position is checked against a flood of its child.
void TTesteRegiaoJogador::FilhoComoInundacao() {
    QFETCH(std::vector<std::string>, Linhas);
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Linhas);
    std::vector<std::uint8_t> Ocupada;
    TCasa Jogador = 0;
    const auto Recomecar = [&] {
        Ocupada.assign(static_cast<std::size_t>(Tabuleiro.NumCasas()), 0);
        for (const TCasa Casa : Tabuleiro.CaixotesIniciais())
            Ocupada[Casa] = 1;
        Jogador = Tabuleiro.JogadorInicial();
    };
    Recomecar();
    TRegiaoJogador Regiao(Tabuleiro);
    TRegiaoJogador Inundacao(Tabuleiro);
    std::mt19937 Sorte(7);
    int Verificados = 0;
    for (int Passo = 0; Passo < 200; ++Passo) {
        Regiao.Explorar(Jogador, Ocupada);
        std::vector<std::pair<TCasa, int>> Empurroes;
        for (TCasa Casa = 0; Casa < Tabuleiro.NumCasas(); ++Casa) {
            for (int D = 0; D < 4 && Ocupada[Casa]; ++D) {
                const TCasa Para = Casa + Tabuleiro.Deslocamento(D);
                if (!Regiao.Alcanca(Casa - Tabuleiro.Deslocamento(D)) || Tabuleiro.Parede(Para) ||
                    Ocupada[Para])
                    continue;
                Ocupada[Casa] = 0;
                Ocupada[Para] = 1;
                QCOMPARE(Regiao.NormalizadaFilho(Casa, Para, Ocupada),
                         Inundacao.Normalizada(Casa, Ocupada));
                ++Verificados;
                Ocupada[Para] = 0;
                Ocupada[Casa] = 1;
                Empurroes.emplace_back(Casa, D);
            }
        }
        // A walk that got stuck starts again from the start.
        if (Empurroes.empty()) {
            Recomecar();
            continue;
        }
        const auto [Casa, D] = Empurroes[Sorte() % Empurroes.size()];
        Ocupada[Casa] = 0;
        Ocupada[Casa + Tabuleiro.Deslocamento(D)] = 1;
        Jogador = Casa;
    }
    QVERIFY(Verificados > 100);
}

// A crate in a corridor three squares from the target on its left: with the keeper
// on its right, three pushes; with the keeper on its left, the keeper can never
// get round (the board's own distances say three all the same).
void TTesteRegiaoJogador::DistanciaSabeOLado() {
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Nivel({"#########", "#.  $   #", "#########"}));
    const TDistanciasLados Lados(Tabuleiro);
    const auto Casa = [&](int AColuna) { return 2 * Tabuleiro.Largura() + AColuna + 1; };
    QCOMPARE(Tabuleiro.Distancia(0, Casa(4)), std::uint16_t{3});
    QCOMPARE(Lados.Distancia(0, Lados.Codigo(Casa(4), Casa(6))), std::uint16_t{3});
    QCOMPARE(Lados.Distancia(0, Lados.Codigo(Casa(4), Casa(2))), DistanciaInfinita);
    // Pushed left once, the keeper stands behind it: two more.
    QCOMPARE(Lados.Distancia(0, Lados.CodigoEmpurrado(Casa(3), 2)), std::uint16_t{2});
}

QTEST_GUILESS_MAIN(TTesteRegiaoJogador)
#include "tst_RegiaoJogador.moc"
