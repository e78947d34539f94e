// kaxo-bench-arranque: how long the game takes to show its first board, against an empty Qt
// window of the same size, side by side under one Xvfb of its own.
//
// Each run is timed from just before the program is started until the moment, read on the
// same monotonic clock, at which its first picture had reached the display (both programs
// report it through KAXO_MEDIR_ARRANQUE, with the same code). The runs alternate, one of each
// in turn, the order swapped every round, after one run of each that is not counted (it only
// warms the caches). Prints both medians and their ratio.
//
// With --fases, the steps that each program marks on its way (MarcarFaseArranque) are printed
// too, each as the median of its milliseconds from the start, in the order they end: what the
// window's thread waits for, and for how long.
//
// With --instrucoes, each program starts once under valgrind's callgrind instead, and the
// instructions of its window's thread until the first picture are printed, with those of its
// other threads and the processes it forked (see Instrucoes.h): the figure to compare before
// and after a change on a loaded machine.
//
//   kaxo-bench-arranque [--vezes N] [--vazia PROGRAMA] [--jogo PROGRAMA] [--detalhe] [--fases]
//   kaxo-bench-arranque --instrucoes [--vazia PROGRAMA] [--jogo PROGRAMA]

#include "Instrucoes.h"
#include "Mediana.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <vector>

namespace {

struct TPedido {
    int Vezes = 15;
    QString Vazia = QStringLiteral(KAXO_PROGRAMA_VAZIO);
    QString Jogo = QStringLiteral(KAXO_PROGRAMA_JOGO);
    bool Detalhe = false;
    bool Fases = false;
    bool Instrucoes = false;
};

bool LerArgumentos(const QStringList& AArgumentos, TPedido& APedido) {
    for (qsizetype I = 1; I < AArgumentos.size(); ++I) {
        const QString& Opcao = AArgumentos[I];
        const bool TemValor = I + 1 < AArgumentos.size();
        if (Opcao == QLatin1String("--vezes") && TemValor)
            APedido.Vezes = std::max(1, AArgumentos[++I].toInt());
        else if (Opcao == QLatin1String("--vazia") && TemValor)
            APedido.Vazia = AArgumentos[++I];
        else if (Opcao == QLatin1String("--jogo") && TemValor)
            APedido.Jogo = AArgumentos[++I];
        else if (Opcao == QLatin1String("--detalhe"))
            APedido.Detalhe = true;
        else if (Opcao == QLatin1String("--fases"))
            APedido.Fases = true;
        else if (Opcao == QLatin1String("--instrucoes"))
            APedido.Instrucoes = true;
        else
            return false;
    }
    return true;
}

long long AgoraNs() {
    timespec Agora{};
    clock_gettime(CLOCK_MONOTONIC, &Agora);
    return static_cast<long long>(Agora.tv_sec) * 1000000000LL + Agora.tv_nsec;
}

// An Xvfb on the first free display from :90 on, ended with the measure.
class TServidorX {
public:
    ~TServidorX() {
        if (FProcesso.state() != QProcess::NotRunning) {
            FProcesso.terminate();
            FProcesso.waitForFinished(5000);
        }
    }

    bool Iniciar() {
        for (int Numero = 90; Numero < 190; ++Numero) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(Numero)))
                continue;
            FEcra = QStringLiteral(":%1").arg(Numero);
            FProcesso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            FProcesso.start(QStringLiteral("Xvfb"),
                            {FEcra, QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp")});
            if (!FProcesso.waitForStarted(5000))
                return false; // no Xvfb at all: no other display would do better
            const QString Tomada = QStringLiteral("/tmp/.X11-unix/X%1").arg(Numero);
            for (int Espera = 0; Espera < 500 && FProcesso.state() == QProcess::Running; ++Espera) {
                if (QFile::exists(Tomada))
                    return true;
                QThread::msleep(10);
            }
            FProcesso.kill();
            FProcesso.waitForFinished(5000);
        }
        return false;
    }

    const QString& Ecra() const { return FEcra; }

private:
    QProcess FProcesso;
    QString FEcra;
};

// One start: the milliseconds until the first picture, and the processor milliseconds the
// program had used by then (which the load of a shared machine hardly changes).
struct TArranque {
    double Ms = 0;
    double MsProcessador = 0;
    QList<QPair<QByteArray, double>> Fases; // each step's milliseconds from the start
};

