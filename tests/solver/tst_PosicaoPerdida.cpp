// The proofs of a lost position: each test on a board where it alone shows the loss, the
// positions that look stuck and are not, and, on every push a player could make along stored
// solutions, no proof that the solver then contradicts with a solution.

#include "NiveisTeste.h"
#include "TLeitorColeccao.h"
#include "TPosicaoPerdida.h"
#include "TSolver.h"

#include <QPoint>
#include <QTest>
#include <algorithm>
#include <set>

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {
QList<QPoint> Pontos(const std::vector<TPontoNivel>& APontos) {
    QList<QPoint> Resultado;
    for (const TPontoNivel& Ponto : APontos)
        Resultado << QPoint(Ponto.Coluna, Ponto.Linha);
    return Resultado;
}

// Every position one push away: the keeper walks to any crate he can reach and pushes it
// into a free square.
std::vector<std::vector<std::string>> Filhos(const std::vector<std::string>& ALinhas) {
    static constexpr int DX[4] = {0, 0, -1, 1};
    static constexpr int DY[4] = {-1, 1, 0, 0};
    const auto Em = [&](int X, int Y) -> char {
        if (Y < 0 || Y >= static_cast<int>(ALinhas.size()) || X < 0 ||
            X >= static_cast<int>(ALinhas[Y].size()))
            return '#';
        return ALinhas[Y][X];
    };
    const auto Livre = [&](int X, int Y) {
        return std::string("#$*").find(Em(X, Y)) == std::string::npos;
    };
    const auto Caixote = [&](int X, int Y) { return Em(X, Y) == '$' || Em(X, Y) == '*'; };
    std::vector<std::pair<int, int>> Regiao;
    for (int Y = 0; Y < static_cast<int>(ALinhas.size()); ++Y)
        for (int X = 0; X < static_cast<int>(ALinhas[Y].size()); ++X)
            if (Em(X, Y) == '@' || Em(X, Y) == '+')
                Regiao.emplace_back(X, Y);
    for (std::size_t I = 0; I < Regiao.size(); ++I)
        for (int D = 0; D < 4; ++D) {
            const std::pair<int, int> Vizinha{Regiao[I].first + DX[D], Regiao[I].second + DY[D]};
            if (Livre(Vizinha.first, Vizinha.second) &&
                std::find(Regiao.begin(), Regiao.end(), Vizinha) == Regiao.end())
                Regiao.push_back(Vizinha);
        }
    const auto Por = [](std::vector<std::string>& ALinhasFilho, int X, int Y, char AOque) {
        const bool Destino = std::string(".+*").find(ALinhasFilho[Y][X]) != std::string::npos;
        ALinhasFilho[Y][X] = AOque == '@'   ? (Destino ? '+' : '@')
                             : AOque == '$' ? (Destino ? '*' : '$')
                                            : (Destino ? '.' : ' ');
    };
    std::vector<std::vector<std::string>> Resultado;
    for (const auto& [X, Y] : Regiao)
        for (int D = 0; D < 4; ++D) {
            const int CX = X + DX[D], CY = Y + DY[D];
            if (!Caixote(CX, CY) || !Livre(CX + DX[D], CY + DY[D]))
                continue;
            std::vector<std::string> Filho = ALinhas;
            Por(Filho, Regiao[0].first, Regiao[0].second, ' ');
            Por(Filho, CX, CY, '@');
            Por(Filho, CX + DX[D], CY + DY[D], '$');
            Resultado.push_back(std::move(Filho));
        }
    return Resultado;
}
} // namespace

class TTestePosicaoPerdida : public QObject {
    Q_OBJECT

private slots:
    void Prova_data();
    void Prova();
    void OutraPosicaoDoMesmoNivel();
    void NenhumaProvaQueOSolverDesminta();
};

