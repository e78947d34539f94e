// The level in play: loading a board from its rows, the questions the renderer asks,
// and the steps, undo, redo and replay of histories.

#include "TNivelJogo.h"

#include <QTest>
#include <limits>

namespace {

// The board as it stands, drawn back in level characters: "#" wall, " " floor,
// "." target, "$" crate, "*" crate on a target. The keeper is left out: it is checked apart.
QStringList Desenho(const TNivelJogo& ANivel) {
    QStringList Filas;
    for (std::int32_t Y = 0; Y < ANivel.Altura(); ++Y) {
        QString Fila;
        for (std::int32_t X = 0; X < ANivel.Largura(); ++X) {
            const bool Caixote = ANivel.TemCaixote(X, Y);
            // A crate inside a wall is drawn as "!", which no expected board holds, so that state
            // shows as a difference instead of passing for a plain wall.
            switch (ANivel.Celula(X, Y)) {
            case cParede:
                Fila += Caixote ? u'!' : u'#';
                break;
            case cChao:
                Fila += Caixote ? u'$' : u' ';
                break;
            case cDestino:
                Fila += Caixote ? u'*' : u'.';
                break;
            }
        }
        Filas.append(Fila);
    }
    return Filas;
}

// Everything that a refused operation must leave as it was.
struct TEstado {
    // The defaulted comparison goes over all the fields, so one added here is compared at once,
    // but Estado has to fill it as well.
    QStringList Tabuleiro;
    std::int32_t X, Y, Movimentos, Empurroes;
    QString Historico;
    bool PodeRefazer, Resolvido;
    bool operator==(const TEstado&) const = default;
};

// The values are matched to the fields of TEstado by position. Four of them are neighbouring
// integers, and swapping two would still compile, so keep both lists in step.
TEstado Estado(const TNivelJogo& ANivel) {
    return {Desenho(ANivel),    ANivel.JogadorX(),  ANivel.JogadorY(),    ANivel.Movimentos(),
            ANivel.Empurroes(), ANivel.Historico(), ANivel.PodeRefazer(), ANivel.Resolvido()};
}

// Runs a script of operations: a direction letter goes through AplicarLetra (so any other
// character is offered to it as well), "<" is Voltar, ">" Refazer, "0" Reiniciar.
// Gives one character per operation: "1" made, "0" refused, "-" for Reiniciar.
QString Executar(TNivelJogo& ANivel, const QString& AGuiao) {
    QString Resultados;
    // A refused operation does not stop the script, so each character of AGuiao has its answer at
    // the same position in the result. Mind that 0 in a script means Reiniciar, while 0 in the
    // result means refused.
    for (const QChar Op : AGuiao) {
        if (Op == u'<')
            Resultados += ANivel.Voltar() ? u'1' : u'0';
        else if (Op == u'>')
            Resultados += ANivel.Refazer() ? u'1' : u'0';
        else if (Op == u'0') {
            ANivel.Reiniciar();
            Resultados += u'-';
        } else
            Resultados += ANivel.AplicarLetra(Op) ? u'1' : u'0';
    }
    return Resultados;
}

// The keeper stands at 1,1, the crate at 3,1 and the target at 5,1. One walk and two pushes solve
// it: rRR takes the crate to 4,1 and then to 5,1.
const QStringList Corredor = {
    "#######",
    "#@ $ .#",
    "#######",
};

// Six by six, with the keeper at 2,2, crates at 3,2 and 3,3, and targets at 4,2 and 4,4. R pushes
// the first crate straight onto its target and brings the keeper right above the second.
const QStringList Sala = {
    "######", "#    #", "# @$.#", "#  $ #", "#   .#", "######",
};

} // namespace

// Plays small boards through TNivelJogo and compares the outcome with boards, histories and counts
// written out by hand. The usual path is to load rows with Carregar, run a script through Executar
// and look at the result with Desenho; where an operation has to be refused, Estado is taken
// before and after and the two are compared. The history records a push as a capital and a walk as
// a small letter, whatever the case of the letter applied. Several scripts end in an undo, which
// leaves a redo waiting that a refusal must keep and a fresh load must drop.
class TstNivelJogo : public QObject {
    Q_OBJECT

private slots:
    void NovoEVazio();
    void Carregar_data();
    void Carregar();
    void ForaDoTabuleiro_data();
    void ForaDoTabuleiro();
    void TabuleiroDemasiadoGrande_data();
    void TabuleiroDemasiadoGrande();
    void CarregarApagaONivelAnterior();
    void Guiao_data();
    void Guiao();
    void Recusas_data();
    void Recusas();
    void DireccaoQueNaoExiste();
    void Repor_data();
    void Repor();
    void ReporOProprioHistorico();
};

