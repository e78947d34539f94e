#include "TDefinicoesJogo.h"

#include "TTrincoGravacao.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString Organizacao = QStringLiteral("Quelvarino");
const QString Aplicacao = QStringLiteral("Kaxo");
const QString Grupo = QStringLiteral("1.0");

// Only this player's own key counts: what the whole organisation or the whole machine
// holds is none of this player's.
void AbrirGrupo(QSettings& AStore) {
    AStore.setFallbacksEnabled(false);
    AStore.beginGroup(Grupo);
}

// The lock file of the saves, beside the settings file (QSettings keeps its own lock, for
// the writing alone, at the file's name plus ".lock"). The registry has no folder: there
// it goes to the user's temporary folder.
QString CaminhoTrinco(const QSettings& AStore) {
#ifdef Q_OS_WIN
    Q_UNUSED(AStore);
    return QDir::temp().filePath(QStringLiteral("Quelvarino-Kaxo-1.0.lock"));
#else
    // Named when only the progress took it; kept, so that every copy takes the same one.
    return AStore.fileName() + QStringLiteral(".progresso.lock");
#endif
}

QDateTime HoraFicheiro(const QString& AFicheiro) {
    return QFileInfo(AFicheiro).lastModified();
}

// A value of the same length written twice within one tick of the file system's clock
// leaves the file with the same size and time: another copy would then go on with what it
// read before this save, and write it back. So every save leaves the file a later time
// than the one it replaced.
void AvancarHora(const QString& AFicheiro, const QDateTime& AAnterior) {
#ifdef Q_OS_WIN
    Q_UNUSED(AFicheiro);
    Q_UNUSED(AAnterior);
#else
    if (!AAnterior.isValid() || HoraFicheiro(AFicheiro) > AAnterior)
        return;
    QFile Ficheiro(AFicheiro);
    if (Ficheiro.open(QIODevice::ReadOnly))
        Ficheiro.setFileTime(AAnterior.addMSecs(1), QFileDevice::FileModificationTime);
#endif
}

} // namespace

void TDefinicoesJogo::Ler(const std::function<void(const QSettings&)>& ALer) {
    QSettings Store(QSettings::NativeFormat, QSettings::UserScope, Organizacao, Aplicacao);
    AbrirGrupo(Store);
    ALer(Store);
}

bool TDefinicoesJogo::Gravar(const std::function<void(QSettings&)>& AAplicar) {
    QSettings Store(QSettings::NativeFormat, QSettings::UserScope, Organizacao, Aplicacao);
    AbrirGrupo(Store);
    const QString Trinco = CaminhoTrinco(Store);
    QDir().mkpath(QFileInfo(Trinco).path());
    const TTrincoGravacao Guarda(Trinco);
    if (!Guarda.PodeGravar())
        return false;
    Store.sync(); // what other copies saved since this object read the settings
    const QDateTime Anterior = HoraFicheiro(Store.fileName());
    AAplicar(Store);
    Store.endGroup();
    Store.sync();
    if (Store.status() == QSettings::AccessError)
        return false;
    AvancarHora(Store.fileName(), Anterior);
    return true;
}