// One start of APrograma, or nothing on failure.
std::optional<TArranque> Arrancar(const QString& APrograma, const QProcessEnvironment& AAmbiente) {
    QProcess Processo;
    Processo.setProcessEnvironment(AAmbiente);
    Processo.setProcessChannelMode(QProcess::SeparateChannels);
    const long long Inicio = AgoraNs();
    Processo.start(APrograma, {});
    if (!Processo.waitForFinished(60000)) {
        Processo.kill();
        Processo.waitForFinished();
        return std::nullopt;
    }
    QList<QPair<QByteArray, double>> Fases;
    for (const QByteArray& Linha : Processo.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> Campos = Linha.trimmed().split(' ');
        if (Campos.size() == 3 && Campos[0] == "fase")
            Fases.append({Campos[1], (Campos[2].toLongLong() - Inicio) / 1e6});
        if (Campos.size() == 3 && Campos[0] == "primeira-imagem")
            return TArranque{(Campos[1].toLongLong() - Inicio) / 1e6, Campos[2].toLongLong() / 1e6,
                             Fases};
    }
    std::fprintf(stderr, "%s não disse quando mostrou a primeira imagem:\n%s\n",
                 qPrintable(APrograma), Processo.readAllStandardError().constData());
    return std::nullopt;
}

// One line of the instruction counts: the window's thread until the first picture, in
// millions, then the other threads to the end and the number of forked processes; the
// window's count, or 0 when the counts hold no first picture.
double MostrarInstrucoes(const char* ANome, const QList<TContagemFio>& AContagens) {
    qint64 Principal = 0;
    double Janela = 0;
    for (const TContagemFio& Contagem : AContagens) {
        if (Contagem.AtePrimeiraImagem && Contagem.Fio == 1) {
            Principal = Contagem.Processo;
            Janela = Contagem.Instrucoes / 1e6;
        }
    }
    if (Principal == 0)
        return 0;
    QStringList Outros;
    QList<qint64> Filhos;
    for (const TContagemFio& Contagem : AContagens) {
        if (Contagem.Processo == Principal && Contagem.Fio > 1)
            Outros.append(QString::number(Contagem.Instrucoes / 1e6, 'f', 1));
        else if (Contagem.Processo != Principal && !Filhos.contains(Contagem.Processo))
            Filhos.append(Contagem.Processo);
    }
    std::printf("%-13s %7.1f M   %-23s %lld\n", ANome, Janela,
                qPrintable(Outros.isEmpty() ? QStringLiteral("-") : Outros.join(QLatin1Char(' '))),
                static_cast<long long>(Filhos.size()));
    return Janela;
}

// The median of each step over the starts, in the order the medians fall.
void MostrarFases(const char* ANome, const std::map<QByteArray, std::vector<double>>& AFases) {
    std::vector<std::pair<double, QByteArray>> Ordem;
    for (const auto& [Nome, Tempos] : AFases)
        Ordem.emplace_back(Mediana(Tempos), Nome);
    std::sort(Ordem.begin(), Ordem.end());
    std::printf("%s:\n", ANome);
    for (const auto& [Ms, Nome] : Ordem)
        std::printf("  %7.1f ms  %s\n", Ms, Nome.constData());
}