void TstNivelJogo::NovoEVazio() {
    TNivelJogo Nivel;
    QCOMPARE(Nivel.Largura(), 0);
    QCOMPARE(Nivel.Altura(), 0);
    QCOMPARE(Nivel.Celula(0, 0), cParede);
    QVERIFY(!Nivel.TemCaixote(0, 0));
    QVERIFY(!Nivel.Resolvido());
    QVERIFY(!Nivel.Mover(dirDireita));
    QVERIFY(!Nivel.Voltar());
}

void TstNivelJogo::Carregar_data() {
    QTest::addColumn<QStringList>("Linhas");
    QTest::addColumn<QStringList>("Tabuleiro");
    QTest::addColumn<int>("JogX");
    QTest::addColumn<int>("JogY");
    QTest::addColumn<int>("Caixotes");
    QTest::addColumn<bool>("Resolvido");

    QTest::newRow("sem linhas") << QStringList() << QStringList() << 0 << 0 << 0 << false;
    QTest::newRow("linhas vazias")
        << QStringList{"", ""} << QStringList{"", ""} << 0 << 0 << 0 << false;
    QTest::newRow("cinco por tres")
        << QStringList{"#####", "#@$.#", "#####"} << QStringList{"#####", "# $.#", "#####"} << 1
        << 1 << 1 << false;
    QTest::newRow("caixote em destino resolve logo")
        << QStringList{"#@*#"} << QStringList{"# *#"} << 1 << 0 << 1 << true;
    // The longest row sets the width, here 5, and "#@" is filled up with walls on its right, so a
    // ragged edge does not leave an opening.
    QTest::newRow("linha curta completa-se com paredes")
        << QStringList{"#####", "#@"} << QStringList{"#####", "# ###"} << 1 << 1 << 0 << false;
    QTest::newRow("espacos a esquerda sao chao")
        << QStringList{" #"} << QStringList{" #"} << 0 << 0 << 0 << false;
    QTest::newRow("outros caracteres sao chao")
        << QStringList{QString("-_a9;\t") + QChar(0xE9) + QChar(0x20AC) + "@"}
        << QStringList{QString(9, u' ')} << 8 << 0 << 0 << false;
    QTest::newRow("dois arrumadores, vale o ultimo")
        << QStringList{"#@#@#"} << QStringList{"# # #"} << 3 << 0 << 0 << false;
    QTest::newRow("arrumador em destino deixa o destino")
        << QStringList{"#+#@#"} << QStringList{"#.# #"} << 3 << 0 << 0 << false;
    QTest::newRow("ultimo arrumador noutra linha")
        << QStringList{"  @", "+"} << QStringList{"   ", ".##"} << 0 << 1 << 0 << false;
    // The position falls back to 0,0 whatever the cell there holds, so code that uses it may find
    // the keeper inside a wall.
    QTest::newRow("sem arrumador fica em 0,0 mesmo numa parede")
        << QStringList{"#$."} << QStringList{"#$."} << 0 << 0 << 1 << false;
    // Resolvido asks that each crate be on a target, not that each target be filled: three crates
    // over two targets fail, while one crate and three targets in the next row pass.
    QTest::newRow("mais caixotes que destinos nunca resolve")
        << QStringList{"@**$"} << QStringList{" **$"} << 0 << 0 << 3 << false;
    QTest::newRow("menos caixotes que destinos pode resolver")
        << QStringList{"@*.."} << QStringList{" *.."} << 0 << 0 << 1 << true;
}

void TstNivelJogo::Carregar() {
    QFETCH(QStringList, Linhas);
    QFETCH(QStringList, Tabuleiro);
    TNivelJogo Nivel;
    Nivel.Carregar(Linhas);
    QCOMPARE(Nivel.Altura(), Tabuleiro.size());
    QCOMPARE(Nivel.Largura(), Tabuleiro.isEmpty() ? 0 : Tabuleiro.front().size());
    QCOMPARE(Desenho(Nivel), Tabuleiro);
    QTEST(Nivel.JogadorX(), "JogX");
    QTEST(Nivel.JogadorY(), "JogY");
    QTEST(Nivel.NumCaixotes(), "Caixotes");
    QTEST(Nivel.Resolvido(), "Resolvido");
    QCOMPARE(Nivel.Historico(), QString());
    QVERIFY(!Nivel.PodeRefazer());
}

