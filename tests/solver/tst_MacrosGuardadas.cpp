// The kept lists of macros: the list used longest ago goes first when room is
// needed, a list gives what is not yet taken, and every byte goes back to the
// bound.

#include "TMacrosGuardadas.h"

#include <QTest>
#include <vector>

namespace {
std::vector<TMacroGuardada> Lista(int ANum, std::uint16_t APrimeira) {
    std::vector<TMacroGuardada> Macros;
    for (int I = 0; I < ANum; ++I)
        Macros.push_back({static_cast<std::uint16_t>(APrimeira + I), 0, 0, 0, 0});
    return Macros;
}
} // namespace

class TTesteMacrosGuardadas : public QObject {
    Q_OBJECT

private slots:
    void LargaAUsadaHaMaisTempo();
    void DaOQueFaltaTomar();
    void LimiteDaMemoria();
    void EncolherLargaAsMaisAntigas();
};

void TTesteMacrosGuardadas::LargaAUsadaHaMaisTempo() {
    TOrcamentoMemoria Orcamento(std::size_t{1} << 20);
    const std::vector<TMacroGuardada> Macros = Lista(100, 0);
    // Room for about two lists of a hundred.
    TMacrosGuardadas Guardadas(Orcamento, 2 * 100 * sizeof(TMacroGuardada) + 400);
    const std::uint32_t A = Guardadas.Guardar(1, Macros.data(), 100);
    const std::uint32_t B = Guardadas.Guardar(2, Macros.data(), 100);
    std::uint32_t Quantas = 0;
    QVERIFY(Guardadas.Procurar(1, A, Quantas) != nullptr); // 1 is now the most recent
    const std::uint32_t C = Guardadas.Guardar(3, Macros.data(), 100);
    QVERIFY(Guardadas.Procurar(2, B, Quantas) == nullptr);
    QVERIFY(Guardadas.Procurar(1, A, Quantas) != nullptr);
    QVERIFY(Guardadas.Procurar(3, C, Quantas) != nullptr);
    // A place given to another position no longer answers for the old one.
    QVERIFY(Guardadas.Procurar(2, C, Quantas) == nullptr);
}

void TTesteMacrosGuardadas::DaOQueFaltaTomar() {
    TOrcamentoMemoria Orcamento(std::size_t{1} << 20);
    TMacrosGuardadas Guardadas(Orcamento, std::size_t{1} << 20);
    const std::vector<TMacroGuardada> Macros = Lista(5, 10);
    const std::uint32_t Lugar = Guardadas.Guardar(7, Macros.data(), 5);
    Guardadas.Tomar(Lugar);
    Guardadas.Tomar(Lugar);
    std::uint32_t Quantas = 0;
    const TMacroGuardada* Resto = Guardadas.Procurar(7, Lugar, Quantas);
    QVERIFY(Resto != nullptr);
    QCOMPARE(Quantas, 3u);
    QCOMPARE(Resto[0].Para, std::uint16_t{12});
    QCOMPARE(Resto[2].Para, std::uint16_t{14});
}

// The lists count against the search's bound: when it is full the oldest go,
// and when none is left to go the list is refused.
void TTesteMacrosGuardadas::LimiteDaMemoria() {
    TOrcamentoMemoria Orcamento(4096);
    {
        TMacrosGuardadas Guardadas(Orcamento, std::size_t{1} << 20);
        const std::vector<TMacroGuardada> Macros = Lista(250, 0);
        const std::uint32_t A = Guardadas.Guardar(1, Macros.data(), 250);
        QVERIFY(A != 0);
        const std::uint32_t B = Guardadas.Guardar(2, Macros.data(), 250);
        QVERIFY(B != 0);
        std::uint32_t Quantas = 0;
        QVERIFY(Guardadas.Procurar(1, A, Quantas) == nullptr);
        QVERIFY(Orcamento.Usados() <= 4096);
        const std::vector<TMacroGuardada> Grande = Lista(1000, 0);
        QCOMPARE(Guardadas.Guardar(3, Grande.data(), 1000), 0u);
    }
    QCOMPARE(Orcamento.Usados(), std::size_t{0});
}

// A smaller share lets go of the lists used longest ago, gives their bytes back
// at once, and holds from then on.
void TTesteMacrosGuardadas::EncolherLargaAsMaisAntigas() {
    TOrcamentoMemoria Orcamento(std::size_t{1} << 20);
    TMacrosGuardadas Guardadas(Orcamento, std::size_t{1} << 20);
    const std::vector<TMacroGuardada> Macros = Lista(100, 0);
    std::uint32_t Lugares[4] = {};
    for (std::uint32_t P = 0; P < 4; ++P)
        Lugares[P] = Guardadas.Guardar(P, Macros.data(), 100);
    std::uint32_t Quantas = 0;
    QVERIFY(Guardadas.Procurar(0, Lugares[0], Quantas) != nullptr); // 1 is now the oldest
    const std::size_t Uma = Guardadas.Bytes() / 4;
    QCOMPARE(Guardadas.Encolher(2 * Uma), 2 * Uma);
    QCOMPARE(Orcamento.Usados(), 2 * Uma);
    QVERIFY(Guardadas.Procurar(1, Lugares[1], Quantas) == nullptr);
    QVERIFY(Guardadas.Procurar(2, Lugares[2], Quantas) == nullptr);
    QVERIFY(Guardadas.Procurar(0, Lugares[0], Quantas) != nullptr);
    QVERIFY(Guardadas.Procurar(3, Lugares[3], Quantas) != nullptr);
    QVERIFY(Guardadas.Guardar(4, Macros.data(), 100) != 0);
    QCOMPARE(Guardadas.Bytes(), 2 * Uma);
    QCOMPARE(Guardadas.Encolher(std::size_t{1} << 20), std::size_t{0});
    QCOMPARE(Guardadas.MaxBytes(), 2 * Uma);
}

QTEST_GUILESS_MAIN(TTesteMacrosGuardadas)
#include "tst_MacrosGuardadas.moc"
