#include "TPreferencias.h"

#include "TextoAscii.h"

#include <QSettings>
#include <QVariant>
#include <cstdint>

namespace {

const QString ValorAvisar = QStringLiteral("AvisarPerdidas");

// The same place as the progress store's values.
const QString Organizacao = QStringLiteral("Quelvarino");
const QString Aplicacao = QStringLiteral("Kaxo");
const QString Grupo = QStringLiteral("1.0");

} // namespace

bool TPreferencias::AvisarPerdidas() {
    QSettings Store(QSettings::NativeFormat, QSettings::UserScope, Organizacao, Aplicacao);
    Store.setFallbacksEnabled(false);
    Store.beginGroup(Grupo);
    const QVariant Valor = Store.value(ValorAvisar);
    // The registry keeps a REG_DWORD, a settings file a text of digits; anything else is no
    // choice of the player's and leaves the default.
    std::int32_t Numero = 1;
    if (Valor.typeId() == QMetaType::Int)
        Numero = Valor.toInt();
    else if (Valor.typeId() == QMetaType::QString)
        LerInteiro(Valor.toString(), Numero);
    return Numero != 0;
}

void TPreferencias::DefinirAvisarPerdidas(bool AAvisar) {
    QSettings Store(QSettings::NativeFormat, QSettings::UserScope, Organizacao, Aplicacao);
    Store.beginGroup(Grupo);
    Store.setValue(ValorAvisar, AAvisar ? 1 : 0);
    Store.endGroup();
    Store.sync();
}
