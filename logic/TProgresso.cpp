#include "TProgresso.h"

#include "TDefinicoesJogo.h"
#include "TextoAscii.h"

#include <QSettings>
#include <QVariant>
#include <algorithm>

namespace {

const QString ValorNiveis = QStringLiteral("Niveis");
const QString ValorDemora = QStringLiteral("Demora");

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
    TGuardado Guardado;
    // Only this player's own key counts: without it every level is unsolved.
    TDefinicoesJogo::Ler([&](const QSettings& AStore) { Guardado = Ler(AStore); });
    FEstados = EstadosDe(Guardado.Niveis, FQuantidade);
    FDemora = Guardado.Demora;
    FLimpo = false;
    FMarcados.clear();
    FDemoraEscolhida = false;
}

void TProgresso::Gravar() {
    const bool Gravado = TDefinicoesJogo::Gravar([this](QSettings& AStore) {
        // What is stored now with this copy's changes on top, each applied as in memory.
        const TGuardado Guardado = Ler(AStore);
        QString Estados = FLimpo ? Zeros() : EstadosDe(Guardado.Niveis, FQuantidade);
        for (const std::int32_t Numero : FMarcados)
            Estados[Numero - 1] = u'1';
        AStore.setValue(ValorNiveis, Estados);
        AStore.setValue(ValorDemora, FDemoraEscolhida ? FDemora : Guardado.Demora);
    });
    // A failure is not reported: the state in memory stays valid, and the changes wait
    // for the next save.
    if (!Gravado)
        return;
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
