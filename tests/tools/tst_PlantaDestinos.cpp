// The boards the generator assembles from its pieces and the targets it puts on them.

#include "TDestinos.h"
#include "TMedidasForma.h"
#include "TPlanta.h"

#include <QTest>
#include <vector>

namespace {

// The floor squares reached from the first floor square, walls only.
int Alcancaveis(const TGrelha& AGrelha) {
    // Serves as queue and as result: squares are appended but never removed, so its final size is
    // the number reached, 0 on a grid without floor.
    std::vector<int> Fila;
    std::vector<std::uint8_t> Visto(static_cast<std::size_t>(AGrelha.Tamanho()), 0);
    // The second condition ends the search at the first floor square; more seeds would hide a
    // board split in two.
    for (int I = 0; I < AGrelha.Tamanho() && Fila.empty(); ++I)
        if (AGrelha.Livre(I)) {
            Fila.push_back(I);
            Visto[static_cast<std::size_t>(I)] = 1;
        }
    // The size is read anew each round because the list grows meanwhile. An index also survives
    // the reallocation that push_back may cause.
    for (std::size_t K = 0; K < Fila.size(); ++K)
        for (int D = 0; D < 4; ++D) {
            const int V = Fila[K] + AGrelha.Passo(D);
            if (AGrelha.Livre(V) && !Visto[static_cast<std::size_t>(V)]) {
                // Marked when queued, not when visited, or a square with two reached neighbours
                // would be counted twice.
                Visto[static_cast<std::size_t>(V)] = 1;
                Fila.push_back(V);
            }
        }
    return static_cast<int>(Fila.size());
}

} // namespace

class TstPlantaDestinos : public QObject {
    Q_OBJECT

private slots:
    void PlantaSemBecosNemAreasAbertas_data();
    void PlantaSemBecosNemAreasAbertas();
    void DestinosFormamManchaCompacta();
    void PlantaDemasiadoPequenaParaOsDestinos();
    void MesmaSementeMesmaPlanta();
};

void TstPlantaDestinos::PlantaSemBecosNemAreasAbertas_data() {
    QTest::addColumn<int>("Largura");
    QTest::addColumn<int>("Altura");
    // Sizes are in blocks of three squares plus a rim of one on each side: 2x2 gives an 8 by 8
    // grid, 7x5 gives 23 by 17.
    QTest::addRow("2x2") << 2 << 2;
    QTest::addRow("4x3") << 4 << 3;
    QTest::addRow("7x5") << 7 << 5;
}

void TstPlantaDestinos::PlantaSemBecosNemAreasAbertas() {
    QFETCH(int, Largura);
    QFETCH(int, Altura);
    TParametrosPlanta P;
    P.FBlocosLargura = Largura;
    P.FBlocosAltura = Altura;
    P.FChaoMinimo = 8;
    int Feitas = 0;
    for (std::uint64_t Semente = 1; Semente <= 60; ++Semente) {
        TAleatorio Aleatorio(Semente);
        TGrelha Grelha;
        // A seed may fail to yield a board and is skipped; the minimum of five after the loop
        // keeps the test from passing with nothing checked.
        if (!TPlanta::Criar(Aleatorio, P, Grelha))
            continue;
        ++Feitas;
        QCOMPARE(Grelha.Largura(), Largura * 3 + 2);
        QCOMPARE(Grelha.Altura(), Altura * 3 + 2);
        for (int I = 0; I < Grelha.Tamanho(); ++I) {
            QVERIFY(!Grelha.Livre(I) || !Grelha.NaBorda(I));
            QVERIFY2(!Grelha.Livre(I) || Grelha.VizinhosLivres(I) >= 2, "a dead end is left");
        }
        // Equal counts mean that the floor is one connected piece.
        QCOMPARE(Alcancaveis(Grelha), Grelha.ContarLivres());
        QVERIFY(!TPlanta::TemAreaAberta(Grelha));
        QVERIFY(TMedidasForma::Medir(Grelha).PercentagemAberto() <= P.FAbertoMaximo);
        QVERIFY(Grelha.ContarLivres() >= P.FChaoMinimo);
    }
    QVERIFY2(Feitas >= 5, "the pieces hardly ever make a board");
}

void TstPlantaDestinos::DestinosFormamManchaCompacta() {
    // An open room: a store room of six grows as one patch touching itself at least five times.
    TGrelha Grelha(8, 7);
    for (int Y = 1; Y < 6; ++Y)
        for (int X = 1; X < 7; ++X)
            Grelha.DefinirPiso(Grelha.Indice(X, Y), pChao);
    for (std::uint64_t Semente = 1; Semente <= 20; ++Semente) {
        // Por writes the targets into the grid it gets, so each seed starts from a fresh copy of
        // the empty room.
        TGrelha Copia = Grelha;
        TAleatorio Aleatorio(Semente);
        QVERIFY(TDestinos::Por(Copia, Aleatorio, 3));
        QCOMPARE(static_cast<int>(Copia.Destinos().size()), 3);
        for (const int D : Copia.Destinos())
            QVERIFY(Copia.Livre(D));
    }
    int Manchas = 0;
    for (std::uint64_t Semente = 1; Semente <= 20; ++Semente) {
        TGrelha Copia = Grelha;
        TAleatorio Aleatorio(Semente);
        QVERIFY(TDestinos::Por(Copia, Aleatorio, 6));
        int Toques = 0;
        for (const int D : Copia.Destinos())
            for (int K = 0; K < 4; ++K)
                Toques += Copia.Piso(D + Copia.Passo(K)) == pDestino ? 1 : 0;
        // Each contact counts from both sides; a patch of six has at least five.
        Manchas += Toques >= 10 ? 1 : 0;
    }
    // Half of the 20 seeds is enough, since other arrangements are allowed too.
    QVERIFY2(Manchas >= 10, "the targets rarely gather in a store room");
}

void TstPlantaDestinos::PlantaDemasiadoPequenaParaOsDestinos() {
    TGrelha Grelha(5, 5);
    for (int X = 1; X < 4; ++X)
        Grelha.DefinirPiso(Grelha.Indice(X, 2), pChao);
    TAleatorio Aleatorio(7);
    // Two targets would leave just one of the three floor squares; Por must answer false.
    QVERIFY(!TDestinos::Por(Grelha, Aleatorio, 2));
}

void TstPlantaDestinos::MesmaSementeMesmaPlanta() {
    TParametrosPlanta P;
    P.FBlocosLargura = 5;
    P.FBlocosAltura = 4;
    const auto Fazer = [&](std::uint64_t ASemente) {
        TAleatorio Aleatorio(ASemente);
        TGrelha Grelha;
        std::vector<int> Pisos;
        // The attempts share one generator, so each goes on from where the last stopped drawing;
        // recreating it here would repeat the same failure 50 times.
        for (int Tentativa = 0; Tentativa < 50 && !TPlanta::Criar(Aleatorio, P, Grelha);
             ++Tentativa)
            ;
        TDestinos::Por(Grelha, Aleatorio, 8);
        for (int I = 0; I < Grelha.Tamanho(); ++I)
            Pisos.push_back(Grelha.Piso(I));
        return Pisos;
    };
    QCOMPARE(Fazer(42), Fazer(42));
    // Without this, a generator that ignored its seed would pass the comparison above.
    QVERIFY(Fazer(42) != Fazer(43));
}

QTEST_GUILESS_MAIN(TstPlantaDestinos)
#include "tst_PlantaDestinos.moc"