QString CargaMedia() {
    QFile Carga(QStringLiteral("/proc/loadavg"));
    if (!Carga.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(Carga.readLine().split(' ').value(0));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication App(argc, argv);
    TPedido Pedido;
    if (!LerArgumentos(App.arguments(), Pedido)) {
        std::fprintf(stderr, "uso: kaxo-bench-arranque [--vezes N] [--vazia PROGRAMA] "
                             "[--jogo PROGRAMA] [--detalhe] [--fases]\n");
        return 2;
    }

    TServidorX Servidor;
    if (!Servidor.Iniciar()) {
        std::fprintf(stderr, "Não foi possível iniciar o Xvfb (pacote xvfb).\n");
        return 1;
    }
    // Settings and records of nobody: the game starts as on its first run, and the player's
    // own files are never read or touched.
    QTemporaryDir Pasta;
    QDir(Pasta.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(Pasta.path() + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment Ambiente = QProcessEnvironment::systemEnvironment();
    Ambiente.insert(QStringLiteral("DISPLAY"), Servidor.Ecra());
    Ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    Ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), Pasta.path() + QStringLiteral("/config"));
    Ambiente.insert(QStringLiteral("XDG_DATA_HOME"), Pasta.path() + QStringLiteral("/dados"));
    Ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), Pasta.path() + QStringLiteral("/runtime"));
    Ambiente.insert(QStringLiteral("KAXO_MEDIR_ARRANQUE"), QStringLiteral("1"));

    const QString Programas[2] = {Pedido.Vazia, Pedido.Jogo};
    if (Pedido.Instrucoes) {
        std::printf("instruções de um arranque de cada sob callgrind (Xvfb %s):\n",
                    qPrintable(Servidor.Ecra()));
        // Written out rather than padded by printf, which would count the accents' bytes.
        std::printf("              janela até  outros fios até ao fim  processos\n");
        std::printf("              à imagem    (milhões)               por fork\n");
        double Fio[2] = {0, 0};
        for (int Qual = 0; Qual < 2; ++Qual) {
            const QList<TContagemFio> Contagens = ContarInstrucoes(
                Programas[Qual], Ambiente, Pasta.path() + QStringLiteral("/callgrind"));
            Fio[Qual] = MostrarInstrucoes(Qual == 0 ? "janela vazia" : "kaxo", Contagens);
            if (Fio[Qual] == 0) {
                std::fprintf(stderr, "Sem contagem de %s (é preciso o valgrind).\n",
                             qPrintable(Programas[Qual]));
                return 1;
            }
        }
        std::printf("razão         %7.2f\n", Fio[1] / Fio[0]);
        return 0;
    }
    std::vector<double> Tempos[2];
    std::vector<double> TemposProcessador[2];
    std::map<QByteArray, std::vector<double>> Fases[2];
    for (const QString& Programa : Programas) {
        if (!Arrancar(Programa, Ambiente))
            return 1;
    }
    for (int Volta = 0; Volta < Pedido.Vezes; ++Volta) {
        for (int Passo = 0; Passo < 2; ++Passo) {
            const int Qual = (Volta % 2 == 0) ? Passo : 1 - Passo;
            const std::optional<TArranque> Tempo = Arrancar(Programas[Qual], Ambiente);
            if (!Tempo)
                return 1;
            Tempos[Qual].push_back(Tempo->Ms);
            TemposProcessador[Qual].push_back(Tempo->MsProcessador);
            for (const auto& [Nome, Ms] : Tempo->Fases)
                Fases[Qual][Nome].push_back(Ms);
            if (Pedido.Detalhe)
                std::printf("%2d %-6s %7.1f ms (processador %6.1f ms)\n", Volta + 1,
                            Qual == 0 ? "vazia" : "kaxo", Tempo->Ms, Tempo->MsProcessador);
        }
    }

    const double Vazia = Mediana(Tempos[0]);
    const double Jogo = Mediana(Tempos[1]);
    const double VaziaProcessador = Mediana(TemposProcessador[0]);
    const double JogoProcessador = Mediana(TemposProcessador[1]);
    std::printf("%d arranques de cada, alternados, sob Xvfb %s; medianas até à primeira imagem:\n",
                Pedido.Vezes, qPrintable(Servidor.Ecra()));
    std::printf("                tempo   processador\n");
    std::printf("janela vazia  %7.1f ms  %7.1f ms\n", Vazia, VaziaProcessador);
    std::printf("kaxo          %7.1f ms  %7.1f ms\n", Jogo, JogoProcessador);
    std::printf("razão         %7.2f     %7.2f\n", Jogo / Vazia,
                JogoProcessador / VaziaProcessador);
    if (Pedido.Fases) {
        std::printf("passos de cada arranque (medianas, desde o início do processo):\n");
        MostrarFases("janela vazia", Fases[0]);
        MostrarFases("kaxo", Fases[1]);
    }
    // The load says how far the times are from those of an idle machine: the waits for the
    // display grow with it, the processor times much less.
    std::printf("carga média do sistema (1 min): %s\n", qPrintable(CargaMedia()));
    return 0;
}
