// The extras through the real window, with real mouse and key events: walks and pushes with the
// mouse, the hint, the lost-position warning, the clipboard and the board's menu; and the
// board's pixels, which only change while an extra is showing.

#include "AmbienteJanela.h"
#include "TDesenhoKaxo.h"
#include "TPreferencias.h"
#include "TextoPosicao.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QRegularExpression>

using namespace AmbienteJanela;

namespace {

// Two crates and their targets; the floor at (7, 1) and (7, 2) is walled in, out of anyone's
// reach. The keeper starts at (3, 3).
const QStringList Sala = {"#########", "#     # #", "# $  .# #",
                          "#  @  ###", "# $  .  #", "#########"};
// The keeper walks a long way round to the crate, then pushes it home.
const QStringList Volta = {"#######", "#@    #", "##### #", "#.  $ #", "#######"};
// Lost from the start: the middle crate goes only up or down, pushed from squares the keeper
// never reaches.
const QStringList Fila = {"############", "###### #####", "#.$@ $$$ ..#", "######.#####",
                          "############"};

// A room of 85 crates whose search runs into the hint's time limit: time enough to cancel it.
// (39 crates, as it once had, are solved in about a second, as soon as the test looks.)
QStringList Armazem() {
    QStringList Linhas(22, QString(40, u' '));
    for (int Y = 0; Y < 22; ++Y) {
        for (int X = 0; X < 40; ++X) {
            if (X == 0 || Y == 0 || X == 39 || Y == 21) {
                Linhas[Y][X] = u'#';
            }
        }
    }
    int Caixotes = 0;
    for (int Y = 2; Y < 20; Y += 2) {
        for (int X = 2 + (Y / 2) % 2; X < 21; X += 2) {
            Linhas[Y][X] = u'$';
            ++Caixotes;
        }
    }
    for (int Y = 2; Y < 20 && Caixotes > 0; ++Y) {
        for (int X = 23; X < 38 && Caixotes > 0; ++X, --Caixotes) {
            Linhas[Y][X] = u'.';
        }
    }
    Linhas[1][38] = u'@';
    return Linhas;
}

struct TJogo : TJanelaAberta {
    // The level as loaded, for the board's geometry.
    TNivelJogo Nivel;

    TJogo() { Nivel.Carregar(Coleccao().Linhas(1)); }

    void Colar(const QString& ATexto) {
        QGuiApplication::clipboard()->setText(ATexto);
        Tecla(Qt::Key_V, Qt::ControlModifier);
    }
    void ColarNivel(const QStringList& ALinhas) {
        Colar(ALinhas.join(u'\n'));
        Nivel.Carregar(ALinhas);
    }
    // The position as Ctrl+C copies it: the board's lines, an empty line, the history.
    QString Posicao() {
        Tecla(Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    }
    QString Historico() { return Posicao().section(u'\n', -2, -2); }
    QWidget* Tabuleiro() { return Controlo<QWidget>(Janela.get(), "PaintBoxJogo"); }
    QPoint Ponto(QPoint ACasa) {
        const int T = std::clamp(std::min(928 / Nivel.Largura(), 647 / Nivel.Altura()), 8, 72);
        const QPoint Centro(std::max(0, (928 - T * Nivel.Largura()) / 2) + T * ACasa.x() + T / 2,
                            std::max(0, (647 - T * Nivel.Altura()) / 2) + T * ACasa.y() + T / 2);
        if (TDesenhoKaxo::CasaEm(928, 647, &Nivel, Centro) != ACasa) {
            qFatal("The square's centre is off");
        }
        return Centro;
    }
    QRect Rectangulo(QPoint ACasa) {
        const int T = std::clamp(std::min(928 / Nivel.Largura(), 647 / Nivel.Altura()), 8, 72);
        return QRect(Ponto(ACasa) - QPoint(T / 2, T / 2), QSize(T, T));
    }
    void Clicar(QPoint ACasa, Qt::MouseButton ABotao = Qt::LeftButton) {
        QTest::mouseClick(Tabuleiro(), ABotao, Qt::NoModifier, Ponto(ACasa));
    }
    void Arrastar(QPoint ADe, QPoint APara) {
        QTest::mousePress(Tabuleiro(), Qt::LeftButton, Qt::NoModifier, Ponto(ADe));
        QTest::mouseMove(Tabuleiro(), Ponto(APara));
        QTest::mouseRelease(Tabuleiro(), Qt::LeftButton, Qt::NoModifier, Ponto(APara));
    }
    bool EsperarPassos() {
        return EsperarAte([this] { return !Timer("TimerPassos")->isActive(); }, 5000);
    }
    QImage Imagem() { return Tabuleiro()->grab().toImage(); }
    QImage ImagemCasa(QPoint ACasa) { return Imagem().copy(Rectangulo(ACasa)); }
    int Empurroes() { return Campo("EditEmpurroes").toInt(); }
    QMenu* Menu() { return Controlo<QMenu>(Janela.get(), "MenuTabuleiro"); }
    QStringList Textos() {
        QStringList Resultado;
        for (const TMensagem& Mensagem : Registo->Mensagens) {
            Resultado << Mensagem.Texto;
        }
        return Resultado;
    }
};

const QString NaoConta =
    QStringLiteral("Nível concluído com ajuda da solução: não conta como resolvido.");

// The same letters with every run of one letter written as its count and the letter.
QString Comprimido(const QString& ALetras) {
    QString Resultado;
    for (qsizetype I = 0; I < ALetras.size();) {
        qsizetype Fim = I;
        while (Fim < ALetras.size() && ALetras[Fim] == ALetras[I]) {
            ++Fim;
        }
        if (Fim - I > 1) {
            Resultado += QString::number(Fim - I);
        }
        Resultado += ALetras[I];
        I = Fim;
    }
    return Resultado;
}

} // namespace

class TTesteExtras : public QObject {
    Q_OBJECT

private slots:
    void init() {
        PrepararLojas();
        TPreferencias::DefinirAvisarPerdidas(true);
    }

