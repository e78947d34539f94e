// The records store: best pushes and time per level, judged at each solve and kept in
// recordes.txt below the per-user data folder (isolated here in a temporary folder).

#include "PastasIsoladas.h"
#include "TRecordes.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <csignal>
#include <limits>
#include <sys/resource.h>

namespace {

constexpr std::int32_t Quantidade = 20;

QString PastaKaxo() {
    return PastasIsoladas::Dados() + "/Quelvarino/Kaxo";
}
QString Caminho() {
    return PastaKaxo() + "/recordes.txt";
}

void Escrever(const QByteArray& ATexto) {
    QVERIFY(QDir().mkpath(PastaKaxo()));
    QFile Ficheiro(Caminho());
    QVERIFY(Ficheiro.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(Ficheiro.write(ATexto), ATexto.size());
}

QByteArray Ler() {
    QFile Ficheiro(Caminho());
    return Ficheiro.open(QIODevice::ReadOnly) ? Ficheiro.readAll() : QByteArray("(sem ficheiro)");
}

// Every level from 0 to one past the last with a non-zero answer, as "level;pushes;time".
QStringList Resumo(const TRecordes& ARecordes) {
    QStringList Linhas;
    for (std::int32_t I = 0; I <= Quantidade + 1; ++I) {
        const std::int32_t Empurroes = ARecordes.MinEmpurroes(I), Tempo = ARecordes.MelhorTempo(I);
        if (Empurroes != 0 || Tempo != 0)
            Linhas.append(QString("%1;%2;%3").arg(I).arg(Empurroes).arg(Tempo));
    }
    return Linhas;
}

// The size limit of files written by this process, for making a save fail for real.
class TLimiteFicheiros {
public:
    explicit TLimiteFicheiros(rlim_t ABytes) {
        getrlimit(RLIMIT_FSIZE, &FAnterior);
        FSinalAnterior = std::signal(SIGXFSZ, SIG_IGN);
        rlimit Novo = FAnterior;
        Novo.rlim_cur = ABytes;
        FActivo = setrlimit(RLIMIT_FSIZE, &Novo) == 0;
    }
    ~TLimiteFicheiros() {
        setrlimit(RLIMIT_FSIZE, &FAnterior);
        std::signal(SIGXFSZ, FSinalAnterior);
    }
    bool Activo() const { return FActivo; }

private:
    rlimit FAnterior{};
    void (*FSinalAnterior)(int) = nullptr;
    bool FActivo = false;
};

} // namespace

class TstRecordes : public QObject {
    Q_OBJECT

private slots:
    void init();
    void SemFicheiro();
    void Carregar_data();
    void Carregar();
    void FicheiroIlegivel();
    void Gravar_data();
    void Gravar();
    void LimparEGravar();
    void Registar_data();
    void Registar();
    void GravacaoInterrompidaDeixaOFicheiroAnterior();
};

void TstRecordes::init() {
    QVERIFY(QDir(PastasIsoladas::Dados()).removeRecursively());
}

void TstRecordes::SemFicheiro() {
    TRecordes Recordes(Quantidade);
    Recordes.Carregar();
    QCOMPARE(Resumo(Recordes), QStringList());
    QVERIFY(!QDir(PastasIsoladas::Dados() + "/Quelvarino").exists());
}

void TstRecordes::Carregar_data() {
    QTest::addColumn<QByteArray>("Texto");
    QTest::addColumn<QStringList>("Resumo");

    QTest::newRow("vazio") << QByteArray() << QStringList();
    QTest::newRow("uma linha") << QByteArray("12;45;83\r\n") << QStringList{"12;45;83"};
    QTest::newRow("linhas que se saltam, as outras contam")
        << QByteArray("1;2;3\r\n4;5\r\n\r\n0;9;9\r\n21;9;9\r\nx;9;9\r\n;;\r\n-1;9;9\r\n"
                      " 5;9;9\r\n5 ;9;9\r\n7;8;9\r\n")
        << QStringList{"1;2;3", "7;8;9"};
    QTest::newRow("quatro campos ou mais usam os tres primeiros")
        << QByteArray("3;4;5;6\r\n9;8;7;;x;\r\n") << QStringList{"3;4;5", "9;8;7"};
    QTest::newRow("campo que nao e numero vale zero")
        << QByteArray("3;x;5\r\n4;6;\r\n5;;\r\n6;1e3;99999999999\r\n")
        << QStringList{"3;0;5", "4;6;0"};
    QTest::newRow("a linha seguinte do mesmo nivel substitui")
        << QByteArray("3;10;20\r\n4;1;1\r\n3;30;40\r\n") << QStringList{"3;30;40", "4;1;1"};
    QTest::newRow("valores sem verificacao de intervalo")
        << QByteArray("3;-5;7\r\n4;2147483647;-2147483648\r\n")
        << QStringList{"3;-5;7", "4;2147483647;-2147483648"};
    QTest::newRow("fins de linha LF, CR e nenhum")
        << QByteArray("1;1;1\n2;2;2\r3;3;3\r\n4;4;4")
        << QStringList{"1;1;1", "2;2;2", "3;3;3", "4;4;4"};
    QTest::newRow("sinal e zeros a esquerda")
        << QByteArray("+7;007;-0\r\n") << QStringList{"7;7;0"};
    QTest::newRow("linhas de um megabyte")
        << QByteArray(1 << 20, '9') + ";1;1\r\n3;" + QByteArray(1 << 20, '1') + ";5\r\n4;4;4\r\n"
        << QStringList{"3;0;5", "4;4;4"};
    QTest::newRow("bytes binarios pelo meio")
        << QByteArrayLiteral("\x00\xFF;\x80\r\n2;\xE9;3\r\n8;8;8\x00\r\n9;9;9\r\n")
        << QStringList{"2;0;3", "8;8;0", "9;9;9"};
}

void TstRecordes::Carregar() {
    QFETCH(QByteArray, Texto);
    Escrever(Texto);
    TRecordes Recordes(Quantidade);
    Recordes.Registar(20, 5, 5); // replaced by what the file holds
    Escrever(Texto);
    Recordes.Carregar();
    QTEST(Resumo(Recordes), "Resumo");
}

// A records "file" that cannot be read gives no records at all, not even those that
// were in memory before.
void TstRecordes::FicheiroIlegivel() {
    QVERIFY(QDir().mkpath(Caminho()));
    TRecordes Recordes(Quantidade);
    Recordes.Registar(4, 10, 10);
    QCOMPARE(Resumo(Recordes), QStringList{"4;10;10"});
    Recordes.Carregar();
    QCOMPARE(Resumo(Recordes), QStringList());
}

void TstRecordes::Gravar_data() {
    QTest::addColumn<QByteArray>("Texto");
    QTest::addColumn<QByteArray>("Gravado");

    QTest::newRow("CR LF tambem na ultima linha")
        << QByteArray("12;45;83") << QByteArray("12;45;83\r\n");
    QTest::newRow("por ordem de nivel") << QByteArray("5;1;1\n2;3;4\n20;9;9\n1;0;2\n")
                                        << QByteArray("1;0;2\r\n2;3;4\r\n5;1;1\r\n20;9;9\r\n");
    QTest::newRow("sem recorde nao tem linha")
        << QByteArray("3;0;0\r\n4;-5;-7\r\n") << QByteArray();
    QTest::newRow("negativos com sinal") << QByteArray("3;-5;7\r\n") << QByteArray("3;-5;7\r\n");
    QTest::newRow("sem zeros nem sinais a mais")
        << QByteArray("+7;007;+1\r\n") << QByteArray("7;7;1\r\n");
}

void TstRecordes::Gravar() {
    QFETCH(QByteArray, Texto);
    Escrever(Texto);
    TRecordes Recordes(Quantidade);
    Recordes.Carregar();
    Recordes.Gravar();
    QTEST(Ler(), "Gravado");
}

void TstRecordes::LimparEGravar() {
    TRecordes Recordes(Quantidade);
    Recordes.Registar(2, 10, 10);
    QCOMPARE(Ler(), QByteArray("2;10;10\r\n"));
    Recordes.Limpar();
    QCOMPARE(Resumo(Recordes), QStringList());
    Recordes.Gravar();
    QVERIFY(QFile::exists(Caminho()));
    QCOMPARE(Ler(), QByteArray());
}

void TstRecordes::Registar_data() {
    QTest::addColumn<QByteArray>("Antes");
    QTest::addColumn<int>("Nivel");
    QTest::addColumn<int>("Empurroes");
    QTest::addColumn<int>("Segundos");
    QTest::addColumn<int>("Novos"); // bit 0 pushes, bit 1 time
    QTest::addColumn<QByteArray>("Depois");

    const int E = 1 << nrEmpurroes, T = 1 << nrTempo;
    // "x" is a line that no save writes: if it is gone, the file was rewritten.
    const QByteArray Guardado = "x\r\n3;30;40\r\n";
    QTest::newRow("primeira vez nao e recorde e o tempo 0 conta 1")
        << QByteArray() << 3 << 30 << 0 << 0 << QByteArray("3;30;1\r\n");
    QTest::newRow("menos empurroes, mais tempo")
        << Guardado << 3 << 28 << 50 << E << QByteArray("3;28;40\r\n");
    QTest::newRow("mais empurroes, menos tempo")
        << Guardado << 3 << 35 << 20 << T << QByteArray("3;30;20\r\n");
    QTest::newRow("os dois recordes")
        << Guardado << 3 << 29 << 39 << (E | T) << QByteArray("3;29;39\r\n");
    QTest::newRow("igual nao e recorde mas grava")
        << Guardado << 3 << 30 << 40 << 0 << QByteArray("3;30;40\r\n");
    QTest::newRow("outro nivel e a primeira vez")
        << Guardado << 4 << 1 << 1 << 0 << QByteArray("3;30;40\r\n4;1;1\r\n");
    QTest::newRow("zero empurroes guardado conta como nenhum")
        << QByteArray("3;0;40\r\n") << 3 << 25 << 50 << 0 << QByteArray("3;25;40\r\n");
    QTest::newRow("segundos negativos contam 1")
        << Guardado << 3 << 31 << -9 << T << QByteArray("3;30;1\r\n");
    QTest::newRow("empurroes negativos guardados nunca se batem")
        << QByteArray("3;-5;40\r\n") << 3 << 10 << 50 << 0 << QByteArray("3;-5;40\r\n");
    QTest::newRow("nivel zero nao toca no ficheiro") << Guardado << 0 << 1 << 1 << 0 << Guardado;
    QTest::newRow("nivel depois do ultimo nao toca no ficheiro")
        << Guardado << Quantidade + 1 << 1 << 1 << 0 << Guardado;
    QTest::newRow("nivel minimo nao toca no ficheiro")
        << Guardado << std::numeric_limits<int>::min() << 1 << 1 << 0 << Guardado;
    QTest::newRow("sem pastas, cria-as")
        << QByteArray("(sem ficheiro)") << 1 << 7 << 8 << 0 << QByteArray("1;7;8\r\n");
}

void TstRecordes::Registar() {
    QFETCH(QByteArray, Antes);
    QFETCH(int, Nivel);
    QFETCH(int, Empurroes);
    QFETCH(int, Segundos);
    if (Antes != "(sem ficheiro)")
        Escrever(Antes);
    TRecordes Recordes(Quantidade);
    Recordes.Carregar();
    const TNovosRecordes Novos = Recordes.Registar(Nivel, Empurroes, Segundos);
    QTEST(int(Novos.Mascara()), "Novos");
    QCOMPARE(Novos.Vazio(), Novos.Mascara() == 0);
    QCOMPARE(Novos.Contem(nrEmpurroes), (Novos.Mascara() & 1) != 0);
    QCOMPARE(Novos.Contem(nrTempo), (Novos.Mascara() & 2) != 0);
    QTEST(Ler(), "Depois");
}

// The save goes through a temporary file that replaces the old one only when complete: a
// save that cannot be finished (here: the file size limit of the process) leaves the
// previous file byte for byte, and the new record stays in memory.
void TstRecordes::GravacaoInterrompidaDeixaOFicheiroAnterior() {
    TRecordes Recordes(Quantidade);
    for (std::int32_t I = 1; I <= 5; ++I)
        Recordes.Registar(I, 100 + I, 200 + I);
    const QByteArray Anterior = Ler();
    QCOMPARE(Anterior.size(), 55);
    {
        TLimiteFicheiros Limite(16);
        QVERIFY(Limite.Activo());
        {
            // The limit must really stop a write here, or this test proves nothing.
            QFile Controlo(PastaKaxo() + "/controlo");
            QVERIFY(Controlo.open(QIODevice::WriteOnly));
            const bool Escreveu = Controlo.write(QByteArray(64, 'x')) == 64 && Controlo.flush();
            Controlo.close();
            QVERIFY(Controlo.remove());
            if (Escreveu)
                QSKIP("the file size limit does not stop writes on this system");
        }
        QCOMPARE(int(Recordes.Registar(6, 1, 1).Mascara()), 0);
    }
    QCOMPARE(Ler(), Anterior);
    QCOMPARE(QDir(PastaKaxo()).entryList(QDir::Files | QDir::Hidden), QStringList{"recordes.txt"});
    QCOMPARE(Recordes.MinEmpurroes(6), 1);

    Recordes.Gravar(); // without the limit the records kept in memory reach the file
    QCOMPARE(Ler(), Anterior + "6;1;1\r\n");
}

KAXO_MAIN_ISOLADO(TstRecordes)
#include "tst_Recordes.moc"
