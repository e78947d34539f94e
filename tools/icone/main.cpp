// kaxo-icone PASTA: writes kaxo-<N>.png into PASTA for every size of the program's icon, so
// that the installation can hand them to the desktop's hicolor icon theme.

#include "IconeKaxo.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication Aplicacao(argc, argv);
    const QStringList Argumentos = Aplicacao.arguments();
    if (Argumentos.size() != 2) {
        std::fprintf(stderr, "Uso: kaxo-icone PASTA\n");
        return 2;
    }
    const QDir Pasta(Argumentos[1]);
    if (!Pasta.mkpath(".")) {
        std::fprintf(stderr, "kaxo-icone: não foi possível criar a pasta %s\n",
                     qPrintable(Pasta.path()));
        return 1;
    }
    for (const int Lado : TamanhosIconeKaxo()) {
        const QString Ficheiro = Pasta.filePath(QString("kaxo-%1.png").arg(Lado));
        if (!CriarImagemIconeKaxo(Lado).save(Ficheiro, "PNG")) {
            std::fprintf(stderr, "kaxo-icone: não foi possível escrever %s\n",
                         qPrintable(Ficheiro));
            return 1;
        }
    }
    return 0;
}
