// The tables keep a position's crates in the board's most compact form; what is
// read back must be the very row that was put in, sorted as it was, in every form
// and at the edges where the form changes (256 squares and one more, no crates,
// a crate on every square but one). Near the memory bound the table's index
// grows without its old self beside it: every position must still be found.

#include "TCaixotesCompactos.h"
#include "TOrcamentoMemoria.h"
#include "TTabelaNos.h"
#include "TTabuleiroSolver.h"

#include <QTest>
#include <algorithm>
#include <random>

class TTesteSolverCompactos : public QObject {
    Q_OBJECT

private slots:
    void LinhasDeVolta_data();
    void LinhasDeVolta();
    void CaixoteMortoNaTabela();
    void TabelaPertoDoLimite();
};

void TTesteSolverCompactos::LinhasDeVolta_data() {
    QTest::addColumn<int>("Casas");
    QTest::addColumn<int>("Caixotes");
    QTest::addColumn<int>("Forma");
    QTest::addColumn<int>("Bytes");
    const int Casas = static_cast<int>(TFormaCaixotes::fcCasas);
    const int Indices = static_cast<int>(TFormaCaixotes::fcIndices);
    const int Bits = static_cast<int>(TFormaCaixotes::fcBits);
    QTest::newRow("sem caixotes") << 100 << 0 << Casas << 0;
    QTest::newRow("um caixote") << 100 << 1 << Indices << 1;
    QTest::newRow("256 casas, indices") << 256 << 30 << Indices << 30;
    QTest::newRow("256 casas, bits") << 256 << 33 << Bits << 32;
    QTest::newRow("257 casas, casas") << 257 << 16 << Casas << 32;
    QTest::newRow("257 casas, bits") << 257 << 30 << Bits << 33;
    QTest::newRow("todas menos uma") << 300 << 299 << Bits << 38;
    QTest::newRow("tabuleiro grande") << 1000 << 50 << Casas << 100;
}

// Random rows over squares spread with gaps, and the rows that hold the first and
// the last squares, where a rank or a bit at the end of its byte would be lost.
void TTesteSolverCompactos::LinhasDeVolta() {
    QFETCH(int, Casas);
    QFETCH(int, Caixotes);
    QFETCH(int, Forma);
    QFETCH(int, Bytes);
    std::vector<TCasa> Possiveis;
    for (int I = 0; I < Casas; ++I)
        Possiveis.push_back(5 + 2 * I + I / 7);
    const TCaixotesCompactos Compactos(Possiveis, Possiveis.back() + 3, Caixotes);
    QCOMPARE(static_cast<int>(Compactos.Forma()), Forma);
    QCOMPARE(Compactos.BytesLinha(), static_cast<std::size_t>(Bytes));

    std::mt19937 Gerador(static_cast<unsigned>(Casas * 1000 + Caixotes));
    std::vector<std::vector<std::uint16_t>> Linhas;
    for (int Vez = 0; Vez < 200; ++Vez) {
        std::vector<TCasa> Baralho = Possiveis;
        std::shuffle(Baralho.begin(), Baralho.end(), Gerador);
        if (Vez == 0)
            std::sort(Baralho.begin(), Baralho.end());
        if (Vez == 1)
            std::sort(Baralho.rbegin(), Baralho.rend());
        std::vector<std::uint16_t> Linha(Baralho.begin(), Baralho.begin() + Caixotes);
        std::sort(Linha.begin(), Linha.end());
        Linhas.push_back(Linha);
    }
    std::vector<std::vector<std::uint8_t>> Codigos;
    for (const auto& Linha : Linhas) {
        std::vector<std::uint8_t> Codigo(Compactos.BytesLinha() + 1, 0xA5);
        Compactos.Codificar(Linha.data(), Codigo.data());
        QCOMPARE(Codigo.back(), std::uint8_t{0xA5}); // nothing past the row's bytes
        Codigo.pop_back();
        std::vector<TCasa> Lida(static_cast<std::size_t>(Caixotes), -1);
        Compactos.Descodificar(Codigo.data(), Lida.data());
        QVERIFY(std::equal(Lida.begin(), Lida.end(), Linha.begin(), Linha.end()));
        Codigos.push_back(Codigo);
    }
    // Two rows share a code only when they are the same row.
    for (std::size_t A = 0; A < Linhas.size(); ++A)
        for (std::size_t B = A + 1; B < Linhas.size(); ++B)
            QCOMPARE(Codigos[A] == Codigos[B], Linhas[A] == Linhas[B]);
}