void TstNivelJogo::ForaDoTabuleiro_data() {
    QTest::addColumn<int>("X");
    QTest::addColumn<int>("Y");
    constexpr int Min = std::numeric_limits<int>::min(), Max = std::numeric_limits<int>::max();
    QTest::newRow("esquerda") << -1 << 0;
    // In an array kept row by row, column 3 of row 0 of the 3 by 2 board used below would be index
    // 3, the crate at 0,1, so each coordinate has to be checked by itself.
    QTest::newRow("direita") << 3 << 0;
    QTest::newRow("acima") << 0 << -1;
    QTest::newRow("abaixo") << 0 << 2;
    // With coordinates like these, multiplying by the width before the range check would overflow.
    QTest::newRow("extremos negativos") << Min << Min;
    QTest::newRow("extremos positivos") << Max << Max;
}

void TstNivelJogo::ForaDoTabuleiro() {
    QFETCH(int, X);
    QFETCH(int, Y);
    TNivelJogo Nivel;
    // Crates and targets right up to every edge, so that a slip of one shows.
    Nivel.Carregar({"*$*", "$.$"});
    QCOMPARE(Nivel.Celula(X, Y), cParede);
    QVERIFY(!Nivel.TemCaixote(X, Y));
}

void TstNivelJogo::TabuleiroDemasiadoGrande_data() {
    QTest::addColumn<int>("Largura");
    QTest::addColumn<int>("Altura");
    QTest::addColumn<bool>("Aceite");
    // The limit is on the number of cells, not on a side: 2048 * 2048 = 4194304 is accepted, and
    // one column or one row more, 4196352 cells, is refused.
    QTest::newRow("no limite") << 2048 << 2048 << true;
    QTest::newRow("uma coluna a mais") << 2049 << 2048 << false;
    QTest::newRow("uma linha a mais") << 2048 << 2049 << false;
    QTest::newRow("uma so linha comprida de mais") << int(TNivelJogo::MaxCelulas) + 1 << 1 << false;
}

void TstNivelJogo::TabuleiroDemasiadoGrande() {
    QFETCH(int, Largura);
    QFETCH(int, Altura);
    QFETCH(bool, Aceite);
    QString Fila(Largura, u' ');
    // Each row has a crate in the first column and a target in the last, so the crate count equals
    // the height, and the corners tell whether the board was taken right to its edges.
    Fila[0] = u'$';
    Fila[Largura - 1] = u'.';
    const QStringList Linhas(Altura, Fila);
    TNivelJogo Nivel;
    Nivel.Carregar({"#@$.#"}); // whatever was there before is gone either way
    Nivel.Carregar(Linhas);
    QCOMPARE(Nivel.Largura(), Aceite ? Largura : 0);
    QCOMPARE(Nivel.Altura(), Aceite ? Altura : 0);
    QCOMPARE(Nivel.NumCaixotes(), Aceite ? Altura : 0);
    QCOMPARE(Nivel.TemCaixote(0, Altura - 1), Aceite);
    QCOMPARE(Nivel.Celula(Largura - 1, 0), Aceite ? cDestino : cParede);
}

void TstNivelJogo::CarregarApagaONivelAnterior() {
    TNivelJogo Nivel;
    Nivel.Carregar(Sala);
    // R and D push a crate each, r walks and < takes that walk back, so crates, history and redo
    // are all in use when the next board arrives.
    QCOMPARE(Executar(Nivel, "RDr<"), "1111");
    QVERIFY(Nivel.PodeRefazer());
    Nivel.Carregar(Corredor);
    QCOMPARE(Desenho(Nivel), (QStringList{"#######", "#  $ .#", "#######"}));
    QCOMPARE(Nivel.JogadorX(), 1);
    QCOMPARE(Nivel.JogadorY(), 1);
    QCOMPARE(Nivel.Historico(), QString());
    QVERIFY(!Nivel.PodeRefazer());
    QCOMPARE(Nivel.NumCaixotes(), 1);
    QVERIFY(!Nivel.Resolvido());
}

