// The level collection compiled into the program: the exact bytes of both texts, the
// bounds every level keeps, and every stored solution replayed through the game's rules,
// together with what makes a solution worth storing (shortest walks between pushes) and a
// level worth playing (unique up to turns and mirror images, every crate moved by its
// solution, no floor that neither the keeper nor a crate can ever reach, no straight-line
// solution).

#include "TColeccaoNiveis.h"
#include "TNivelGerado.h"
#include "TNivelJogo.h"
#include "TVerificadorRecta.h"

#include <QFile>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <vector>

namespace {

// Pinned size of the collection: the loader must report it, the solution text must hold one line
// more, and the loops over the levels run up to it. Adding or removing a level means changing it
// here.
constexpr int NumNiveis = 3448;
// Levels 1 to 977 carry a "; N" line above their rows; from 978 on a level starts directly with
// its first row.
constexpr int NumeradosAte = 977;

const QStringList CabecalhoNiveis = {
    "; Kaxo - niveis com solucao (formato XSB)",
    "; # parede, espaco = chao, . destino, $ caixote, * caixote em destino, @ arrumador, + "
    "arrumador em destino",
    "; niveis separados por linhas em branco; a ordem define o numero do nivel (1, 2, 3, ...)",
};
const QString CabecalhoSolucoes =
    "; Kaxo - solucoes validadas (formato N:MOVIMENTOS; U D L R maiusculas)";

// The raw text cut at CR LF, after checking that it is 7-bit ASCII, that every line ends
// with CR LF and that nothing follows the last one.
bool LinhasCrLf(const QByteArray& ABytes, QStringList& ALinhas, QString& AErro) {
    for (qsizetype I = 0; I < ABytes.size(); ++I) {
        // Where char is signed, a byte of 128 or more would be negative and slip past the
        // comparison with 127, hence the cast.
        const auto C = static_cast<unsigned char>(ABytes[I]);
        if (C > 127) {
            AErro = QString("byte %1 is not 7-bit ASCII").arg(I);
            return false;
        }
        // The bounds tests come first, so a CR as last byte or an LF as first byte is reported
        // without reading outside the array.
        const bool CrSemLf = C == '\r' && (I + 1 >= ABytes.size() || ABytes[I + 1] != '\n');
        const bool LfSemCr = C == '\n' && (I == 0 || ABytes[I - 1] != '\r');
        if (CrSemLf || LfSemCr) {
            AErro = QString("byte %1 is a line end other than CR LF").arg(I);
            return false;
        }
    }
    if (!ABytes.endsWith("\r\n")) {
        AErro = "the text does not end with CR LF";
        return false;
    }
    // The last CR LF is cut off first, otherwise split would add an empty line that the text does
    // not have. A blank line at the end survives: "a", CR LF, CR LF gives "a" and "".
    ALinhas = QString::fromLatin1(ABytes.left(ABytes.size() - 2)).split("\r\n");
    return true;
}

QByteArray LerBytes(const QString& ANome) {
    QFile Ficheiro(ANome);
    // A resource that cannot be opened gives an empty array, which LinhasCrLf rejects for not
    // ending with CR LF, so the text tests fail instead of passing on nothing.
    return Ficheiro.open(QIODevice::ReadOnly) ? Ficheiro.readAll() : QByteArray();
}

// A level's rows cut down to the squares inside the walls, for the eight turns and
// mirror images; the least of them names the level's shape.
QStringList Recortar(const QStringList& ALinhas) {
    // The bounds start inverted so that the first square that is not wall sets all four. At least
    // one such square is needed; extra wall around a level therefore makes no difference to its
    // shape.
    qsizetype X0 = ALinhas[0].size(), X1 = -1, Y0 = ALinhas.size(), Y1 = -1;
    for (qsizetype Y = 0; Y < ALinhas.size(); ++Y)
        for (qsizetype X = 0; X < ALinhas[Y].size(); ++X)
            if (ALinhas[Y][X] != '#') {
                X0 = std::min(X0, X);
                X1 = std::max(X1, X);
                Y0 = std::min(Y0, Y);
                Y1 = std::max(Y1, Y);
            }
    QStringList Resultado;
    for (qsizetype Y = Y0; Y <= Y1; ++Y)
        Resultado << ALinhas[Y].mid(X0, X1 - X0 + 1);
    return Resultado;
}

QString FormaCanonica(QStringList ALinhas) {
    ALinhas = Recortar(ALinhas);
    // A quarter turn clockwise: column X, read from the bottom up, becomes row X. The rows "ab",
    // "cd" become "ca", "db".
    auto Rodar = [](const QStringList& ALinhasRodar) {
        QStringList Resultado;
        for (qsizetype X = 0; X < ALinhasRodar[0].size(); ++X) {
            QString Linha;
            for (qsizetype Y = ALinhasRodar.size() - 1; Y >= 0; --Y)
                Linha += ALinhasRodar[Y][X];
            Resultado << Linha;
        }
        return Resultado;
    };
    QString Menor;
    // Four quarter turns bring the rows back to where they started; reversing each row then gives
    // the mirror image, whose four turns complete the eight forms.
    for (int Espelho = 0; Espelho < 2; ++Espelho) {
        for (int Volta = 0; Volta < 4; ++Volta) {
            // The separator is not a level character, so it keeps the row width in the text:
            // "ab|cd" and "abcd" stay different. Keeper and crates are part of the text, so equal
            // walls with another start count as another level.
            const QString Texto = ALinhas.join('|');
            if (Menor.isEmpty() || Texto < Menor)
                Menor = Texto;
            ALinhas = Rodar(ALinhas);
        }
        for (auto& Linha : ALinhas)
            std::reverse(Linha.begin(), Linha.end());
    }
    return Menor;
}

// Replays a stored solution and measures it on the way.
struct TReproducao {
    bool FValida = false;
    QString FErro;
    int FEmpurroes = 0;

