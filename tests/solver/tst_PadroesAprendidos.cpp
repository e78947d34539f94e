// Deadlock patterns learned from the small corral searches: a pattern proved on one
// position prunes another that holds its crates, with the keeper in its region,
// whatever else differs; never one whose keeper stands in another region; and the
// searches that prune by them still solve what they solved and still prove lost
// what is lost. Through the log that the fast mode's searches of one level share,
// a pattern one search proves prunes in another, and a search that starts late
// starts with all the others learned.

#include "NiveisTeste.h"
#include "ReplayJogo.h"
#include "TBusca.h"
#include "TFessBusca.h"
#include "TImpasseCurral.h"
#include "TLeitorColeccao.h"
#include "TSimuladorSolver.h"
#include "TSolucaoEmpurroes.h"
#include "TSolver.h"

#include <QTest>

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {
// The pocket at column 1 of row 2 is a dead corner: the crate beside it can never
// be pushed, since the keeper cannot get behind it and above and below it are a
// square of floor and a wall. Everything else is open room.
const std::vector<std::string> Quarto = {"#########", "##    . #", "# $$    #", "###   . #",
                                         "#  $  . #", "#       #", "#   @   #", "#########"};

TCasa Em(const TTabuleiroSolver& ATabuleiro, int AColuna, int ALinha) {
    for (TCasa Casa = 0; Casa < ATabuleiro.NumCasas(); ++Casa)
        if (ATabuleiro.Coluna(Casa) == AColuna && ATabuleiro.Linha(Casa) == ALinha)
            return Casa;
    return -1;
}

struct TPonto {
    int Coluna;
    int Linha;
};
} // namespace

Q_DECLARE_METATYPE(std::vector<TPonto>)

class TstPadroesAprendidos : public QObject {
    Q_OBJECT

private slots:
    void OutraPosicao_data();
    void OutraPosicao();
    void BuscasComPadroes_data();
    void BuscasComPadroes();
    void PartilhadosEntreImpasses();
    void LogForaDoLimite();
    void SegundaBuscaComecaComTodos();
};

void TstPadroesAprendidos::OutraPosicao_data() {
    QTest::addColumn<std::vector<TPonto>>("Caixotes");
    QTest::addColumn<TPonto>("Jogador");
    QTest::addColumn<bool>("Inteiro");   // pruned by the pattern as proved
    QTest::addColumn<bool>("Encolhido"); // pruned by the pattern made smaller
    // The barrier crate and its neighbour stay, the third crate has gone elsewhere
    // and the keeper stands elsewhere in the big room.
    QTest::newRow("outros caixotes noutro lado")
        << std::vector<TPonto>{{2, 2}, {3, 2}, {6, 5}} << TPonto{1, 5} << true << true;
    // The neighbour has gone: only the smaller pattern, the stuck crate alone, holds.
    QTest::newRow("sem o vizinho")
        << std::vector<TPonto>{{2, 2}, {5, 4}, {6, 5}} << TPonto{3, 2} << false << true;
    // The same crates, the keeper in the pocket: he can push the crate out.
    QTest::newRow("jogador no bolso")
        << std::vector<TPonto>{{2, 2}, {3, 2}, {3, 4}} << TPonto{1, 2} << false << false;
}

// Learned on the level's start (the pocket's corral, keeper in the room), asked of
// a position just after a crate went to the stuck crate's square.
void TstPadroesAprendidos::OutraPosicao() {
    QFETCH(std::vector<TPonto>, Caixotes);
    QFETCH(TPonto, Jogador);
    QFETCH(bool, Inteiro);
    QFETCH(bool, Encolhido);
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Quarto);
    const auto N = static_cast<std::size_t>(Tabuleiro.NumCasas());
    const TCasa Preso = Em(Tabuleiro, 2, 2);
    for (const bool Encolher : {false, true}) {
        TImpasseCurral Impasse(Tabuleiro);
        Impasse.LimitarMemoria(std::size_t{1} << 20);
        Impasse.AprenderPadroes(Encolher);
        std::vector<std::uint8_t> Ocupada(N, 0);
        for (const TCasa Casa : Tabuleiro.CaixotesIniciais())
            Ocupada[Casa] = 1;
        std::vector<std::uint32_t> Area(N, 0);
        Area[Em(Tabuleiro, 1, 2)] = 1;
        QVERIFY(Impasse.Perdido({Preso}, Ocupada, Tabuleiro.JogadorInicial(), Area, 1));
        QCOMPARE(Impasse.Padroes()->Quantos(), std::size_t{1});
        std::fill(Ocupada.begin(), Ocupada.end(), 0);
        for (const auto [Coluna, Linha] : Caixotes)
            Ocupada[Em(Tabuleiro, Coluna, Linha)] = 1;
        const TCasa Guarda = Em(Tabuleiro, Jogador.Coluna, Jogador.Linha);
        QCOMPARE(Impasse.PadraoPerdido(Ocupada, Guarda, Preso), Encolher ? Encolhido : Inteiro);
        QCOMPARE(Impasse.Padroes()->PerdidaToda(Ocupada, Guarda), Encolher ? Encolhido : Inteiro);
    }
}