    // A click walks the keeper there by a shortest way, step by step, each step an arrow key's.
    void CliqueCaminha() {
        TJogo Jogo;
        Jogo.ColarNivel(Sala);
        Jogo.Clicar({1, 4});
        QVERIFY(Jogo.Timer("TimerPassos")->isActive());
        QVERIFY(Jogo.EsperarPassos());
        QCOMPARE(Jogo.Movimentos(), 3);
        QCOMPARE(Jogo.Empurroes(), 0);
        QVERIFY(
            Jogo.Posicao().startsWith("#########\n#     # #\n# $  .# #\n#     ###\n#@$  .  #\n"));
        QCOMPARE(Jogo.Historico(), Jogo.Historico().toLower());
        Jogo.Tecla(Qt::Key_Backspace);
        QCOMPARE(Jogo.Movimentos(), 2);
    }

    // A key during the walk plays the rest of it at once, then does its own work.
    void TeclaAcabaOCaminho() {
        TJogo Jogo;
        Jogo.ColarNivel(Sala);
        Jogo.Clicar({1, 1});
        Jogo.Tecla(Qt::Key_Down);
        QCOMPARE(Jogo.Movimentos(), 5);
        QVERIFY(!Jogo.Timer("TimerPassos")->isActive());
        QVERIFY(Jogo.Historico().endsWith(u'd'));
    }

    void ClicaElaOutraCasa_data() {
        QTest::addColumn<bool>("Arrastar");
        QTest::newRow("dois cliques") << false;
        QTest::newRow("arrastar") << true;
    }

    // The selected crate goes to the square clicked, or dropped on, by the fewest pushes.
    void ClicaElaOutraCasa() {
        QFETCH(bool, Arrastar);
        TJogo Jogo;
        Jogo.ColarNivel(Sala);
        const QImage Caixote = Jogo.ImagemCasa({2, 4});
        if (Arrastar) {
            Jogo.Arrastar({2, 4}, {5, 4});
        } else {
            Jogo.Clicar({2, 4});
            QVERIFY(Jogo.ImagemCasa({2, 4}) != Caixote); // drawn selected
            Jogo.Clicar({5, 4});
        }
        QVERIFY(Jogo.EsperarPassos());
        QCOMPARE(Jogo.Empurroes(), 3);
        QCOMPARE(Jogo.Movimentos(), 6);
        QCOMPARE(Jogo.Posicao().section(u'\n', 4, 4), QStringLiteral("#   @*  #"));
    }

    void SeleccaoLargada_data() {
        QTest::addColumn<QString>("Como");
        QTest::newRow("segundo clique") << "caixote";
        QTest::newRow("casa fechada") << "bolso";
        QTest::newRow("parede") << "parede";
        QTest::newRow("clique direito") << "direito";
        QTest::newRow("Esc") << "Esc";
    }

