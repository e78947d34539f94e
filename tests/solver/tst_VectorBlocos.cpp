// The block store keeps every element where it was put across blocks of growing
// size, and under a memory bound it can fill nearly all of it, where a vector that
// doubles stops at about half. A bound shared by two searches holds for both, and
// what one gives back the other can use. The store of rows keeps every row whole
// in one block, whatever its width.

#include "TLinhasBlocos.h"
#include "TOrcamentoMemoria.h"
#include "TVectorBlocos.h"

#include <QTest>
#include <algorithm>
#include <random>

class TTesteVectorBlocos : public QObject {
    Q_OBJECT

private slots:
    void GuardaCadaElemento();
    void EnchePertoDoLimite();
    void MonteComoNumVector();
    void LimitePartilhado();
    void LinhasInteiras_data();
    void LinhasInteiras();
    void LinhasPertoDoLimite();
};

// Past the blocks that double and into the ones of the largest size.
void TTesteVectorBlocos::GuardaCadaElemento() {
    TVectorBlocos<std::uint32_t> Blocos;
    const std::uint32_t N = 3'000'000;
    std::vector<const std::uint32_t*> Enderecos;
    for (std::uint32_t I = 0; I < N; ++I) {
        Blocos.push_back(I * 7u + 1u);
        if (I % 1000 == 0)
            Enderecos.push_back(&Blocos[I]);
    }
    QCOMPARE(Blocos.size(), std::size_t{N});
    QVERIFY(Blocos.capacity() >= N);
    for (std::uint32_t I = 0; I < N; ++I)
        if (Blocos[I] != I * 7u + 1u)
            QFAIL(qPrintable(QStringLiteral("elemento %1 perdido").arg(I)));
    // Growing never moved an element.
    for (std::size_t K = 0; K < Enderecos.size(); ++K)
        QCOMPARE(Enderecos[K], &Blocos[K * 1000]);
}

void TTesteVectorBlocos::EnchePertoDoLimite() {
    const std::size_t Limite = std::size_t{48} << 20;
    TOrcamentoMemoria Orcamento(Limite);
    TVectorBlocos<std::uint64_t> Blocos;
    while (Orcamento.Garantir(Blocos, Blocos.size() + 1))
        Blocos.push_back(Blocos.size());
    const std::size_t Usados = Blocos.size() * sizeof(std::uint64_t);
    QCOMPARE(Orcamento.Usados(), Usados);
    QVERIFY(Orcamento.Pico() <= Limite);
    // Only the last block, 8 MiB here, may not have fitted.
    QVERIFY(Usados > Limite - (std::size_t{8} << 20));
    QCOMPARE(Blocos[Blocos.size() - 1], Blocos.size() - 1);
}

// The searches keep their heaps in blocks: the standard heap operations must give
// the very order they give on a vector, across block boundaries, ties included.
void TTesteVectorBlocos::MonteComoNumVector() {
    std::mt19937 Aleatorio(7);
    TVectorBlocos<std::uint32_t> Blocos;
    std::vector<std::uint32_t> Vector;
    const auto Maior = [](std::uint32_t A, std::uint32_t B) { return A % 1000 > B % 1000; };
    for (int I = 0; I < 20'000; ++I) {
        if (Aleatorio() % 3 != 0 || Vector.empty()) {
            const std::uint32_t Valor = Aleatorio();
            Blocos.push_back(Valor);
            Vector.push_back(Valor);
            std::push_heap(Blocos.begin(), Blocos.end(), Maior);
            std::push_heap(Vector.begin(), Vector.end(), Maior);
        } else {
            std::pop_heap(Blocos.begin(), Blocos.end(), Maior);
            std::pop_heap(Vector.begin(), Vector.end(), Maior);
            QCOMPARE(Blocos.back(), Vector.back());
            Blocos.pop_back();
            Vector.pop_back();
        }
    }
    QVERIFY(Vector.size() > 2048); // past the first two blocks
    QCOMPARE(Blocos.size(), Vector.size());
    for (std::size_t I = 0; I < Vector.size(); ++I)
        QCOMPARE(Blocos[I], Vector[I]);
}

