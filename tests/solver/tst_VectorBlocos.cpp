// The block store keeps every element where it was put across blocks of growing
// size, and under a memory bound it can fill nearly all of it, where a vector that
// doubles stops at about half.

#include "TOrcamentoMemoria.h"
#include "TVectorBlocos.h"

#include <QTest>

class TTesteVectorBlocos : public QObject {
    Q_OBJECT

private slots:
    void GuardaCadaElemento();
    void EnchePertoDoLimite();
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

QTEST_GUILESS_MAIN(TTesteVectorBlocos)
#include "tst_VectorBlocos.moc"