    // Each of these only lets the crate go: the board is as it was before it was selected.
    void SeleccaoLargada() {
        QFETCH(QString, Como);
        TJogo Jogo;
        Jogo.ColarNivel(Sala);
        const QImage Antes = Jogo.Imagem();
        Jogo.Clicar({2, 2});
        QVERIFY(Jogo.Imagem() != Antes);
        if (Como == "caixote") {
            Jogo.Clicar({2, 2});
        } else if (Como == "bolso") {
            Jogo.Clicar({7, 1});
        } else if (Como == "parede") {
            Jogo.Clicar({4, 0});
        } else if (Como == "direito") {
            Jogo.Clicar({4, 4}, Qt::RightButton);
            QVERIFY(Jogo.Menu()->isVisible());
            Jogo.Menu()->hide();
        } else {
            Jogo.Tecla(Qt::Key_Escape);
        }
        QVERIFY(!Jogo.Timer("TimerPassos")->isActive());
        QCOMPARE(Jogo.Movimentos(), 0);
        QCOMPARE(Jogo.Imagem(), Antes);
    }

    // A click on another crate selects that one instead.
    void OutroCaixote() {
        TJogo Jogo;
        Jogo.ColarNivel(Sala);
        Jogo.Clicar({2, 2});
        Jogo.Clicar({2, 4});
        Jogo.Clicar({5, 4});
        QVERIFY(Jogo.EsperarPassos());
        QVERIFY(Jogo.Posicao().section(u'\n', 4, 4).contains(u'*'));
        QVERIFY(Jogo.Posicao().section(u'\n', 2, 2).contains(u'$'));
    }

    // Solved with the mouse, a level of the collection counts as the player's own.
    void RatoContaComoProprio() {
        TJogo Jogo;
        const QString Solucao = Coleccao().Solucao(1);
        const qsizetype Ultimo = Solucao.lastIndexOf(QRegularExpression("[UDLR]"));
        TDirecao Direcao;
        QVERIFY(DirecaoDaLetra(Solucao[Ultimo], Direcao));
        TNivelJogo Espelho;
        Espelho.Carregar(Coleccao().Linhas(1));
        Espelho.Repor(Solucao.left(Ultimo));
        const QPoint Caixote(Espelho.JogadorX() + PassoX[Direcao],
                             Espelho.JogadorY() + PassoY[Direcao]);
        Jogo.Jogar(Solucao.left(Ultimo));
        Jogo.Clicar(Caixote);
        Jogo.Clicar(Caixote + QPoint(PassoX[Direcao], PassoY[Direcao]));
        QVERIFY(Jogo.EsperarPassos());
        QCOMPARE(Jogo.Registo->Mensagens.value(0).Legenda, QStringLiteral("Parabéns"));
        QVERIFY(ProgressoGravado().Resolvido(1));
    }

    void AvisoVemEVai_data() {
        QTest::addColumn<QString>("Letras");
        QTest::addColumn<QPoint>("Caixote");
        QTest::addColumn<QString>("Fila");
        // Along the wall, where no target can be reached any more, and into a corner.
        QTest::newRow("contra a parede") << "lU" << QPoint(2, 1) << "# $   # #";
        QTest::newRow("canto") << "lUruL" << QPoint(1, 1) << "#$@   # #";
    }

    // The crate pushed where it proves the level lost is tinted; the undo takes the tint away
    // and leaves the board exactly as it was.
    void AvisoVemEVai() {
        QFETCH(QString, Letras);
        QFETCH(QPoint, Caixote);
        QFETCH(QString, Fila);
        TJogo Jogo;
        Jogo.ColarNivel(Sala);
        const QImage Antes = Jogo.Imagem();
        Jogo.Jogar(Letras);
        QCOMPARE(Jogo.Posicao().section(u'\n', 1, 1), Fila);
        QVERIFY(Jogo.ImagemCasa(Caixote) != Jogo.ImagemCasa({2, 4}));
        for (qsizetype I = 0; I < Letras.size(); ++I) {
            Jogo.Tecla(Qt::Key_Backspace);
        }
        QCOMPARE(Jogo.Imagem(), Antes);
    }