void TstNivelJogo::Guiao_data() {
    QTest::addColumn<QStringList>("Linhas");
    QTest::addColumn<QString>("Guiao");
    QTest::addColumn<QString>("Resultados");
    QTest::addColumn<QString>("Historico");
    QTest::addColumn<bool>("PodeRefazer");
    QTest::addColumn<int>("Empurroes");
    QTest::addColumn<bool>("Resolvido");
    QTest::addColumn<QStringList>("Tabuleiro");

    const QStringList Inicio = {"#######", "#  $ .#", "#######"};
    QTest::newRow("andar a direita escreve r") << Corredor << "r"
                                               << "1"
                                               << "r" << false << 0 << false << Inicio;
    QTest::newRow("empurrar escreve R e resolve")
        << Corredor << "rRR"
        << "111"
        << "rRR" << false << 2 << true << QStringList{"#######", "#    *#", "#######"};
    QTest::newRow("letras minusculas e maiusculas dao o mesmo passo")
        << Corredor << "Rr"
        << "11"
        << "rR" << false << 1 << false << QStringList{"#######", "#   $.#", "#######"};
    QTest::newRow("voltar no inicio recusa") << Corredor << "<"
                                             << "0"
                                             << "" << false << 0 << false << Inicio;
    QTest::newRow("refazer sem nada recusa") << Corredor << ">"
                                             << "0"
                                             << "" << false << 0 << false << Inicio;
    QTest::newRow("voltar desfaz o empurrao") << Corredor << "rRR<<"
                                              << "11111"
                                              << "r" << true << 0 << false << Inicio;
    QTest::newRow("dois voltar, um refazer") << Corredor << "rR<<>"
                                             << "11111"
                                             << "r" << true << 0 << false << Inicio;
    QTest::newRow("dois voltar, dois refazer")
        << Corredor << "rR<<>>"
        << "111111"
        << "rR" << false << 1 << false << QStringList{"#######", "#   $.#", "#######"};
    // The new r equals the step that was undone and still empties the redo, so the last > is
    // refused.
    QTest::newRow("passo novo esvazia o refazer") << Corredor << "rR<<r>"
                                                  << "111110"
                                                  << "r" << false << 0 << false << Inicio;
    // R pushes, D pushes, u walks, the second R finds the crate against the wall and is refused,
    // and l walks. Four steps are recorded, so of five undos and five redos the last of each is
    // refused.
    QTest::newRow("voltar tudo e refazer tudo")
        << Sala << "RDuRl<<<<<>>>>>"
        << "111011111011110"
        << "RDul" << false << 2 << false
        << QStringList{"######", "#    #", "#   *#", "#    #", "#  $.#", "######"};
    // The first push moves the crate from one target to the next, the second moves it off, and the
    // undo puts it back, so the solved state has to follow an undo as well as a step.
    QTest::newRow("empurrar para fora e de volta ao destino")
        << QStringList{"@*. "} << "RR<"
        << "111"
        << "R" << true << 1 << true << QStringList{" .* "};
    QTest::newRow("reiniciar volta ao inicio")
        << Sala << "RluD<0"
        << "11111-"
        << "" << false << 0 << false
        << QStringList{"######", "#    #", "#  $.#", "#  $ #", "#   .#", "######"};
    QTest::newRow("de destino em destino, resolvido aceita passos")
        << QStringList{"@*. "} << "R"
        << "1"
        << "R" << false << 1 << true << QStringList{" .* "};
}

void TstNivelJogo::Guiao() {
    QFETCH(QStringList, Linhas);
    QFETCH(QString, Guiao);
    TNivelJogo Nivel;
    Nivel.Carregar(Linhas);
    QTEST(Executar(Nivel, Guiao), "Resultados");
    QTEST(Nivel.Historico(), "Historico");
    QCOMPARE(Nivel.Movimentos(), Nivel.Historico().size());
    QTEST(Nivel.PodeRefazer(), "PodeRefazer");
    QTEST(Nivel.Empurroes(), "Empurroes");
    QTEST(Nivel.Resolvido(), "Resolvido");
    QTEST(Desenho(Nivel), "Tabuleiro");
}

