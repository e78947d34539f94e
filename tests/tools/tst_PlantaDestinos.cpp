// The boards the generator assembles from its pieces and the targets it puts on them.

#include "TDestinos.h"
#include "TMedidasForma.h"
#include "TPlanta.h"

#include <QTest>
#include <vector>

namespace {

// The floor squares reached from the first floor square, walls only.
int Alcancaveis(const TGrelha& AGrelha) {
    // The queue is never popped, so once the walk ends it holds each reached square once and its
    // size is the answer. A grid with no floor leaves it empty and gives 0.
    std::vector<int> Fila;
    std::vector<std::uint8_t> Visto(static_cast<std::size_t>(AGrelha.Tamanho()), 0);
    for (int I = 0; I < AGrelha.Tamanho() && Fila.empty(); ++I)
        if (AGrelha.Livre(I)) {
            Fila.push_back(I);
            Visto[static_cast<std::size_t>(I)] = 1;
        }
    // Goes by index because push_back may move the vector's storage while the loop runs.
    for (std::size_t K = 0; K < Fila.size(); ++K)
        for (int D = 0; D < 4; ++D) {
            // There is no range check on the neighbour, so no floor square may lie on the border.
            // The caller checks that first.
            const int V = Fila[K] + AGrelha.Passo(D);
            if (AGrelha.Livre(V) && !Visto[static_cast<std::size_t>(V)]) {
                Visto[static_cast<std::size_t>(V)] = 1;
                Fila.push_back(V);
            }
        }
    return static_cast<int>(Fila.size());
}

} // namespace

// The seeds are fixed, so each run sees the same boards. What must hold for each board is checked
// inside the seed loops; what need only hold often is counted there and compared with a minimum
// afterwards.
class TstPlantaDestinos : public QObject {
    Q_OBJECT

private slots:
    void PlantaSemBecosNemAreasAbertas_data();
    void PlantaSemBecosNemAreasAbertas();
    void DestinosFormamManchaCompacta();
    void SalaAbertaEOutraCoisa_data();
    void SalaAbertaEOutraCoisa();
    void UmArmazemJuntaOsDestinos_data();
    void UmArmazemJuntaOsDestinos();
    void PlantaDemasiadoPequenaParaOsDestinos();
    void MesmaSementeMesmaPlanta();
};

void TstPlantaDestinos::PlantaSemBecosNemAreasAbertas_data() {
    QTest::addColumn<int>("Largura");
    QTest::addColumn<int>("Altura");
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
        // A seed may yield no board and is then skipped, which is why the boards made are counted
        // and checked after the loop.
        if (!TPlanta::Criar(Aleatorio, P, Grelha))
            continue;
        ++Feitas;
        // Each block is 3 squares wide and the border adds one on either side: 2 blocks give 8
        // squares, 7 give 23.
        QCOMPARE(Grelha.Largura(), Largura * 3 + 2);
        QCOMPARE(Grelha.Altura(), Altura * 3 + 2);
        for (int I = 0; I < Grelha.Tamanho(); ++I) {
            QVERIFY(!Grelha.Livre(I) || !Grelha.NaBorda(I));
            QVERIFY2(!Grelha.Livre(I) || Grelha.VizinhosLivres(I) >= 2, "a dead end is left");
        }
        // The walk starts from a single square, so equal counts mean that the floor is all one
        // piece. A sealed-off pocket would make the left side smaller.
        QCOMPARE(Alcancaveis(Grelha), Grelha.ContarLivres());
        QVERIFY(!TPlanta::TemAreaAberta(Grelha, P.FAbertaLargura, P.FAbertaAltura));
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
        // Placing targets changes the grid, so each seed starts from a fresh copy of the empty
        // room.
        TGrelha Copia = Grelha;
        TAleatorio Aleatorio(Semente);
        QVERIFY(TDestinos::Por(Copia, Aleatorio, 3));
        QCOMPARE(static_cast<int>(Copia.Destinos().size()), 3);
        // A target still counts as free floor, though its kind is now pDestino and no longer
        // pChao.
        for (const int D : Copia.Destinos())
            QVERIFY(Copia.Livre(D));
    }
    int Manchas = 0;
    for (std::uint64_t Semente = 1; Semente <= 20; ++Semente) {
        TGrelha Copia = Grelha;
        TAleatorio Aleatorio(Semente);
        QVERIFY(TDestinos::Por(Copia, Aleatorio, 6));
        // Six targets in a straight line touch 5 times, counted as 10; a block of 2 by 3 touches 7
        // times, counted as 14.
        int Toques = 0;
        for (const int D : Copia.Destinos())
            for (int K = 0; K < 4; ++K)
                Toques += Copia.Piso(D + Copia.Passo(K)) == pDestino ? 1 : 0;
        // Each contact counts from both sides; a patch of six has at least five.
        Manchas += Toques >= 10 ? 1 : 0;
    }
    QVERIFY2(Manchas >= 10, "the targets rarely gather in a store room");
}