void TstPadroesAprendidos::BuscasComPadroes_data() {
    QTest::addColumn<int>("Modo");
    QTest::addColumn<bool>("Encolher");
    QTest::newRow("características") << static_cast<int>(TModoSolver::msCaracteristicas) << false;
    QTest::newRow("características, encolhidos")
        << static_cast<int>(TModoSolver::msCaracteristicas) << true;
    QTest::newRow("melhor primeiro") << static_cast<int>(TModoSolver::msMelhorPrimeiro) << false;
    QTest::newRow("melhor primeiro, encolhidos")
        << static_cast<int>(TModoSolver::msMelhorPrimeiro) << true;
}

// The pruning keeps every solution: each level of a sample of ours that the search
// solves without patterns it solves with them, the answer replayed by the game;
// and an exhausted search is still a proof, on a level with a stuck crate.
void TstPadroesAprendidos::BuscasComPadroes() {
    QFETCH(int, Modo);
    QFETCH(bool, Encolher);
    TOpcoesSolver Opcoes;
    Opcoes.Modo = static_cast<TModoSolver>(Modo);
    Opcoes.MaxSegundos = 0;
    Opcoes.MaxNos = 50000;
    Opcoes.MaxBytes = std::size_t{256} << 20;
    TOpcoesSolver ComPadroes = Opcoes;
    ComPadroes.PadroesAprendidos = true;
    ComPadroes.EncolherPadroes = Encolher;
    QCOMPARE(TSolver::Resolver(Quarto, ComPadroes).Estado, TEstadoSolver::esSemSolucao);
    std::vector<TLinhasNivel> Niveis;
    QVERIFY(TLeitorColeccao::LerFicheiro(KAXO_NIVEIS_JOGO, Niveis));
    int Resolvidos = 0;
    for (std::size_t I = 0; I < Niveis.size(); I += 149) {
        const TResultadoSolver Sem = TSolver::Resolver(Niveis[I], Opcoes);
        if (Sem.Estado != TEstadoSolver::esResolvido)
            continue;
        // Another way through may need more positions than the budget; never a proof.
        const TResultadoSolver Com = TSolver::Resolver(Niveis[I], ComPadroes);
        QVERIFY2(Com.Estado == TEstadoSolver::esResolvido ||
                     Com.Estado == TEstadoSolver::esLimiteNos,
                 NomeEstado(Com.Estado));
        if (Com.Estado != TEstadoSolver::esResolvido)
            continue;
        QVERIFY(JogoAceita(Niveis[I], Com.Solucao));
        ++Resolvidos;
    }
    QVERIFY(Resolvidos > 0);
}

namespace {
// A corral tester on Quarto that learns its patterns and shares them as AFonte.
struct TImpasseQuarto {
    TImpasseQuarto(const TTabuleiroSolver& ATabuleiro, TPadroesPartilhados& ALog, int AFonte)
        : Impasse(ATabuleiro) {
        Impasse.LimitarMemoria(std::size_t{1} << 20);
        Impasse.AprenderPadroes(true);
        Impasse.PartilharPadroes(&ALog, AFonte);
    }
    // The pocket's corral of the level's start, keeper in the room: lost.
    bool ProvarBolso(const TTabuleiroSolver& ATabuleiro) {
        const auto N = static_cast<std::size_t>(ATabuleiro.NumCasas());
        std::vector<std::uint8_t> Ocupada(N, 0);
        for (const TCasa Casa : ATabuleiro.CaixotesIniciais())
            Ocupada[Casa] = 1;
        std::vector<std::uint32_t> Area(N, 0);
        Area[Em(ATabuleiro, 1, 2)] = 1;
        return Impasse.Perdido({Em(ATabuleiro, 2, 2)}, Ocupada, ATabuleiro.JogadorInicial(), Area,
                               1);
    }
    TImpasseCurral Impasse;
};

// Another position that only the stuck crate's pattern, made smaller, prunes.
bool PodaOutra(const TTabuleiroSolver& ATabuleiro, TImpasseCurral& AImpasse) {
    std::vector<std::uint8_t> Ocupada(static_cast<std::size_t>(ATabuleiro.NumCasas()), 0);
    for (const auto [Coluna, Linha] : {TPonto{2, 2}, TPonto{5, 4}, TPonto{6, 5}})
        Ocupada[Em(ATabuleiro, Coluna, Linha)] = 1;
    return AImpasse.PadraoPerdido(Ocupada, Em(ATabuleiro, 3, 2), Em(ATabuleiro, 2, 2));
}
} // namespace