    explicit TReproducao(const QStringList& ALinhas, const QString& ALetras) {
        // The level must be loaded first, because its width and height give the size of
        // FAlcancado, which Reproduzir fills.
        FNivel.Carregar(ALinhas);
        FAlcancado.assign(static_cast<std::size_t>(FNivel.Largura() * FNivel.Altura()), 0);
        FValida = Reproduzir(ALetras);
    }

    // Squares a crate stood on when the level opened and still stands on at the end, with
    // no push in between: crates that never moved.
    int Parados() const { return static_cast<int>(FParados.size()); }

private:
    // Row by row numbering: in level 1, 19 columns wide, the keeper at column 11, row 8 has index
    // 8 * 19 + 11 = 163.
    int Indice(int X, int Y) const { return Y * FNivel.Largura() + X; }

    // Distances of the keeper's walk from where he stands, crates as obstacles; every
    // square reached is noted as reachable.
    std::vector<int> Distancias() {
        // Breadth-first search; -1 marks a square not reached. Since squares leave the queue in
        // order of distance, the first distance written to a square is the shortest.
        std::vector<int> Distancia(FAlcancado.size(), -1);
        std::vector<std::pair<int, int>> Fila{{FNivel.JogadorX(), FNivel.JogadorY()}};
        Distancia[static_cast<std::size_t>(Indice(FNivel.JogadorX(), FNivel.JogadorY()))] = 0;
        for (std::size_t I = 0; I < Fila.size(); ++I) {
            // The pair is copied, not referenced, because push_back below may move the queue's
            // storage while X and Y are still in use.
            const auto [X, Y] = Fila[I];
            FAlcancado[static_cast<std::size_t>(Indice(X, Y))] = 1;
            for (int D = 0; D < 4; ++D) {
                const int NX = X + PassoX[D];
                const int NY = Y + PassoY[D];
                if (FNivel.Celula(NX, NY) == cParede || FNivel.TemCaixote(NX, NY) ||
                    Distancia[static_cast<std::size_t>(Indice(NX, NY))] >= 0)
                    continue;
                Distancia[static_cast<std::size_t>(Indice(NX, NY))] =
                    Distancia[static_cast<std::size_t>(Indice(X, Y))] + 1;
                Fila.push_back({NX, NY});
            }
        }
        return Distancia;
    }

