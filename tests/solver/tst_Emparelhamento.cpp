// The whole assignment is the cheapest of all the ways to give each crate its own
// target, tried one by one; the bound of a position with one crate moved, as the
// search asks for it from a prepared parent, agrees with the whole assignment; so
// does a position prepared from the one before it, along a walk of a few crates moved,
// and one prepared from the kept assignment of an earlier position, its parent.

#include "TEmparelhamento.h"

#include <QTest>
#include <algorithm>
#include <limits>
#include <random>

// Compares two ways to the same lower bound on random crate positions. One object is prepared with
// a parent position and then asked about single crates moved elsewhere; the other works out each
// resulting position in full. Preparar must come before the LimiteMovido calls that refer to its
// position, and its own result is checked too.
Q_DECLARE_METATYPE(std::vector<std::string>)

class TTesteEmparelhamento : public QObject {
    Q_OBJECT

private slots:
    void CompletoIgualAoMelhorDeTodos_data() { Salas(); }
    void CompletoIgualAoMelhorDeTodos();
    void MovidoIgualAoCompleto_data();
    void MovidoIgualAoCompleto();
    void RetomadoIgualAoCompleto_data() { MovidoIgualAoCompleto_data(); }
    void RetomadoIgualAoCompleto();
    void DoPaiIgualAoCompleto_data() { MovidoIgualAoCompleto_data(); }
    void DoPaiIgualAoCompleto();

private:
    static void Salas();
};

namespace {
// The board's floor, without its dead squares when AVivas.
std::vector<TCasa> Casas(const TTabuleiroSolver& ATabuleiro, bool AVivas) {
    std::vector<TCasa> Resultado;
    for (TCasa C = 0; C < ATabuleiro.NumCasas(); ++C)
        if (!ATabuleiro.Parede(C) && !(AVivas && ATabuleiro.Morta(C)))
            Resultado.push_back(C);
    return Resultado;
}

// AVezes crates of APosicao moved at random to live squares not taken, the crates
// then in order, as the search keeps them.
void Mexer(std::vector<TCasa>& APosicao, const std::vector<TCasa>& AVivas, int AVezes,
           std::mt19937& AGerador) {
    for (int M = 0; M < AVezes; ++M) {
        const TCasa Para = AVivas[AGerador() % AVivas.size()];
        if (std::find(APosicao.begin(), APosicao.end(), Para) == APosicao.end())
            APosicao[AGerador() % APosicao.size()] = Para;
    }
    std::sort(APosicao.begin(), APosicao.end());
}

// Every child of APosicao with crate AK pushed to a free square has, from the
// prepared instance, the bound that a fresh one finds.
void ConfirmarFilhos(TEmparelhamento& APreparado, TEmparelhamento& ANovo,
                     const std::vector<TCasa>& APosicao, const std::vector<TCasa>& ALivres,
                     int AK) {
    const int Caixotes = static_cast<int>(APosicao.size());
    for (const TCasa Para : ALivres) {
        if (std::find(APosicao.begin(), APosicao.end(), Para) != APosicao.end())
            continue;
        std::vector<TCasa> Movida = APosicao;
        Movida[AK] = Para;
        QCOMPARE(APreparado.LimiteMovido(AK, Para), ANovo.LimiteInferior(Movida.data(), Caixotes));
    }
}

// The cheapest assignment by trying every ordered choice of ACaixotes.size() targets.
int MelhorDeTodos(const TTabuleiroSolver& ATabuleiro, const std::vector<TCasa>& ACaixotes) {
    std::vector<int> Destinos(ATabuleiro.Destinos().size());
    for (std::size_t D = 0; D < Destinos.size(); ++D)
        Destinos[D] = static_cast<int>(D);
    int Melhor = LimiteInfinito;
    do {
        int Soma = 0;
        for (std::size_t K = 0; K < ACaixotes.size() && Soma != LimiteInfinito; ++K) {
            const std::uint16_t D = ATabuleiro.Distancia(Destinos[K], ACaixotes[K]);
            Soma = D == DistanciaInfinita ? LimiteInfinito : Soma + D;
        }
        Melhor = std::min(Melhor, Soma);
    } while (std::next_permutation(Destinos.begin(), Destinos.end()));
    return Melhor;
}
} // namespace