void TstNivelJogo::Recusas_data() {
    QTest::addColumn<QStringList>("Linhas");
    QTest::addColumn<QString>("Antes");
    QTest::addColumn<QChar>("Letra");

    QTest::newRow("contra a parede") << Corredor << "" << QChar(u'l');
    QTest::newRow("para fora do tabuleiro") << QStringList{"@ "} << "" << QChar(u'u');
    QTest::newRow("caixote contra a parede") << Corredor << "rRR" << QChar(u'r');
    QTest::newRow("caixote contra outro caixote") << QStringList{"@$$ "} << "" << QChar(u'r');
    QTest::newRow("caixote para fora do tabuleiro") << QStringList{" @$"} << "" << QChar(u'R');
    QTest::newRow("caixote para fora por cima") << QStringList{"$", "@"} << "" << QChar(u'U');
    // "r<" leaves a step to redo, so a refused letter that emptied the redo would be seen.
    QTest::newRow("letra x") << Corredor << "r<" << QChar(u'x');
    QTest::newRow("algarismo") << Corredor << "r" << QChar(u'1');
    QTest::newRow("espaco") << Corredor << "r" << QChar(u' ');
    QTest::newRow("letra acentuada") << Corredor << "r" << QChar(0xDA);
}

void TstNivelJogo::Recusas() {
    QFETCH(QStringList, Linhas);
    QFETCH(QString, Antes);
    QFETCH(QChar, Letra);
    TNivelJogo Nivel;
    Nivel.Carregar(Linhas);
    // A refusal here would mean that the setup did not reach the position the row is about.
    QVERIFY(!Executar(Nivel, Antes).contains(u'0'));
    const TEstado Anterior = Estado(Nivel);
    QVERIFY(!Nivel.AplicarLetra(Letra));
    QVERIFY(Estado(Nivel) == Anterior);
}

void TstNivelJogo::DireccaoQueNaoExiste() {
    TNivelJogo Nivel;
    Nivel.Carregar(Corredor);
    // A redo is left waiting, so Mover has to refuse the values below before it touches any part
    // of the state.
    QCOMPARE(Executar(Nivel, "r<"), "11");
    const TEstado Anterior = Estado(Nivel);
    for (const int Valor : {4, 5, 128, 255})
        QVERIFY(!Nivel.Mover(static_cast<TDirecao>(Valor)));
    QVERIFY(Estado(Nivel) == Anterior);
}

void TstNivelJogo::Repor_data() {
    QTest::addColumn<QString>("Texto");
    QTest::addColumn<QString>("Historico");
    QTest::addColumn<int>("JogX");
    QTest::addColumn<int>("JogY");

    QTest::newRow("vazio") << ""
                           << "" << 2 << 2;
    // R pushes and brings the keeper to 3,2, u goes to 3,1 and D walks back down, recorded as d;
    // x, ? and the space are passed over without ending the replay.
    QTest::newRow("salta letras que nao sao direccoes") << "Rx?u D"
                                                        << "Rud" << 3 << 2;
    QTest::newRow("maiusculas dao andares em minusculas") << "RULLLD"
                                                          << "Rulld" << 1 << 2;
    QTest::newRow("continua depois de um passo bloqueado") << "lllud"
                                                           << "lud" << 1 << 2;
}

void TstNivelJogo::Repor() {
    QFETCH(QString, Texto);
    TNivelJogo Nivel;
    Nivel.Carregar(Sala);
    Executar(Nivel, "dd<"); // play and leave something to redo: Repor starts afresh
    Nivel.Repor(Texto);
    // Had Repor gone on from the played state, the keeper would have begun at 2,3 with a d already
    // in the history.
    QTEST(Nivel.Historico(), "Historico");
    QTEST(Nivel.JogadorX(), "JogX");
    QTEST(Nivel.JogadorY(), "JogY");
    QVERIFY(!Nivel.PodeRefazer());
}

void TstNivelJogo::ReporOProprioHistorico() {
    TNivelJogo Nivel;
    Nivel.Carregar(Sala);
    QCOMPARE(Executar(Nivel, "RluDurr<"), "11111111");
    const TEstado Jogado = Estado(Nivel);
    // The argument is the level's own history, which Repor has to empty before it plays. If
    // Historico gives a reference, emptying it would also empty the text being read, so the
    // letters have to be kept aside first.
    Nivel.Repor(Nivel.Historico());
    TEstado Reposto = Estado(Nivel);
    QCOMPARE(Reposto.PodeRefazer, false);
    // A replay leaves nothing to redo, while the played game had its last r waiting. Making that
    // one field equal lets the rest be compared as a whole.
    Reposto.PodeRefazer = Jogado.PodeRefazer;
    QVERIFY(Reposto == Jogado);
}

QTEST_GUILESS_MAIN(TstNivelJogo)
#include "tst_NivelJogo.moc"
