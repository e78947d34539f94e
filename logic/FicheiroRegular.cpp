#include "FicheiroRegular.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Reads at most one byte past the bound, so that a file that grew after its size was
// looked at is still seen to be too large.
bool LerAberto(QFile& AFicheiro, qint64 ALimite, QByteArray& AConteudo) {
    AConteudo = AFicheiro.read(ALimite + 1);
    if (AFicheiro.error() != QFileDevice::NoError || AConteudo.size() > ALimite) {
        AConteudo.clear();
        return false;
    }
    return true;
}

} // namespace

bool LerFicheiroRegular(const QString& ACaminho, qint64 ALimite, QByteArray& AConteudo) {
    AConteudo.clear();
#ifdef Q_OS_UNIX
    // Opened without waiting and only then looked at, so that what is looked at is what is
    // read: a pipe put at the path between a look and an open would block the open itself.
    const int Descritor = ::open(QFile::encodeName(ACaminho).constData(),
                                 O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (Descritor < 0)
        return false;
    struct stat Estado {};
    if (::fstat(Descritor, &Estado) != 0 || !S_ISREG(Estado.st_mode) || Estado.st_size > ALimite) {
        ::close(Descritor);
        return false;
    }
    QFile Ficheiro;
    if (!Ficheiro.open(Descritor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(Descritor);
        return false;
    }
    return LerAberto(Ficheiro, ALimite, AConteudo);
#else
    const QFileInfo Info(ACaminho);
    if (!Info.isFile() || Info.size() > ALimite)
        return false;
    QFile Ficheiro(ACaminho);
    return Ficheiro.open(QIODevice::ReadOnly) && LerAberto(Ficheiro, ALimite, AConteudo);
#endif
}

bool PodeSubstituir(const QString& ACaminho) {
    // A link counts as what it leads to: a link to a regular file is replaced through it
    // (the link stays), a link to a device is left alone.
    const QFileInfo Info(ACaminho);
    return !Info.exists() || Info.isFile();
}