// A level may start with a crate on a dead square, which no search would ever
// push there: the table must still keep it, and find the position again.
void TTesteSolverCompactos::CaixoteMortoNaTabela() {
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar({"#######", "#$    #", "# $ . #", "#  @. #", "#######"});
    const TCasa Canto = Tabuleiro.CaixotesIniciais()[0];
    QVERIFY(Tabuleiro.Morta(Canto));
    TOrcamentoMemoria Orcamento(std::size_t{64} << 20);
    TTabelaNos Tabela(Orcamento, Tabuleiro);
    const auto& Inicio = Tabuleiro.CaixotesIniciais();
    const std::vector<std::uint16_t> Caixotes(Inicio.begin(), Inicio.end());
    std::vector<std::uint16_t> Outra = Caixotes;
    Outra[1] = static_cast<std::uint16_t>(Outra[1] + 1);
    TNo No{};
    No.Chave = 0x1234'5678'9ABC'DEF0ULL;
    No.Jogador = static_cast<std::uint16_t>(Tabuleiro.JogadorInicial());
    const std::uint32_t Primeiro = Tabela.Acrescentar(No, Caixotes.data());
    QVERIFY(Primeiro != NoNenhum);
    QCOMPARE(Tabela.Acrescentar(No, Outra.data()), Primeiro + 1); // same key, other crates
    QCOMPARE(Tabela.Procurar(No.Chave, Caixotes.data(), No.Jogador), Primeiro);
    QCOMPARE(Tabela.Procurar(No.Chave, Outra.data(), No.Jogador), Primeiro + 1);
    QCOMPARE(Tabela.Procurar(No.Chave, Caixotes.data(), static_cast<std::uint16_t>(No.Jogador + 1)),
             NoNenhum);
    std::vector<TCasa> Lidos;
    Tabela.Caixotes(Primeiro, Lidos);
    QVERIFY(std::equal(Lidos.begin(), Lidos.end(), Caixotes.begin(), Caixotes.end()));
    Tabela.Caixotes(Primeiro + 1, Lidos);
    QVERIFY(std::equal(Lidos.begin(), Lidos.end(), Outra.begin(), Outra.end()));
}

// Random positions until the bound refuses one; the index has grown a dozen
// times by then, the last ones with no room for the old index beside the new.
void TTesteSolverCompactos::TabelaPertoDoLimite() {
    std::vector<std::string> Nivel(12, "#" + std::string(22, ' ') + "#");
    Nivel.front() = Nivel.back() = std::string(24, '#');
    Nivel[5][3] = '@';
    for (int K = 0; K < 12; ++K) {
        Nivel[2 + K % 8][4 + K] = '$';
        Nivel[9 - K % 6][6 + K] = '.';
    }
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Nivel);
    const std::vector<TCasa> Possiveis = TCaixotesCompactos::CasasPossiveis(Tabuleiro);
    const std::size_t Limite = std::size_t{6} << 20;
    TOrcamentoMemoria Orcamento(Limite);
    TTabelaNos Tabela(Orcamento, Tabuleiro);
    std::mt19937_64 Gerador(7);
    std::vector<std::vector<std::uint16_t>> Linhas;
    std::vector<TNo> Nos;
    for (;;) {
        std::vector<TCasa> Baralho = Possiveis;
        std::shuffle(Baralho.begin(), Baralho.end(), Gerador);
        std::vector<std::uint16_t> Linha(Baralho.begin(), Baralho.begin() + 12);
        std::sort(Linha.begin(), Linha.end());
        TNo No{};
        No.Chave = Gerador();
        No.Jogador = Linha[0];
        const std::uint32_t Indice = Tabela.Acrescentar(No, Linha.data());
        if (Indice == NoNenhum)
            break;
        QCOMPARE(Indice, static_cast<std::uint32_t>(Nos.size()));
        Linhas.push_back(std::move(Linha));
        Nos.push_back(No);
    }
    QVERIFY(Nos.size() > 50'000);
    QVERIFY(Orcamento.Pico() <= Limite);
    for (std::size_t I = 0; I < Nos.size(); ++I)
        if (Tabela.Procurar(Nos[I].Chave, Linhas[I].data(), Nos[I].Jogador) != I)
            QFAIL(qPrintable(QStringLiteral("posição %1 perdida").arg(I)));
    QCOMPARE(Tabela.Procurar(Nos[0].Chave ^ 1, Linhas[0].data(), Nos[0].Jogador), NoNenhum);
}

QTEST_GUILESS_MAIN(TTesteSolverCompactos)
#include "tst_SolverCompactos.moc"
