// The records store: best pushes and time per level, judged at each solve and kept in
// recordes.txt below the per-user data folder (isolated here in a temporary folder).

#include "PastasIsoladas.h"
#include "TRecordes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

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

// Root writes into any folder whatever its permissions. For a test of a read-only folder
// this thread gives up that privilege (the capability to override file permissions) and
// takes it back afterwards; elsewhere the permissions already hold.
class TSemPrivilegioFicheiros {
public:
    TSemPrivilegioFicheiros() {
#ifdef Q_OS_LINUX
        if (syscall(SYS_capget, &FCabecalho, FAntes) != 0)
            return;
        __user_cap_data_struct Novo[2] = {FAntes[0], FAntes[1]};
        Novo[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        FMudou = syscall(SYS_capset, &FCabecalho, Novo) == 0;
#endif
    }
    ~TSemPrivilegioFicheiros() {
#ifdef Q_OS_LINUX
        if (FMudou)
            syscall(SYS_capset, &FCabecalho, FAntes);
#endif
    }

private:
#ifdef Q_OS_LINUX
    __user_cap_header_struct FCabecalho{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct FAntes[2]{};
    bool FMudou = false;
#endif
};

// What can stand at the records path besides a records file.
enum TEstranho { eFifo, eLigacaoZero, ePasta, eGrande, eNoLimite, eLigacaoFicheiro };

// Puts the thing at the records path; a records line beside it says whether it was read.
void Plantar(TEstranho ATipo) {
    QVERIFY(QDir().mkpath(PastaKaxo()));
    const QByteArray Linha = "3;4;5\r\n";
    switch (ATipo) {
    case eFifo:
        QCOMPARE(mkfifo(QFile::encodeName(Caminho()).constData(), 0600), 0);
        break;
    case eLigacaoZero:
        QVERIFY(QFile::link("/dev/zero", Caminho()));
        break;
    case ePasta:
        QVERIFY(QDir().mkpath(Caminho()));
        break;
    case eGrande:
    case eNoLimite: {
        // Valid lines up to the bound, or one byte past it.
        QByteArray Texto = Linha;
        const qint64 Tamanho = TRecordes::MaxBytesFicheiro + (ATipo == eGrande ? 1 : 0);
        Texto += QByteArray(Tamanho - Texto.size() - 2, 'x') + "\r\n";
        Escrever(Texto);
        break;
    }
    case eLigacaoFicheiro: {
        QFile Alvo(PastaKaxo() + "/alvo.txt");
        QVERIFY(Alvo.open(QIODevice::WriteOnly));
        QCOMPARE(Alvo.write(Linha), Linha.size());
        Alvo.close();
        QVERIFY(QFile::link(Alvo.fileName(), Caminho()));
        break;
    }
    }
}

// Runs what two copies of the game do, each as the window does it: "A+3,30,40" copy A
// registers a solve of level 3 with 30 pushes in 40 seconds, "An" A starts over with
// "Novo" (clears and saves), "Ag" A saves with nothing changed. Both copies load first,
// as at start-up.
void JogarCopias(TRecordes& AA, TRecordes& AB, const QString& APassos) {
    AA.Carregar();
    AB.Carregar();
    for (const QString& Passo : APassos.split(u' ', Qt::SkipEmptyParts)) {
        TRecordes& Copia = Passo[0] == u'A' ? AA : AB;
        const QStringList Numeros = Passo.mid(2).split(u',');
        if (Passo[1] == u'+') {
            QCOMPARE(Numeros.size(), 3);
            Copia.Registar(Numeros[0].toInt(), Numeros[1].toInt(), Numeros[2].toInt());
        } else if (Passo[1] == u'n') {
            Copia.Limpar();
            Copia.Gravar();
        } else {
            QCOMPARE(Passo[1], u'g');
            Copia.Gravar();
        }
    }
}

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
    void FicheirosEstranhos_data();
    void FicheirosEstranhos();
    void PastaSoDeLeitura();
    void DuasCopias_data();
    void DuasCopias();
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

// Whatever stands at the records path, the game starts at once: only a regular file of at
// most MaxBytesFicheiro bytes is read. A save replaces only a regular file (through a
// link to one, which stays a link); anything else is left as it is, and the record stays
// in memory.
void TstRecordes::FicheirosEstranhos_data() {
    QTest::addColumn<int>("Tipo");
    QTest::addColumn<QStringList>("Lidos");
    QTest::addColumn<bool>("Substituido");

    QTest::newRow("fifo") << int(eFifo) << QStringList() << false;
    QTest::newRow("ligacao a /dev/zero") << int(eLigacaoZero) << QStringList() << false;
    QTest::newRow("pasta") << int(ePasta) << QStringList() << false;
    QTest::newRow("ficheiro grande de mais") << int(eGrande) << QStringList() << true;
    QTest::newRow("ficheiro no limite") << int(eNoLimite) << QStringList{"3;4;5"} << true;
    QTest::newRow("ligacao a um ficheiro") << int(eLigacaoFicheiro) << QStringList{"3;4;5"} << true;
}

void TstRecordes::FicheirosEstranhos() {
    QFETCH(int, Tipo);
    QFETCH(QStringList, Lidos);
    QFETCH(bool, Substituido);
    Plantar(TEstranho(Tipo));
    const QFileInfo Antes(Caminho());

    TRecordes Recordes(Quantidade);
    Recordes.Carregar();
    QCOMPARE(Resumo(Recordes), Lidos);
    Recordes.Registar(1, 7, 8);
    QCOMPARE(Recordes.MinEmpurroes(1), 7);

    const QFileInfo Depois(Caminho());
    QCOMPARE(Depois.isSymLink(), Antes.isSymLink());
    QCOMPARE(Depois.isFile(), Antes.isFile());
    QCOMPARE(Depois.isDir(), Antes.isDir());
    if (Substituido) {
        QCOMPARE(Ler(), QByteArray("1;7;8\r\n") + (Lidos.isEmpty() ? "" : "3;4;5\r\n"));
    } else {
        QVERIFY(Depois.exists());
        QCOMPARE(Depois.symLinkTarget(), Antes.symLinkTarget());
    }
    QCOMPARE(QDir(PastaKaxo())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                 .filter("recordes"),
             QStringList{"recordes.txt"});
}

// A folder that takes no new file, around a records file that is writable: the save
// cannot go through a temporary file, and writes the file in place instead.
void TstRecordes::PastaSoDeLeitura() {
    Escrever("2;20;20\r\n");
    QVERIFY(QFile::setPermissions(PastaKaxo(), QFile::ReadOwner | QFile::ExeOwner));
    {
        TSemPrivilegioFicheiros SemPrivilegio;
        QFile Controlo(PastaKaxo() + "/controlo");
        if (Controlo.open(QIODevice::WriteOnly)) {
            Controlo.remove();
            QVERIFY(QFile::setPermissions(PastaKaxo(),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            QSKIP("the folder's permissions do not stop this process here");
        }
        TRecordes Recordes(Quantidade);
        Recordes.Carregar();
        Recordes.Registar(1, 7, 8);
    }
    QVERIFY(
        QFile::setPermissions(PastaKaxo(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(Ler(), QByteArray("1;7;8\r\n2;20;20\r\n"));
    QCOMPARE(QDir(PastaKaxo()).entryList(QDir::Files | QDir::Hidden), QStringList{"recordes.txt"});
}

// Two copies of the game registering in turn: each save applies this copy's own solves
// to the file as it is, so neither loses what the other saved, and a copy that loaded
// before a "Novo" never writes back what it cleared.
void TstRecordes::DuasCopias_data() {
    QTest::addColumn<QByteArray>("Antes");
    QTest::addColumn<QString>("Passos");
    QTest::addColumn<QByteArray>("Depois");

    QTest::newRow("cada copia guarda o seu nivel")
        << QByteArray() << "A+1,10,10 B+2,20,20" << QByteArray("1;10;10\r\n2;20;20\r\n");
    QTest::newRow("gravar sem alteracoes nao apaga o da outra")
        << QByteArray() << "A+1,10,10 Bg" << QByteArray("1;10;10\r\n");
    QTest::newRow("um resultado pior nao tira o recorde da outra")
        << QByteArray() << "A+3,10,10 B+3,20,20" << QByteArray("3;10;10\r\n");
    QTest::newRow("cada valor fica com o melhor")
        << QByteArray("3;30;40\r\n") << "A+3,28,50 B+3,35,20" << QByteArray("3;28;20\r\n");
    QTest::newRow("Novo apaga o que a outra guardou antes")
        << QByteArray("1;5;5\r\n") << "B+2,6,6 An" << QByteArray();
    QTest::newRow("quem carregou antes do Novo nao traz de volta")
        << QByteArray("1;5;5\r\n3;30;40\r\n") << "An B+3,35,50" << QByteArray("3;35;50\r\n");
    QTest::newRow("o que se resolve depois do Novo fica")
        << QByteArray("1;5;5\r\n") << "An B+2,6,6 A+4,7,7" << QByteArray("2;6;6\r\n4;7;7\r\n");
    QTest::newRow("Novo e depois a mesma copia")
        << QByteArray("1;5;5\r\n") << "An A+1,9,9" << QByteArray("1;9;9\r\n");
}

void TstRecordes::DuasCopias() {
    QFETCH(QByteArray, Antes);
    QFETCH(QString, Passos);
    Escrever(Antes);
    TRecordes A(Quantidade), B(Quantidade);
    JogarCopias(A, B, Passos);
    QTEST(Ler(), "Depois");
}

KAXO_MAIN_ISOLADO(TstRecordes)
#include "tst_Recordes.moc"