void TstPlantaDestinos::SalaAbertaEOutraCoisa_data() {
    QTest::addColumn<int>("Largura");
    QTest::addColumn<int>("Altura");
    QTest::addColumn<bool>("Recusada");
    QTest::addRow("3x4 room") << 3 << 4 << false;
    QTest::addRow("4x4 room") << 4 << 4 << false;
    QTest::addRow("4x5 hall") << 4 << 5 << true;
    QTest::addRow("5x4 hall, turned") << 5 << 4 << true;
    // The corridor has 18 squares, more than the 16 of the accepted 4 by 4 room, so refusing by
    // area alone would fail here.
    QTest::addRow("9x2 corridor") << 9 << 2 << false;
}

void TstPlantaDestinos::SalaAbertaEOutraCoisa() {
    // One open rectangle of floor in a board of wall: a room up to 4 by 4 is kept, a hall of
    // 4 by 5, either way round, is not.
    QFETCH(int, Largura);
    QFETCH(int, Altura);
    QFETCH(bool, Recusada);
    // The widest case starts at column 2 and ends at column 10, so wall remains all round the
    // rectangle.
    TGrelha Grelha(12, 12);
    for (int Y = 0; Y < Altura; ++Y)
        for (int X = 0; X < Largura; ++X)
            Grelha.DefinirPiso(Grelha.Indice(2 + X, 1 + Y), pChao);
    // The limits are the default ones, so changing those defaults can change which rows are
    // refused.
    const TParametrosPlanta P;
    QCOMPARE(TPlanta::TemAreaAberta(Grelha, P.FAbertaLargura, P.FAbertaAltura), Recusada);
}

void TstPlantaDestinos::UmArmazemJuntaOsDestinos_data() {
    QTest::addColumn<int>("Quantos");
    QTest::addRow("6 targets") << 6;
    QTest::addRow("11 targets") << 11;
}

void TstPlantaDestinos::UmArmazemJuntaOsDestinos() {
    // A room of 12 by 6 with two pillars: asked for a single store room, the targets are
    // joined to each other through targets, but for the now-and-then boards whose targets
    // are spread one by one.
    QFETCH(int, Quantos);
    int Juntos = 0;
    TGrelha Grelha(14, 8);
    for (int Y = 1; Y < 7; ++Y)
        for (int X = 1; X < 13; ++X)
            Grelha.DefinirPiso(Grelha.Indice(X, Y), pChao);
    Grelha.DefinirPiso(Grelha.Indice(4, 3), pParede);
    Grelha.DefinirPiso(Grelha.Indice(9, 4), pParede);
    for (std::uint64_t Semente = 1; Semente <= 20; ++Semente) {
        TGrelha Copia = Grelha;
        TAleatorio Aleatorio(Semente);
        // The last argument repeats the full count, and this is what asks for a single store room.
        QVERIFY(TDestinos::Por(Copia, Aleatorio, Quantos, Quantos));
        const std::vector<int> Destinos = Copia.Destinos();
        // Besides checking the count, this guards the use of the first target just below.
        QCOMPARE(static_cast<int>(Destinos.size()), Quantos);
        std::vector<int> Fila{Destinos[0]};
        std::vector<std::uint8_t> Visto(static_cast<std::size_t>(Copia.Tamanho()), 0);
        Visto[static_cast<std::size_t>(Destinos[0])] = 1;
        for (std::size_t K = 0; K < Fila.size(); ++K)
            for (int D = 0; D < 4; ++D) {
                const int V = Fila[K] + Copia.Passo(D);
                // Only targets carry the walk on, so groups of 5 and 6 parted by plain floor reach
                // 5 or 6, not 11, and the board is not counted.
                if (Copia.Piso(V) == pDestino && !Visto[static_cast<std::size_t>(V)]) {
                    Visto[static_cast<std::size_t>(V)] = 1;
                    Fila.push_back(V);
                }
            }
        Juntos += static_cast<int>(Fila.size()) == Quantos ? 1 : 0;
    }
    // Up to five of the twenty boards may have their targets apart.
    QVERIFY2(Juntos >= 15, "the targets seldom make one store room");
}

// Three floor squares in a row could hold two targets by number alone, so comparing the two counts
// is not enough to refuse this board.
void TstPlantaDestinos::PlantaDemasiadoPequenaParaOsDestinos() {
    TGrelha Grelha(5, 5);
    for (int X = 1; X < 4; ++X)
        Grelha.DefinirPiso(Grelha.Indice(X, 2), pChao);
    TAleatorio Aleatorio(7);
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
        // The retries share one generator, so each attempt goes on from where the last left its
        // sequence. Seeding anew inside the loop would repeat the same failure.
        for (int Tentativa = 0; Tentativa < 50 && !TPlanta::Criar(Aleatorio, P, Grelha);
             ++Tentativa)
            ;
        TDestinos::Por(Grelha, Aleatorio, 8);
        // Read after the targets are placed, so the comparison covers both the walls and the
        // targets.
        for (int I = 0; I < Grelha.Tamanho(); ++I)
            Pisos.push_back(Grelha.Piso(I));
        return Pisos;
    };
    QCOMPARE(Fazer(42), Fazer(42));
    // Without this second check, a generator that ignored its seed would pass.
    QVERIFY(Fazer(42) != Fazer(43));
}

QTEST_GUILESS_MAIN(TstPlantaDestinos)
#include "tst_PlantaDestinos.moc"