void TTestePosicaoPerdida::Prova_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<QList<QPoint>>("Esperados");

    // Without a keeper character the keeper stands on the first square, here a wall.
    QTest::newRow("sem linhas") << Nivel({}) << QList<QPoint>{};
    QTest::newRow("arrumador na parede")
        << Nivel({"######", "# $ .#", "######"}) << QList<QPoint>{};
    QTest::newRow("inicio de um nivel")
        << Nivel({"#######", "#.$@$.#", "#######"}) << QList<QPoint>{};
    QTest::newRow("canto sem destino")
        << Nivel({"######", "#$   #", "#  @ #", "#   .#", "######"}) << QList<QPoint>{{1, 1}};
    QTest::newRow("canto com destino")
        << Nivel({"######", "#*   #", "# $@ #", "#  . #", "######"}) << QList<QPoint>{};
    QTest::newRow("junto a parede sem destino")
        << Nivel({"#######", "#  $  #", "#  @  #", "#    .#", "#######"}) << QList<QPoint>{{3, 1}};
    // Each crate holds the other along the wall; together they can never move.
    QTest::newRow("par congelado") << Nivel({"#######", "#. $$.#", "#     #", "#  @  #", "#######"})
                                   << QList<QPoint>{{3, 1}, {4, 1}};
    QTest::newRow("par congelado nos destinos")
        << Nivel({"#######", "#  ** #", "#     #", "#  @  #", "#######"}) << QList<QPoint>{};
    // The crate beside the corner moves only into the corner: a corral no push can open.
    QTest::newRow("curral do canto") << Bolso() << QList<QPoint>{{2, 2}};
    // The pocket's target can never be filled, and every target must be.
    QTest::newRow("bolso por encher")
        << Nivel({"########", "#*#    #", "#.# $  #", "### @$.#", "#    $.#", "########"})
        << QList<QPoint>{{1, 1}};
    // The same with one crate fewer than targets: the pocket may stay empty.
    QTest::newRow("bolso que pode ficar vazio")
        << Nivel({"########", "#*#    #", "#.# $  #", "### @$.#", "#     .#", "########"})
        << QList<QPoint>{};
    // The middle crate of the row goes only up or down, pushed from a square the keeper never
    // reaches, and the crate on its right only right: nothing is frozen and no barrier is
    // stuck for good, but a small search on each barrier and its neighbours runs out.
    QTest::newRow("currais da fila")
        << Nivel({"############", "###### #####", "#.$@ $$$ ..#", "######.#####", "############"})
        << QList<QPoint>{{6, 2}, {7, 2}};
}

void TTestePosicaoPerdida::Prova() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(QList<QPoint>, Esperados);
    TPosicaoPerdida Posicao(Linhas);
    QCOMPARE(Pontos(Posicao.Provar(Linhas)), Esperados);
}

// One object serves every position of its level: a proof comes and goes with the crates.
void TTestePosicaoPerdida::OutraPosicaoDoMesmoNivel() {
    const std::vector<std::string> Inicio =
        Nivel({"######", "#    #", "# $@ #", "#   .#", "######"});
    TPosicaoPerdida Posicao(Inicio);
    QVERIFY(Posicao.Provar(Inicio).empty());
    const std::vector<std::string> Encostado =
        Nivel({"######", "#    #", "#$@  #", "#   .#", "######"});
    QCOMPARE(Pontos(Posicao.Provar(Encostado)), (QList<QPoint>{{1, 2}}));
    QVERIFY(Posicao.Provar(Inicio).empty());
}

// Every position that pushes can reach on a few small levels, up to a bound: whatever the
// tests call lost, a search must not solve. The first levels of a reference set of small
// levels join them when the sets are beside the project.
void TTestePosicaoPerdida::NenhumaProvaQueOSolverDesminta() {
    std::vector<TLinhasNivel> Niveis = {
        Nivel({"########", "#  .   #", "# $$ $ #", "#. @  .#", "########"}),
        Nivel({"#######", "#.   .#", "# $$  #", "#  @$ #", "#.    #", "#######"}), Bolso()};
    std::vector<TLinhasNivel> Referencia;
    if (TLeitorColeccao::LerFicheiro(KAXO_NIVEIS_REFERENCIA "/micro-1.txt", Referencia))
        Niveis.insert(Niveis.end(), Referencia.begin(),
                      Referencia.begin() + std::min<std::ptrdiff_t>(20, Referencia.size()));
    TOpcoesSolver Opcoes;
    Opcoes.MaxSegundos = 0;
    Opcoes.MaxNos = 200'000;
    Opcoes.MaxBytes = std::size_t{128} << 20;
    int Provadas = 0;
    for (const TLinhasNivel& Inicio : Niveis) {
        TPosicaoPerdida Posicao(Inicio);
        std::set<TLinhasNivel> Vistas{Inicio};
        std::vector<TLinhasNivel> Fila{Inicio};
        for (std::size_t I = 0; I < Fila.size() && I < 300; ++I) {
            for (TLinhasNivel& Filho : Filhos(Fila[I])) {
                if (!Vistas.insert(Filho).second)
                    continue;
                if (Posicao.Provar(Filho).empty()) {
                    Fila.push_back(std::move(Filho));
                    continue;
                }
                ++Provadas;
                const TResultadoSolver R = TSolver::Resolver(Filho, Opcoes);
                std::string Texto;
                for (const std::string& Linha : Filho)
                    Texto += Linha + '\n';
                QVERIFY2(R.Estado != TEstadoSolver::esResolvido, Texto.c_str());
            }
        }
    }
    QVERIFY(Provadas > 0);
    qInfo("%d lost positions, none solved", Provadas);
}

QTEST_APPLESS_MAIN(TTestePosicaoPerdida)
#include "tst_PosicaoPerdida.moc"
