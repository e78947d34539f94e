#include "TPreferencias.h"

#include "TDefinicoesJogo.h"
#include "TextoAscii.h"

#include <QSettings>
#include <QVariant>
#include <cstdint>

namespace {

const QString ValorAvisar = QStringLiteral("AvisarPerdidas");

} // namespace

bool TPreferencias::AvisarPerdidas() {
    QVariant Valor;
    TDefinicoesJogo::Ler([&](const QSettings& AStore) { Valor = AStore.value(ValorAvisar); });
    // The registry keeps a REG_DWORD, a settings file a text of digits; anything else is no
    // choice of the player's and leaves the default.
    std::int32_t Numero = 1;
    if (Valor.typeId() == QMetaType::Int)
        Numero = Valor.toInt();
    else if (Valor.typeId() == QMetaType::QString)
        LerInteiro(Valor.toString(), Numero);
    return Numero != 0;
}

// Under the lock of the group's saves, like the progress, so that another copy's save
// of the progress never writes back the value this one replaced.
void TPreferencias::DefinirAvisarPerdidas(bool AAvisar) {
    TDefinicoesJogo::Gravar(
        [&](QSettings& AStore) { AStore.setValue(ValorAvisar, AAvisar ? 1 : 0); });
}