// What one tester proves, another prunes by once it looks at the log, counted as
// taken in; none takes its own back, nor publishes what it took in or already
// knew; and the log's blocks count in the bound it shares.
void TstPadroesAprendidos::PartilhadosEntreImpasses() {
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Quarto);
    TOrcamentoMemoria Partilhado(std::size_t{1} << 20);
    {
        TPadroesPartilhados Log(Tabuleiro, std::size_t{64} << 10, &Partilhado);
        TImpasseQuarto Um(Tabuleiro, Log, 0);
        TImpasseQuarto Outro(Tabuleiro, Log, 1);
        QVERIFY(Um.ProvarBolso(Tabuleiro));
        QCOMPARE(Log.Quantos(), std::size_t{1});
        QVERIFY(Log.Bytes() > 0);
        QCOMPARE(Partilhado.Usados(), Log.Bytes());
        QVERIFY(!PodaOutra(Tabuleiro, Outro.Impasse));
        Outro.Impasse.ImportarPadroes();
        QCOMPARE(Outro.Impasse.Importados(), std::uint64_t{1});
        QVERIFY(PodaOutra(Tabuleiro, Outro.Impasse));
        QCOMPARE(Outro.Impasse.PodadosImportados(), std::uint64_t{1});
        // Its own pattern prunes too, but is not counted as taken in.
        QVERIFY(PodaOutra(Tabuleiro, Um.Impasse));
        QCOMPARE(Um.Impasse.PodadosImportados(), std::uint64_t{0});
        Um.Impasse.ImportarPadroes();
        QCOMPARE(Um.Impasse.Importados(), std::uint64_t{0});
        // Proved again by the one that took it in: known, so not published twice.
        QVERIFY(Outro.ProvarBolso(Tabuleiro));
        QCOMPARE(Log.Quantos(), std::size_t{1});
        QCOMPARE(Outro.Impasse.Padroes()->Quantos(), std::size_t{1});
    }
    QCOMPARE(Partilhado.Usados(), std::size_t{0});
}

// A log whose bound is spent publishes nothing, and the search keeps its own
// pattern all the same.
void TstPadroesAprendidos::LogForaDoLimite() {
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Quarto);
    TOrcamentoMemoria Partilhado(std::size_t{1} << 20);
    TPadroesPartilhados Log(Tabuleiro, 4, &Partilhado);
    TImpasseQuarto Um(Tabuleiro, Log, 0);
    QVERIFY(Um.ProvarBolso(Tabuleiro));
    QCOMPARE(Um.Impasse.Padroes()->Quantos(), std::size_t{1});
    QCOMPARE(Log.Quantos(), std::size_t{0});
    QCOMPARE(Partilhado.Usados(), std::size_t{0});
}

// The fast mode's best-first thread and the search it hands over to, one after
// the other on one log: the second takes in, at its start, every pattern the
// first published, prunes by them, and still solves soundly. Over a sample of
// our levels the patterns taken in must prune somewhere, or the log would be
// an ornament.
void TstPadroesAprendidos::SegundaBuscaComecaComTodos() {
    std::vector<TLinhasNivel> Niveis;
    QVERIFY(TLeitorColeccao::LerFicheiro(KAXO_NIVEIS_JOGO, Niveis));
    TOpcoesSolver Opcoes;
    Opcoes.MaxSegundos = 0;
    Opcoes.MaxBytes = std::size_t{256} << 20;
    Opcoes.PadroesAprendidos = true;
    Opcoes.EncolherPadroes = true;
    std::uint64_t Podados = 0;
    for (std::size_t I = 0; I < Niveis.size(); I += 149) {
        TEstadoSolver Recusa{};
        if (TSolver::Recusado(Niveis[I], Recusa))
            continue;
        TTabuleiroSolver Tabuleiro;
        Tabuleiro.Carregar(Niveis[I]);
        TOrcamentoMemoria Partilhado(Opcoes.MaxBytes);
        TPadroesPartilhados Log(Tabuleiro, std::size_t{1} << 20, &Partilhado);
        TOpcoesSolver Primeira = Opcoes;
        Primeira.Modo = TModoSolver::msMelhorPrimeiro;
        Primeira.MaxNos = 20000;
        Primeira.PadroesPartilhados = &Log;
        Primeira.FontePadroes = 1;
        TBusca(Tabuleiro, Primeira, TLimitesBusca(Primeira), &Partilhado).Procurar();
        const std::size_t Publicados = Log.Quantos();
        TOpcoesSolver Segunda = Primeira;
        Segunda.Modo = TModoSolver::msCaracteristicas;
        Segunda.MaxNos = 50000;
        Segunda.FontePadroes = 2;
        TFessBusca Busca(Tabuleiro, Segunda, TLimitesBusca(Segunda), &Partilhado);
        const TResultadoSolver R = Busca.Procurar();
        QCOMPARE(R.PadroesImportados[0], std::uint64_t{Publicados});
        QVERIFY2(R.Estado == TEstadoSolver::esResolvido || R.Estado == TEstadoSolver::esLimiteNos,
                 NomeEstado(R.Estado));
        if (R.Estado == TEstadoSolver::esResolvido)
            QVERIFY(TSimuladorSolver::Verificar(Niveis[I],
                                                EscreverEmpurroes(Tabuleiro, Busca.Empurroes())));
        Podados += R.PodadosImportados[0];
    }
    QVERIFY(Podados > 0);
}

QTEST_APPLESS_MAIN(TstPadroesAprendidos)
#include "tst_PadroesAprendidos.moc"