    // Switched off in the board's menu, the warning goes at once and stays off, also in the
    // next run of the game.
    void MenuDesligaOAviso() {
        TJogo Jogo;
        Jogo.ColarNivel(Sala);
        Jogo.Jogar("lU");
        QVERIFY(Jogo.ImagemCasa({2, 1}) != Jogo.ImagemCasa({2, 4}));
        Jogo.Clicar({4, 4}, Qt::RightButton);
        QMenu* Menu = Jogo.Menu();
        QVERIFY(Menu->isVisible());
        QStringList Textos;
        QAction* Avisar = nullptr;
        for (QAction* Accao : Menu->actions()) {
            if (!Accao->isSeparator()) {
                Textos << Accao->text();
                Avisar = Accao;
            }
        }
        QCOMPARE(Textos,
                 (QStringList{"Dica (H)", "Copiar posição (Ctrl+C)",
                              "Colar nível ou solução (Ctrl+V)", "Avisar posições perdidas"}));
        QVERIFY(Avisar->isCheckable() && Avisar->isChecked());
        QTest::mouseClick(Menu, Qt::LeftButton, Qt::NoModifier,
                          Menu->actionGeometry(Avisar).center());
        QVERIFY(!Menu->isVisible());
        QCOMPARE(Jogo.ImagemCasa({2, 1}), Jogo.ImagemCasa({2, 4}));
        QVERIFY(!TPreferencias::AvisarPerdidas());

        TJogo Outro;
        Outro.ColarNivel(Sala);
        Outro.Jogar("lU");
        QCOMPARE(Outro.ImagemCasa({2, 1}), Outro.ImagemCasa({2, 4}));
    }

    void TeclaDoMenu() {
        TJogo Jogo;
        Jogo.Tecla(Qt::Key_Menu);
        QVERIFY(Jogo.Menu()->isVisible());
        Jogo.Menu()->hide();
    }

