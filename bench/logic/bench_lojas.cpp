// The stores under conditions a player's machine can give them, measured in child
// processes with settings and data folders of their own (never the player's):
//
//   bench_lojas estranhos
//     For each thing that can stand at the records path (nothing, a pipe, a link to
//     /dev/zero, 50 MB of valid lines), how long loading the records takes and the peak
//     memory of the process. A child that has not finished after 60 s is stopped.
//   bench_lojas copias [N] [S]
//     N copies of the game (default 3) at once, each solving S levels of its own (default
//     300) and saving both stores after each, as the window does; then how many of the
//     N x S solves the progress and the records still hold.

#include "TProgresso.h"
#include "TRecordes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

constexpr std::int32_t Quantidade = 3448; // the levels of the game's collection
constexpr int EsperaFilhoMs = 60000;

QString CaminhoRecordes(const QString& ARaiz) {
    return ARaiz + QStringLiteral("/dados/Quelvarino/Kaxo/recordes.txt");
}

QProcessEnvironment Ambiente(const QString& ARaiz) {
    QProcessEnvironment Ambiente = QProcessEnvironment::systemEnvironment();
    Ambiente.insert(QStringLiteral("XDG_DATA_HOME"), ARaiz + QStringLiteral("/dados"));
    Ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), ARaiz + QStringLiteral("/config"));
    return Ambiente;
}

long PicoMemoriaKb() {
    rusage Uso{};
    getrusage(RUSAGE_SELF, &Uso);
    return Uso.ru_maxrss;
}

// In the child: loads the records and says how long it took and how much memory it used.
int FilhoEstranho() {
    QElapsedTimer Relogio;
    Relogio.start();
    TRecordes Recordes(Quantidade);
    Recordes.Carregar();
    std::printf("%.1f ms, pico de memoria %ld MB\n", Relogio.nsecsElapsed() / 1e6,
                PicoMemoriaKb() / 1024);
    return 0;
}

// In the child: copy AK of AN solves its own ASolucoes levels, saving after each.
int FilhoCopia(int AK, int AN, int ASolucoes) {
    TProgresso Progresso(Quantidade);
    Progresso.Carregar();
    TRecordes Recordes(Quantidade);
    Recordes.Carregar();
    for (int I = 0; I < ASolucoes; ++I) {
        const std::int32_t Nivel = 1 + AK + I * AN;
        Progresso.Marcar(Nivel);
        Progresso.Gravar();
        Recordes.Registar(Nivel, 10 + AK, 20 + AK);
    }
    return 0;
}

bool Plantar(const QString& ACaso, const QString& ACaminho) {
    QDir().mkpath(QFileInfo(ACaminho).path());
    if (ACaso == u"fifo")
        return mkfifo(QFile::encodeName(ACaminho).constData(), 0600) == 0;
    if (ACaso == u"ligacao a /dev/zero")
        return QFile::link(QStringLiteral("/dev/zero"), ACaminho);
    if (ACaso == u"50 MB de linhas validas") {
        QFile Ficheiro(ACaminho);
        if (!Ficheiro.open(QIODevice::WriteOnly))
            return false;
        QByteArray Bloco;
        for (int Nivel = 1; Nivel <= Quantidade; ++Nivel)
            Bloco += QByteArray::number(Nivel) + ";123;456\r\n";
        while (Ficheiro.size() < 50 * 1000 * 1000)
            if (Ficheiro.write(Bloco) != Bloco.size())
                return false;
        return true;
    }
    return true; // "sem ficheiro"
}