void TTesteEmparelhamento::CompletoIgualAoMelhorDeTodos() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(int, Caixotes);
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Linhas);
    std::vector<TCasa> Livres = Casas(Tabuleiro, true); // mostly boards with an answer
    TEmparelhamento Emparelhamento(Tabuleiro);
    std::mt19937 Gerador(5);
    int Finitos = 0;
    for (int Ensaio = 0; Ensaio < 200; ++Ensaio) {
        std::shuffle(Livres.begin(), Livres.end(), Gerador);
        const std::vector<TCasa> Posicao(Livres.begin(), Livres.begin() + Caixotes);
        const int Esperado = MelhorDeTodos(Tabuleiro, Posicao);
        QCOMPARE(Emparelhamento.LimiteInferior(Posicao.data(), Caixotes), Esperado);
        Finitos += Esperado != LimiteInfinito;
    }
    QVERIFY(Finitos > 0);
}

void TTesteEmparelhamento::Salas() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<int>("Caixotes");
    // Corners and a one-way pocket give squares from which some targets, or all,
    // cannot be reached.
    QTest::newRow("sala com cantos")
        << std::vector<std::string>{"#########", "#.  #  .#", "#   #   #", "#  .   .#",
                                    "#   ##  #", "#.     @#", "#########"}
        << 5;
    QTest::newRow("corredor de destinos")
        << std::vector<std::string>{"##########", "#.#  #   #", "#.#      #",
                                    "#.#  ##  #", "#..     @#", "##########"}
        << 5;
    QTest::newRow("menos caixotes do que destinos")
        << std::vector<std::string>{"########", "#. .  .#", "#      #",
                                    "# ##   #", "#.    @#", "########"}
        << 3;
}

void TTesteEmparelhamento::MovidoIgualAoCompleto_data() {
    Salas();
    // Enough crates that a moved one's new target is reached through long chains
    // of the others giving theirs up, as on the large levels.
    QTest::newRow("treze caixotes")
        << std::vector<std::string>{"############", "#.  . #  . #", "#  ..    . #", "# . #  #.  #",
                                    "#   . .    #", "# ##   # . #", "#  .     .@#", "############"}
        << 13;
}

void TTesteEmparelhamento::MovidoIgualAoCompleto() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(int, Caixotes);
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Linhas);
    std::vector<TCasa> Livres = Casas(Tabuleiro, false);
    TEmparelhamento Pai(Tabuleiro);
    TEmparelhamento Completo(Tabuleiro);
    std::mt19937 Gerador(11);
    int Finitos = 0;
    for (int Ensaio = 0; Ensaio < 40; ++Ensaio) {
        std::shuffle(Livres.begin(), Livres.end(), Gerador);
        std::vector<TCasa> Posicao(Livres.begin(), Livres.begin() + Caixotes);
        std::sort(Posicao.begin(), Posicao.end());
        QCOMPARE(Pai.Preparar(Posicao.data(), Caixotes),
                 Completo.LimiteInferior(Posicao.data(), Caixotes));
        for (int K = 0; K < Caixotes; ++K) {
            for (const TCasa Para : Livres) {
                if (std::find(Posicao.begin(), Posicao.end(), Para) != Posicao.end())
                    continue;
                std::vector<TCasa> Movida = Posicao;
                Movida[K] = Para;
                const int Esperado = Completo.LimiteInferior(Movida.data(), Caixotes);
                QCOMPARE(Pai.LimiteMovido(K, Para), Esperado);
                Finitos += Esperado != LimiteInfinito;
            }
        }
    }
    QVERIFY(Finitos > 0);
}

