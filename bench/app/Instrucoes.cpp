/*
 * Starts a program under callgrind and turns the files it leaves into one count per dump.
 * ContarInstrucoes runs the program and hands the folder to LerContagens, which needs only the
 * files and so can also read a folder filled earlier. Callgrind writes a file for each process and
 * thread, and another when the function named in --dump-before is entered, so one thread can give
 * several counts.
 */
#include "Instrucoes.h"

#include <QDir>
#include <QFile>
#include <QProcess>

QList<TContagemFio> ContarInstrucoes(const QString& APrograma, const QProcessEnvironment& AAmbiente,
                                     const QString& APasta) {
    // Files left by an earlier run would be read as counts of this one, since LerContagens takes
    // every callgrind.out.* in the folder.
    QDir(APasta).removeRecursively();
    QDir().mkpath(APasta);
    QProcess Valgrind;
    Valgrind.setProcessEnvironment(AAmbiente);
    Valgrind.setProcessChannelMode(QProcess::SeparateChannels);
    Valgrind.start(
        QStringLiteral("valgrind"),
        {QStringLiteral("--tool=callgrind"), QStringLiteral("--separate-threads=yes"),
         QStringLiteral("--dump-before=QGuiApplication::sync*"),
         QStringLiteral("--callgrind-out-file=") + APasta + QStringLiteral("/callgrind.out.%p"),
         APrograma});
    // The order matters: the exit status is looked at only once the process has finished. The
    // limits are 10 s to start and 300 s to finish.
    if (!Valgrind.waitForStarted(10000) || !Valgrind.waitForFinished(300000) ||
        Valgrind.exitStatus() != QProcess::NormalExit || Valgrind.exitCode() != 0) {
        Valgrind.kill();
        return {};
    }
    return LerContagens(APasta);
}

QList<TContagemFio> LerContagens(const QString& APasta) {
    QList<TContagemFio> Contagens;
    const QDir Pasta(APasta);
    for (const QString& Nome :
         Pasta.entryList({QStringLiteral("callgrind.out.*")}, QDir::Files, QDir::Name)) {
        QFile Ficheiro(Pasta.filePath(Nome));
        if (!Ficheiro.open(QIODevice::ReadOnly))
            continue;
        // The header ends where the costs begin; the summary line is in it.
        TContagemFio Contagem;
        // A file without a summary line is left out, rather than reported as a count of zero.
        bool TemSoma = false;
        while (!Ficheiro.atEnd()) {
            const QByteArray Linha = Ficheiro.readLine().trimmed();
            if (Linha.startsWith("pid: "))
                Contagem.Processo = Linha.mid(5).toLongLong();
            else if (Linha.startsWith("thread: "))
                Contagem.Fio = Linha.mid(8).toInt();
            else if (Linha.startsWith("desc: Trigger: "))
                Contagem.AtePrimeiraImagem = Linha.contains("--dump-before");
            else if (Linha.startsWith("summary: ")) {
                Contagem.Instrucoes = Linha.mid(9).toLongLong();
                TemSoma = true;
            } else if (Linha.startsWith("fl=") || Linha.startsWith("ob="))
                break;
        }
        if (TemSoma)
            Contagens.append(Contagem);
    }
    return Contagens;
}