void TTesteVectorBlocos::LimitePartilhado() {
    TOrcamentoMemoria Partilhado(1000);
    {
        TOrcamentoMemoria Uma(500, &Partilhado);
        TOrcamentoMemoria Outra(800, &Partilhado);
        QVERIFY(Uma.Reservar(400));
        // Past its own 500, though the shared bound has room: nothing is kept.
        QVERIFY(!Uma.Reservar(200));
        QCOMPARE(Partilhado.Usados(), std::size_t{400});
        // Within its own 800, but past what the shared bound has left.
        QVERIFY(!Outra.Reservar(700));
        QCOMPARE(Outra.Usados(), std::size_t{0});
        QVERIFY(Outra.Reservar(600));
        QCOMPARE(Partilhado.Usados(), std::size_t{1000});
        QCOMPARE(Partilhado.Pico(), std::size_t{1000});
    }
    // Both gave back what they held, for the next to use.
    QCOMPARE(Partilhado.Usados(), std::size_t{0});
    TOrcamentoMemoria Depois(1000, &Partilhado);
    QVERIFY(Depois.Reservar(1000));
}

void TTesteVectorBlocos::LinhasInteiras_data() {
    QTest::addColumn<int>("Largura");
    QTest::addColumn<int>("Linhas");
    QTest::newRow("um caixote") << 1 << 3'000'000; // past the blocks that double
    QTest::newRow("sete") << 7 << 700'000;
    QTest::newRow("mil") << 1000 << 40'000;              // 2 KB a row, 16 rows in the first block
    QTest::newRow("maior que um bloco") << 20'000 << 60; // one row a block, even the first
}

void TTesteVectorBlocos::LinhasInteiras() {
    QFETCH(int, Largura);
    QFETCH(int, Linhas);
    const auto Valor = [&](std::size_t ALinha, int AColuna) {
        return static_cast<std::uint16_t>(ALinha * 31u + static_cast<unsigned>(AColuna) * 7u);
    };
    TLinhasBlocos<std::uint16_t> Blocos(static_cast<std::size_t>(Largura));
    std::vector<std::uint16_t> Linha(static_cast<std::size_t>(Largura));
    std::vector<const std::uint16_t*> Enderecos;
    for (std::size_t L = 0; L < static_cast<std::size_t>(Linhas); ++L) {
        for (int C = 0; C < Largura; ++C)
            Linha[static_cast<std::size_t>(C)] = Valor(L, C);
        Blocos.push_back(Linha.data());
        Enderecos.push_back(Blocos.Linha(L));
    }
    QCOMPARE(Blocos.size(), static_cast<std::size_t>(Linhas));
    for (std::size_t L = 0; L < Blocos.size(); ++L) {
        // A row that ran into the next one would have lost its last squares.
        const std::uint16_t* P = Blocos.Linha(L);
        QCOMPARE(P, Enderecos[L]);
        for (int C = 0; C < Largura; ++C)
            if (P[C] != Valor(L, C))
                QFAIL(qPrintable(QStringLiteral("linha %1, coluna %2").arg(L).arg(C)));
    }
}

// Under a bound the rows fill nearly all of it, and the bound counts exactly the
// blocks taken.
void TTesteVectorBlocos::LinhasPertoDoLimite() {
    const std::size_t Limite = std::size_t{80} << 20;
    TOrcamentoMemoria Orcamento(Limite);
    TLinhasBlocos<std::uint16_t> Blocos(1000);
    const std::vector<std::uint16_t> Linha(1000, 3);
    while (Orcamento.Garantir(Blocos, Blocos.size() + 1))
        Blocos.push_back(Linha.data());
    QCOMPARE(Orcamento.Usados(), Blocos.capacity() * 1000 * sizeof(std::uint16_t));
    QVERIFY(Orcamento.Pico() <= Limite);
    // Only the last block, 32 MiB here, may not have fitted.
    QVERIFY(Blocos.size() * 2000 > Limite - (std::size_t{32} << 20));
    QCOMPARE(Blocos.Linha(Blocos.size() - 1)[999], std::uint16_t{3});
}

QTEST_GUILESS_MAIN(TTesteVectorBlocos)
#include "tst_VectorBlocos.moc"