    // Stops at the first broken rule. Walking moves no crate, so one distance map holds for a
    // whole walk and is rebuilt only after a push.
    bool Reproduzir(const QString& ALetras) {
        std::vector<int> Distancia = Distancias();
        int Andados = 0;
        // Each crate is followed from its first square by its pushes.
        std::vector<int> Origem(FAlcancado.size(), -1);
        for (int Y = 0; Y < FNivel.Altura(); ++Y)
            for (int X = 0; X < FNivel.Largura(); ++X)
                if (FNivel.TemCaixote(X, Y)) {
                    // A crate is known by the index of its first square. That square also counts
                    // as reached, even if the keeper never enters it.
                    Origem[static_cast<std::size_t>(Indice(X, Y))] = Indice(X, Y);
                    FParados.insert(Indice(X, Y));
                    FAlcancado[static_cast<std::size_t>(Indice(X, Y))] = 1;
                }
        for (qsizetype I = 0; I < ALetras.size(); ++I) {
            // Tested before every letter, so the solution must end with the very push that solves
            // the level; any letter after it is an error.
            if (FNivel.Resolvido())
                return Falhar(QString("solved before letter %1").arg(I + 1));
            TDirecao Direcao;
            if (!DirecaoDaLetra(ALetras[I], Direcao))
                return Falhar(QString("letter %1 is no direction").arg(I + 1));
            // The square ahead and whether it holds a crate must be read before AplicarLetra,
            // which moves the keeper and the crate.
            const int X = FNivel.JogadorX() + PassoX[Direcao];
            const int Y = FNivel.JogadorY() + PassoY[Direcao];
            const bool Empurra = FNivel.TemCaixote(X, Y);
            const int Aqui = Indice(FNivel.JogadorX(), FNivel.JogadorY());
            // Walks are judged only when a push ends them: five steps to a square three steps away
            // fail here. For a push right after another both numbers are 0.
            if (Empurra && Andados != Distancia[static_cast<std::size_t>(Aqui)])
                return Falhar(QString("the walk before letter %1 is no shortest path").arg(I + 1));
            if (!FNivel.AplicarLetra(ALetras[I]))
                return Falhar(QString("letter %1 makes no step").arg(I + 1));
            if (!Empurra) {
                ++Andados;
                continue;
            }
            ++FEmpurroes;
            // X and Y still name the square the crate has just left, so its new square lies one
            // step further on.
            const int Para = Indice(X + PassoX[Direcao], Y + PassoY[Direcao]);
            // The entry of the old square is left as it is: it is read again only once another
            // crate has been pushed there, and that push overwrites it.
            Origem[static_cast<std::size_t>(Para)] = Origem[static_cast<std::size_t>(Indice(X, Y))];
            // Removing a crate that was already removed does nothing, so later pushes need no
            // test. A crate pushed back to its first square still counts as moved.
            FParados.remove(Origem[static_cast<std::size_t>(Para)]);
            FAlcancado[static_cast<std::size_t>(Para)] = 1;
            Andados = 0;
            // The keeper now stands where the crate was. This also runs after the last push, so
            // floor opened only then is still noted as reached.
            Distancia = Distancias();
        }
        // An empty solution skips the loop and fails here, unless the level opens solved.
        if (!FNivel.Resolvido())
            return Falhar("not solved after the last letter");
        // Floor closed off from both keeper and crates fails the level. Column and row count from
        // 0, while the letters in the other messages count from 1.
        for (int Y = 0; Y < FNivel.Altura(); ++Y)
            for (int X = 0; X < FNivel.Largura(); ++X)
                if (FNivel.Celula(X, Y) != cParede &&
                    !FAlcancado[static_cast<std::size_t>(Indice(X, Y))])
                    return Falhar(QString("neither the keeper nor a crate ever reaches column "
                                          "%1, row %2")
                                      .arg(X)
                                      .arg(Y));
        return true;
    }

    // Returns false so that a caller can record the reason and leave in one statement.
    bool Falhar(const QString& AErro) {
        FErro = AErro;
        return false;
    }

    TNivelJogo FNivel;
    // Squares the keeper could walk to at some moment, or a crate stood on.
    std::vector<std::uint8_t> FAlcancado;
    // First squares of the crates not pushed so far; filled before the first letter, and each
    // crate's first push takes its entry out.
    QSet<int> FParados;
};

} // namespace

