#include "TProgresso.h"

#include "TTrincoGravacao.h"
#include "TextoAscii.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>
#include <algorithm>

namespace {

const QString ValorNiveis = QStringLiteral("Niveis");
const QString ValorDemora = QStringLiteral("Demora");

// Under the Windows registry these name HKEY_CURRENT_USER\Software\Quelvarino\Kaxo; the
// group "1.0" below it completes the key.
const QString Organizacao = QStringLiteral("Quelvarino");
const QString Aplicacao = QStringLiteral("Kaxo");
const QString Grupo = QStringLiteral("1.0");

// The registry keeps its own types, and there only a REG_DWORD is a 32-bit integer: a
// REG_SZ of digits is a value of the wrong type. A settings file holds every value as
// text, so there a 32-bit integer is a text that is exactly one.
bool LerInteiro32(const QVariant& AValor, std::int32_t& AInteiro) {
    switch (AValor.typeId()) {
    case QMetaType::Int:
        AInteiro = AValor.toInt();
        return true;
#ifndef Q_OS_WIN
    case QMetaType::QString:
        return LerInteiro(AValor.toString(), AInteiro);
#endif
    default:
        return false;
    }
}

// What the group holds, read by the store's rules: a "Niveis" of another type than text is
// a failure of the store, and the reading stops there, so "Demora", read after it, keeps
// its default as well.
struct TGuardado {
    QString Niveis;
    std::int32_t Demora = TProgresso::DemoraPadrao;
};

TGuardado Ler(const QSettings& AStore) {
    TGuardado Guardado;
    if (AStore.contains(ValorNiveis)) {
        const QVariant Niveis = AStore.value(ValorNiveis);
        if (Niveis.typeId() != QMetaType::QString)
            return Guardado;
        Guardado.Niveis = Niveis.toString();
    }
    if (AStore.contains(ValorDemora)) {
        std::int32_t Demora = 0;
        if (LerInteiro32(AStore.value(ValorDemora), Demora))
            Guardado.Demora = Demora;
    }
    return Guardado;
}

// Only this player's own key counts: what the whole organisation or the whole machine
// holds is no progress of this player, and without it every level is unsolved.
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
    return AStore.fileName() + QStringLiteral(".progresso.lock");
#endif
}

QDateTime HoraFicheiro(const QString& AFicheiro) {
    return QFileInfo(AFicheiro).lastModified();
}

// QSettings keeps what it read of a settings file and reads it again only when the file's
// size or its time of change (to the millisecond) is not what it was. "Niveis" always has
// the same length, and two saves within one tick of the file system's clock get the same
// time: another copy would then go on with what it read before this save, and write it
// back. So every save leaves the file a later time than the one it replaced.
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

// One "0" or "1" per level from a stored text: only a "1" counts as solved; characters
// past the level count are dropped, and levels past the end of the text are unsolved.
QString EstadosDe(const QString& ATexto, std::int32_t AQuantidade) {
    QString Estados(AQuantidade, u'0');
    const qsizetype Usados = std::min<qsizetype>(ATexto.size(), AQuantidade);
    for (qsizetype I = 0; I < Usados; ++I)
        if (ATexto[I] == u'1')
            Estados[I] = u'1';
    return Estados;
}

} // namespace

TProgresso::TProgresso(std::int32_t AQuantidade)
    : FQuantidade(std::max<std::int32_t>(AQuantidade, 0)), FEstados(Zeros()) {}

void TProgresso::Carregar() {
    QSettings Store(QSettings::NativeFormat, QSettings::UserScope, Organizacao, Aplicacao);
    AbrirGrupo(Store);
    const TGuardado Guardado = Ler(Store);
    FEstados = EstadosDe(Guardado.Niveis, FQuantidade);
    FDemora = Guardado.Demora;
    FLimpo = false;
    FMarcados.clear();
    FDemoraEscolhida = false;
}

void TProgresso::Gravar() {
    QSettings Store(QSettings::NativeFormat, QSettings::UserScope, Organizacao, Aplicacao);
    AbrirGrupo(Store);
    const QString Trinco = CaminhoTrinco(Store);
    QDir().mkpath(QFileInfo(Trinco).path());
    const TTrincoGravacao Guarda(Trinco);
    if (!Guarda.PodeGravar())
        return;
    Store.sync(); // what other copies saved since this object read the settings

    // What is stored now with this copy's changes on top, each applied as in memory.
    const TGuardado Guardado = Ler(Store);
    QString Estados = FLimpo ? Zeros() : EstadosDe(Guardado.Niveis, FQuantidade);
    for (const std::int32_t Numero : FMarcados)
        Estados[Numero - 1] = u'1';
    const std::int32_t Demora = FDemoraEscolhida ? FDemora : Guardado.Demora;

    const QDateTime Anterior = HoraFicheiro(Store.fileName());
    Store.setValue(ValorNiveis, Estados);
    Store.setValue(ValorDemora, Demora);
    Store.endGroup();
    Store.sync();
    // A failure here is not reported: the state in memory stays valid, and the changes
    // wait for the next save.
    if (Store.status() == QSettings::AccessError)
        return;
    AvancarHora(Store.fileName(), Anterior);
    FLimpo = false;
    FMarcados.clear();
    FDemoraEscolhida = false;
}

void TProgresso::DefinirDemora(std::int32_t ADemora) {
    FDemora = ADemora;
    FDemoraEscolhida = true;
}

void TProgresso::Limpar() {
    FEstados = Zeros();
    FLimpo = true;
    FMarcados.clear();
}

bool TProgresso::Resolvido(std::int32_t ANumero) const {
    return Dentro(ANumero) && FEstados[ANumero - 1] == u'1';
}

void TProgresso::Marcar(std::int32_t ANumero) {
    if (Dentro(ANumero)) {
        FEstados[ANumero - 1] = u'1';
        FMarcados.push_back(ANumero);
    }
}

std::int32_t TProgresso::PrimeiroNaoResolvido() const {
    const qsizetype I = FEstados.indexOf(u'0');
    return I < 0 ? 0 : static_cast<std::int32_t>(I + 1);
}

std::int32_t TProgresso::ProximoNaoResolvido(std::int32_t ADepoisDe) const {
    // Cyclic order from the level after ADepoisDe, stopping short of it. Reduced to
    // 0..FQuantidade-1 first, so that any number given still lands on a level.
    const std::int64_t Quantidade = FQuantidade;
    for (std::int64_t K = 1; K < Quantidade; ++K) {
        const std::int64_t Indice = ((ADepoisDe + K - 1) % Quantidade + Quantidade) % Quantidade;
        if (FEstados[Indice] != u'1')
            return static_cast<std::int32_t>(Indice + 1);
    }
    return 0;
}