int Estranhos(const QString& APrograma) {
    const char* Casos[] = {"sem ficheiro", "fifo", "ligacao a /dev/zero",
                           "50 MB de linhas validas"};
    for (const char* Caso : Casos) {
        QTemporaryDir Raiz;
        if (!Raiz.isValid() || !Plantar(QString::fromLatin1(Caso), CaminhoRecordes(Raiz.path()))) {
            std::printf("%-26s nao foi possivel preparar o caso\n", Caso);
            continue;
        }
        QProcess Filho;
        Filho.setProcessEnvironment(Ambiente(Raiz.path()));
        QElapsedTimer Relogio;
        Relogio.start();
        Filho.start(APrograma, {QStringLiteral("filho-estranho")});
        const bool Terminou = Filho.waitForFinished(EsperaFilhoMs);
        if (!Terminou) {
            Filho.kill();
            Filho.waitForFinished();
            std::printf("%-26s nao terminou em %d s\n", Caso, EsperaFilhoMs / 1000);
        } else {
            std::printf("%-26s %s", Caso, Filho.readAllStandardOutput().constData());
        }
        std::fflush(stdout);
    }
    return 0;
}

int Copias(const QString& APrograma, int AN, int ASolucoes) {
    QTemporaryDir Raiz;
    if (!Raiz.isValid() || AN < 1 || ASolucoes < 1 || AN * ASolucoes > Quantidade)
        return 1;
    QElapsedTimer Relogio;
    Relogio.start();
    std::vector<std::unique_ptr<QProcess>> Filhos;
    for (int K = 0; K < AN; ++K) {
        auto Filho = std::make_unique<QProcess>();
        Filho->setProcessEnvironment(Ambiente(Raiz.path()));
        Filho->setProcessChannelMode(QProcess::ForwardedChannels);
        Filho->start(APrograma, {QStringLiteral("filho-copia"), QString::number(K),
                                 QString::number(AN), QString::number(ASolucoes)});
        Filhos.push_back(std::move(Filho));
    }
    for (auto& Filho : Filhos)
        Filho->waitForFinished(-1);
    const double Segundos = Relogio.elapsed() / 1000.0;

    // Read back as a new copy would, in another child's folders: through the same stores.
    qputenv("XDG_DATA_HOME", QFile::encodeName(Raiz.path() + "/dados"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Raiz.path() + "/config"));
    TProgresso Progresso(Quantidade);
    Progresso.Carregar();
    TRecordes Recordes(Quantidade);
    Recordes.Carregar();
    int Resolvidos = 0, ComRecorde = 0;
    for (std::int32_t Nivel = 1; Nivel <= Quantidade; ++Nivel) {
        Resolvidos += Progresso.Resolvido(Nivel);
        ComRecorde += Recordes.MinEmpurroes(Nivel) > 0;
    }
    const int Total = AN * ASolucoes;
    std::printf("%d copias x %d solucoes, %.1f s: niveis resolvidos guardados %d de %d, "
                "recordes guardados %d de %d\n",
                AN, ASolucoes, Segundos, Resolvidos, Total, ComRecorde, Total);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const QStringList Argumentos = [&] {
        QStringList Lista;
        for (int I = 1; I < argc; ++I)
            Lista.append(QString::fromLocal8Bit(argv[I]));
        return Lista;
    }();
    const QString Modo = Argumentos.value(0);
    if (Modo == u"filho-estranho")
        return FilhoEstranho();
    if (Modo == u"filho-copia" && Argumentos.size() == 4)
        return FilhoCopia(Argumentos[1].toInt(), Argumentos[2].toInt(), Argumentos[3].toInt());

    // The parent never touches the player's folders: its children get temporary ones, and
    // it reads the stores itself only after pointing at those.
    QCoreApplication Aplicacao(argc, argv);
    const QString Programa = QCoreApplication::applicationFilePath();
    if (Modo == u"estranhos")
        return Estranhos(Programa);
    if (Modo == u"copias")
        return Copias(Programa, Argumentos.value(1, QStringLiteral("3")).toInt(),
                      Argumentos.value(2, QStringLiteral("300")).toInt());
    std::fprintf(stderr, "uso: bench_lojas estranhos | copias [copias] [solucoes por copia]\n");
    return 2;
}