// Qt Test runs initTestCase before the other slots and skips them if it fails, so they can rely on
// a loaded collection of the right size. A failed check leaves its slot, so each test reports only
// its first bad level.
class TstColeccaoEmbutida : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void TextoDosNiveis();
    void TextoDasSolucoes();
    void Nivel1();
    void NiveisDentroDosLimites();
    void SolucoesResolvemSemDesperdicio();
    void NiveisTodosDiferentes();
    void NenhumResolvidoEmLinhaRecta();

private:
    TColeccaoNiveis FColeccao;
};

void TstColeccaoEmbutida::initTestCase() {
    FColeccao.CarregarDeRecursos("NIVEIS", "SOLUCOES");
    QCOMPARE(FColeccao.Quantidade(), NumNiveis);
}

// Walks the raw lines with one cursor, L, beside the rows the loader returned, so the two must
// agree on every line. The cursor is checked before each access, so a text cut short fails the
// test instead of indexing past the end.
void TstColeccaoEmbutida::TextoDosNiveis() {
    QStringList Linhas;
    QString Erro;
    QVERIFY2(LinhasCrLf(LerBytes(":/NIVEIS"), Linhas, Erro), qPrintable(Erro));
    QCOMPARE(Linhas.mid(0, 4), CabecalhoNiveis + QStringList{""});
    // Then, per level: its numbered comment (levels 1 to 977 only), its rows, one empty line.
    qsizetype L = 4;
    for (int N = 1; N <= NumNiveis; ++N) {
        if (N <= NumeradosAte) {
            QVERIFY(L < Linhas.size());
            QCOMPARE(Linhas[L++], QString("; %1").arg(N));
        }
        for (const QString& Linha : FColeccao.Linhas(N)) {
            QVERIFY(L < Linhas.size());
            QCOMPARE(Linhas[L++], Linha);
        }
        QVERIFY(L < Linhas.size());
        QVERIFY2(Linhas[L++].isEmpty(), qPrintable(QString("no empty line after level %1").arg(N)));
    }
    // Nothing may follow the empty line after the last level.
    QCOMPARE(L, Linhas.size());
}

void TstColeccaoEmbutida::TextoDasSolucoes() {
    QStringList Linhas;
    QString Erro;
    QVERIFY2(LinhasCrLf(LerBytes(":/SOLUCOES"), Linhas, Erro), qPrintable(Erro));
    // One header line plus one line per level puts level N at index N, which is line N + 1 of the
    // text.
    QCOMPARE(Linhas.size(), NumNiveis + 1);
    QCOMPARE(Linhas[0], CabecalhoSolucoes);
    for (int N = 1; N <= NumNiveis; ++N) {
        // The colon belongs to the prefix, so a line starting "12:" is not taken for level 1.
        const QString Prefixo = QString("%1:").arg(N);
        QVERIFY2(Linhas[N].startsWith(Prefixo), qPrintable(QString("line %1").arg(N + 1)));
        const QString Letras = Linhas[N].mid(Prefixo.size());
        QVERIFY2(!Letras.isEmpty() && Letras.size() <= 5000,
                 qPrintable(QString("solution %1 has %2 letters").arg(N).arg(Letras.size())));
        for (QChar C : Letras)
            QVERIFY2(C == 'U' || C == 'D' || C == 'L' || C == 'R',
                     qPrintable(QString("solution %1 holds '%2'").arg(N).arg(C)));
        QCOMPARE(FColeccao.Solucao(N), Letras);
    }
}

void TstColeccaoEmbutida::Nivel1() {
    const QStringList Esperado = {
        "###################", "#####   ###########", "#####$  ###########", "#####  $###########",
        "###  $ $ ##########", "### # ## ##########", "#   # ## #####  ..#", "# $  $          ..#",
        "##### ### #@##  ..#", "#####     #########", "###################",
    };
    QCOMPARE(FColeccao.Linhas(1), Esperado);
    const TReproducao Reproducao(FColeccao.Linhas(1), FColeccao.Solucao(1));
    QVERIFY2(Reproducao.FValida, qPrintable(Reproducao.FErro));
    // A fixed push count from a known level checks the replay itself, not just the stored data.
    QCOMPARE(Reproducao.FEmpurroes, 97);
}