    // The hint makes the next push of a solution, with a busy cursor until it answers; the
    // level finished after it does not count.
    void DicaEmpurra() {
        TJogo Jogo;
        Jogo.ColarNivel(Volta);
        Jogo.Tecla(Qt::Key_H);
        QCOMPARE(Jogo.Janela->cursor().shape(), Qt::BusyCursor);
        QVERIFY(EsperarAte([&] { return Jogo.Empurroes() == 1; }, 15000));
        QVERIFY(Jogo.EsperarPassos());
        QCOMPARE(Jogo.Janela->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(Jogo.Historico(), QStringLiteral("rrrrddL"));
        Jogo.Jogar("LL");
        QCOMPARE(Jogo.Textos(), QStringList{NaoConta});
    }

    void DicaPerdida() {
        TJogo Jogo;
        Jogo.ColarNivel(Fila);
        Jogo.Tecla(Qt::Key_H);
        QVERIFY(EsperarAte([&] { return !Jogo.Registo->Mensagens.isEmpty(); }, 15000));
        const TMensagem Mensagem = Jogo.Registo->Mensagens.first();
        QCOMPARE(Mensagem.Texto,
                 QStringLiteral("Esta posição já não tem solução. Desfaça alguns movimentos."));
        QCOMPARE(Mensagem.Legenda, QStringLiteral("Kaxo"));
        QCOMPARE(Jogo.Movimentos(), 0);
        QCOMPARE(Jogo.Janela->cursor().shape(), Qt::ArrowCursor);
    }

    void DicaCancelada_data() {
        QTest::addColumn<Qt::Key>("Tecla");
        QTest::addColumn<int>("Movimentos");
        QTest::newRow("Esc") << Qt::Key_Escape << 1;
        QTest::newRow("um passo") << Qt::Key_Left << 2;
        QTest::newRow("anular") << Qt::Key_Backspace << 0;
    }

    // While the solver thinks, the window goes on: the clock ticks and the keys work. Esc or
    // any move drops the hint at once, and no answer ever comes.
    void DicaCancelada() {
        QFETCH(Qt::Key, Tecla);
        QFETCH(int, Movimentos);
        TJogo Jogo;
        Jogo.ColarNivel(Armazem());
        Jogo.Tecla(Qt::Key_Down);
        Jogo.Tecla(Qt::Key_H);
        QCOMPARE(Jogo.Janela->cursor().shape(), Qt::BusyCursor);
        if (Tecla == Qt::Key_Escape) {
            QVERIFY(EsperarAte([&] { return Jogo.Campo("EditTempo") != "00:00:00"; }, 3000));
            QCOMPARE(Jogo.Janela->cursor().shape(), Qt::BusyCursor);
        }
        Jogo.Tecla(Tecla);
        QCOMPARE(Jogo.Janela->cursor().shape(), Qt::ArrowCursor);
        QTest::qWait(300);
        QCOMPARE(Jogo.Movimentos(), Movimentos);
        QVERIFY(Jogo.Registo->Mensagens.isEmpty());
    }

    // Ctrl+C copies the position and the history; pasted back, the same position is a loose
    // level: shown the same, with nothing of the collection's touched, and left by the list.
    void CopiarEColar() {
        TJogo Jogo;
        const QString Letras = Coleccao().Solucao(1).left(12);
        Jogo.Jogar(Letras);
        const QImage Antes = Jogo.Imagem();
        const QString Copia = Jogo.Posicao();
        TNivelJogo Espelho;
        Espelho.Carregar(Coleccao().Linhas(1));
        Espelho.Repor(Letras);
        QVERIFY(Copia.endsWith("\n\n" + Espelho.Historico() + "\n"));
        const QString Solucionados = Jogo.Campo("EditNiveisSolTotal");

        Jogo.Tecla(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Jogo.Imagem(), Antes);
        QCOMPARE(Jogo.Movimentos(), 0);
        QCOMPARE(Jogo.Campo("EditMinEmpurroes"), QStringLiteral("-"));
        QCOMPARE(Jogo.Campo("EditNiveisSolTotal"), Solucionados);
        // The copy's board, now with no history of its own.
        QCOMPARE(Jogo.Posicao(), Copia.chopped(Espelho.Historico().size() + 1) + "\n");
        QVERIFY(!Controlo<QPushButton>(Jogo.Janela.get(), "BitBtnSolver")->isEnabled());

        QComboBox* Lista = Controlo<QComboBox>(Jogo.Janela.get(), "ComboBoxNivel");
        QCOMPARE(Lista->currentIndex(), 0);
        Lista->setFocus();
        Jogo.Tecla(Qt::Key_Down);
        QCOMPARE(Lista->currentIndex(), 1);
        TNivelJogo Segundo;
        Segundo.Carregar(Coleccao().Linhas(2));
        QCOMPARE(Jogo.Posicao(), TextoParaCopiar(Segundo));
        QVERIFY(Controlo<QPushButton>(Jogo.Janela.get(), "BitBtnSolver")->isEnabled());
    }

    // Solved, a loose level is congratulated and stored nowhere.
    void NivelColadoResolvido() {
        TJogo Jogo;
        const QString Solucionados = Jogo.Campo("EditNiveisSolTotal");
        Jogo.ColarNivel({"#####", "#@$.#", "#####"});
        Jogo.Tecla(Qt::Key_Right);
        QCOMPARE(Jogo.Registo->Mensagens.size(), 1);
        QCOMPARE(Jogo.Registo->Mensagens.first().Legenda, QStringLiteral("Parabéns"));
        QCOMPARE(Jogo.Registo->Mensagens.first().Texto,
                 QStringLiteral(
                     "Nível colado resolvido!\n\nMovimentos: 1\nEmpurrões: 1\nTempo: 00:00:00"));
        QCOMPARE(Jogo.Campo("EditNiveisSolTotal"), Solucionados);
        QCOMPARE(ProgressoGravado().PrimeiroNaoResolvido(), 1);
        QCOMPARE(RecordesGravados().MinEmpurroes(1), 0);
        QVERIFY(!Jogo.Timer("TimerTempo")->isActive());
    }

    // A text that is neither a level nor a solution is named as such and changes nothing.
    void ColarOutraCoisa() {
        TJogo Jogo;
        Jogo.Jogar(Coleccao().Solucao(1).left(1));
        const QImage Antes = Jogo.Imagem();
        Jogo.Colar(QStringLiteral("Olá, isto não é um nível."));
        QCOMPARE(Jogo.Registo->Mensagens.size(), 1);
        QCOMPARE(Jogo.Registo->Mensagens.first().Texto,
                 QStringLiteral("O texto colado não é um nível nem uma solução."));
        QCOMPARE(Jogo.Registo->Mensagens.first().Legenda, QStringLiteral("Kaxo"));
        QCOMPARE(Jogo.Movimentos(), 1);
        QCOMPARE(Jogo.Imagem(), Antes);
    }

    // Pasted letters replay from the level's start at the chosen speed, as "Solução" does, and
    // the solve they make does not count.
    void SolucaoColada() {
        TJogo Jogo;
        Jogo.Jogar("u");
        Jogo.Colar(Comprimido(Coleccao().Solucao(1).toLower()));
        QCOMPARE(Jogo.LegendaSolver(), QStringLiteral("Parar"));
        QCOMPARE(Jogo.Movimentos(), 0);
        QCOMPARE(Jogo.Timer("TimerSolver")->interval(), 50);
        Jogo.Timer("TimerSolver")->setInterval(1);
        QVERIFY(
            EsperarAte([&] { return Jogo.LegendaSolver() == QStringLiteral("Solução"); }, 30000));
        QCOMPARE(Jogo.Movimentos(), Coleccao().Solucao(1).size());
        Jogo.Tecla(Qt::Key_Backspace);
        Jogo.Tecla(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Jogo.Textos(), QStringList{NaoConta});
        QVERIFY(!ProgressoGravado().Resolvido(1));
    }
};

int main(int argc, char** argv) {
    return Executar<TTesteExtras>(argc, argv);
}

#include "tst_Extras.moc"
