#include "TProgresso.h"

#include "TextoAscii.h"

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

} // namespace

TProgresso::TProgresso(std::int32_t AQuantidade)
    : FQuantidade(std::max<std::int32_t>(AQuantidade, 0)) {
    Limpar();
}

void TProgresso::Carregar() {
    FDemora = DemoraPadrao;
    QString Texto;
    QSettings Store(QSettings::NativeFormat, QSettings::UserScope, Organizacao, Aplicacao);
    // Only this player's own key counts: what the whole organisation or the whole machine
    // holds is no progress of this player, and without it every level is unsolved.
    Store.setFallbacksEnabled(false);
    Store.beginGroup(Grupo);
    // A "Niveis" of another type than text is a failure of the store: the reading stops
    // there, so "Demora", read after it, keeps its default as well.
    bool Continuar = true;
    if (Store.contains(ValorNiveis)) {
        const QVariant Niveis = Store.value(ValorNiveis);
        Continuar = Niveis.typeId() == QMetaType::QString;
        if (Continuar)
            Texto = Niveis.toString();
    }
    if (Continuar && Store.contains(ValorDemora)) {
        std::int32_t Demora = 0;
        if (LerInteiro32(Store.value(ValorDemora), Demora))
            FDemora = Demora;
    }

    Limpar();
    const qsizetype Usados = std::min<qsizetype>(Texto.size(), FQuantidade);
    for (qsizetype I = 0; I < Usados; ++I)
        if (Texto[I] == u'1')
            FEstados[I] = u'1';
}

void TProgresso::Gravar() const {
    QSettings Store(QSettings::NativeFormat, QSettings::UserScope, Organizacao, Aplicacao);
    Store.beginGroup(Grupo);
    Store.setValue(ValorNiveis, FEstados);
    Store.setValue(ValorDemora, FDemora);
    Store.endGroup();
    Store.sync(); // a failure here is not reported: the state in memory stays valid
}

void TProgresso::Limpar() {
    FEstados = QString(FQuantidade, u'0');
}

bool TProgresso::Resolvido(std::int32_t ANumero) const {
    return Dentro(ANumero) && FEstados[ANumero - 1] == u'1';
}

void TProgresso::Marcar(std::int32_t ANumero) {
    if (Dentro(ANumero))
        FEstados[ANumero - 1] = u'1';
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