void TstColeccaoEmbutida::NiveisDentroDosLimites() {
    for (int N = 1; N <= NumNiveis; ++N) {
        const QStringList& Linhas = FColeccao.Linhas(N);
        // Returns the message as a byte array; constData is valid only until the end of the check
        // that uses it, so the pointer must not be kept.
        const auto Contexto = [N](const char* AFalha) {
            return QString("level %1: %2").arg(N).arg(AFalha).toLocal8Bit();
        };
        QVERIFY2(Linhas.size() >= 5 && Linhas.size() <= 19,
                 Contexto("height out of 5 to 19").constData());
        // Reading the first row relies on the height check above; likewise front and back below
        // rely on the width check.
        const qsizetype Largura = Linhas[0].size();
        QVERIFY2(Largura >= 6 && Largura <= 24, Contexto("width out of 6 to 24").constData());
        int Jogadores = 0, Caixotes = 0, Destinos = 0;
        for (const QString& Linha : Linhas) {
            QVERIFY2(Linha.size() == Largura, Contexto("rows of different lengths").constData());
            QVERIFY2(Linha.front() != ' ' && Linha.back() != ' ',
                     Contexto("row begins or ends with a space").constData());
            for (QChar C : Linha) {
                QVERIFY2(QString("# .$*@+").contains(C),
                         Contexto("character outside the level alphabet").constData());
                // One character can count twice: '+' is a keeper and a target, '*' a crate and a
                // target.
                Jogadores += (C == '@' || C == '+') ? 1 : 0;
                Caixotes += (C == '$' || C == '*') ? 1 : 0;
                Destinos += (C == '.' || C == '*' || C == '+') ? 1 : 0;
            }
        }
        QVERIFY2(Linhas.front() == QString(Largura, '#') && Linhas.back() == QString(Largura, '#'),
                 Contexto("top or bottom row is not all wall").constData());
        QVERIFY2(Jogadores == 1, Contexto("not exactly one keeper").constData());
        QVERIFY2(Caixotes == Destinos, Contexto("crates and targets differ in number").constData());
        QVERIFY2(Caixotes >= 2 && Caixotes <= 56, Contexto("crates out of 2 to 56").constData());
        TNivelJogo Nivel;
        Nivel.Carregar(Linhas);
        QVERIFY2(!Nivel.Resolvido(), Contexto("solved at the start").constData());
    }
}

void TstColeccaoEmbutida::SolucoesResolvemSemDesperdicio() {
    for (int N = 1; N <= NumNiveis; ++N) {
        const TReproducao Reproducao(FColeccao.Linhas(N), FColeccao.Solucao(N));
        QVERIFY2(Reproducao.FValida,
                 qPrintable(QString("level %1: %2").arg(N).arg(Reproducao.FErro)));
        // Checked after FValida because a replay that broke off would still list crates whose
        // pushes had not come yet.
        QVERIFY2(
            Reproducao.Parados() == 0,
            qPrintable(QString("level %1: %2 crates never move").arg(N).arg(Reproducao.Parados())));
    }
}

// Each shape is compared with those of the levels before it, so the message names the later level
// of a pair.
void TstColeccaoEmbutida::NiveisTodosDiferentes() {
    QSet<QString> Formas;
    for (int N = 1; N <= NumNiveis; ++N) {
        const QString Forma = FormaCanonica(FColeccao.Linhas(N));
        QVERIFY2(!Formas.contains(Forma),
                 qPrintable(QString("level %1 repeats an earlier level").arg(N)));
        Formas.insert(Forma);
    }
}

void TstColeccaoEmbutida::NenhumResolvidoEmLinhaRecta() {
    for (int N = 1; N <= NumNiveis; ++N) {
        // TNivelGerado is built from standard strings, so the Qt rows are converted first.
        std::vector<std::string> Linhas;
        for (const QString& Linha : FColeccao.Linhas(N))
            Linhas.push_back(Linha.toStdString());
        QVERIFY2(!TVerificadorRecta::ResolvivelEmLinhaRecta(TNivelGerado::DeLinhas(Linhas)),
                 qPrintable(QString("level %1 is solved by straight pushes").arg(N)));
    }
}

QTEST_GUILESS_MAIN(TstColeccaoEmbutida)
#include "tst_ColeccaoEmbutida.moc"