// The search prepares position after position with one instance, and most crates
// keep their squares from one to the next: those keep their targets, and the rest
// are found again from the kept potentials. Each position, and each child of it,
// must have the bound that a fresh instance finds.
void TTesteEmparelhamento::RetomadoIgualAoCompleto() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(int, Caixotes);
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Linhas);
    const std::vector<TCasa> Livres = Casas(Tabuleiro, false);
    std::vector<TCasa> Vivas = Casas(Tabuleiro, true); // the walk keeps mostly to answers
    std::mt19937 Gerador(3);
    std::shuffle(Vivas.begin(), Vivas.end(), Gerador);
    std::vector<TCasa> Posicao(Vivas.begin(), Vivas.begin() + Caixotes);
    TEmparelhamento Retomado(Tabuleiro);
    int Finitos = 0;
    for (int Passo = 0; Passo < 300; ++Passo) {
        // Mostly one crate, now and then several, as when the search jumps elsewhere.
        const int Movidos = Passo % 17 == 0 ? Caixotes / 2 + 1 : 1 + Passo % 2;
        Mexer(Posicao, Vivas, Movidos, Gerador);
        TEmparelhamento Novo(Tabuleiro);
        const int Esperado = Novo.LimiteInferior(Posicao.data(), Caixotes);
        QCOMPARE(Retomado.Preparar(Posicao.data(), Caixotes), Esperado);
        Finitos += Esperado != LimiteInfinito;
        const int K = static_cast<int>(Gerador() % Posicao.size());
        ConfirmarFilhos(Retomado, Novo, Posicao, Livres, K);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(Finitos > 0);
}

// The feature-space search prepares a position from its parent's kept assignment,
// the parent any earlier position: one kept long ago, one whose place a later key
// took, one never kept, or none. Each position, and each child of it, must have the
// bound that a fresh instance finds.
void TTesteEmparelhamento::DoPaiIgualAoCompleto() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(int, Caixotes);
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Linhas);
    const std::vector<TCasa> Livres = Casas(Tabuleiro, false);
    std::vector<TCasa> Vivas = Casas(Tabuleiro, true);
    std::mt19937 Gerador(7);
    std::vector<TCasa> Raiz;
    do {
        std::shuffle(Vivas.begin(), Vivas.end(), Gerador);
        Raiz.assign(Vivas.begin(), Vivas.begin() + Caixotes);
    } while (TEmparelhamento(Tabuleiro).LimiteInferior(Raiz.data(), Caixotes) == LimiteInfinito);
    // Keys far apart as well as near, so that some share a place. As in the search,
    // only positions with a bound have children.
    std::vector<std::pair<std::uint32_t, std::vector<TCasa>>> Vistas{{0, Raiz}};
    TEmparelhamento Guardado(Tabuleiro);
    int Finitos = 0;
    for (std::uint32_t Passo = 1; Passo < 300; ++Passo) {
        const auto& [ChavePai, DoPai] = Vistas[Gerador() % Vistas.size()];
        std::vector<TCasa> Posicao = DoPai;
        Mexer(Posicao, Vivas, 1 + static_cast<int>(Passo % 3), Gerador);
        const std::uint32_t Pai = Passo % 23 == 0   ? std::numeric_limits<std::uint32_t>::max()
                                  : Passo % 19 == 0 ? Passo + 1000000 // never kept
                                                    : ChavePai;
        const std::uint32_t Chave = Passo % 5 == 0 ? Passo * 4096 : Passo;
        TEmparelhamento Novo(Tabuleiro);
        const int Esperado = Novo.LimiteInferior(Posicao.data(), Caixotes);
        QCOMPARE(Guardado.PrepararDe(Posicao.data(), Caixotes, Chave, Pai), Esperado);
        Finitos += Esperado != LimiteInfinito;
        const int K = static_cast<int>(Gerador() % Posicao.size());
        ConfirmarFilhos(Guardado, Novo, Posicao, Livres, K);
        if (QTest::currentTestFailed())
            return;
        if (Esperado != LimiteInfinito)
            Vistas.emplace_back(Chave, Posicao);
    }
    QVERIFY(Finitos > 0);
}

QTEST_GUILESS_MAIN(TTesteEmparelhamento)
#include "tst_Emparelhamento.moc"
