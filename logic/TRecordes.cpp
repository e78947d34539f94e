#include "TRecordes.h"

#include "TextoAscii.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <new>

#ifdef Q_OS_WIN
#include <shlobj.h>
#endif

namespace {

// The per-user roaming application-data folder; empty when it cannot be found, which
// leaves the records path relative to the current folder.
QString PastaDados() {
#ifdef Q_OS_WIN
    wchar_t Pasta[MAX_PATH];
    if (SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, Pasta) != S_OK)
        return QString();
    return QString::fromWCharArray(Pasta);
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
}

// A field reads as its number, or as 0 when it is no whole 32-bit decimal number.
std::int32_t Campo(QStringView ATexto) {
    std::int32_t Valor = 0;
    return LerInteiro(ATexto, Valor) ? Valor : 0;
}

} // namespace

TRecordes::TRecordes(std::int32_t AQuantidade)
    : FQuantidade(std::max<std::int32_t>(AQuantidade, 0)) {
    Limpar();
}

void TRecordes::Carregar() {
    Limpar();
    QFile Ficheiro(CaminhoFicheiro());
    if (!Ficheiro.exists())
        return;
    try {
        if (!Ficheiro.open(QIODevice::ReadOnly))
            return;
        const QByteArray Conteudo = Ficheiro.readAll();
        if (Ficheiro.error() != QFileDevice::NoError)
            return;
        CarregarDeTexto(Conteudo);
    } catch (const std::bad_alloc&) {
        Limpar(); // no partial set of records survives
    }
}

void TRecordes::Gravar() const {
    const QString Caminho = CaminhoFicheiro();
    if (!QDir().mkpath(QFileInfo(Caminho).path()))
        return;
    // QSaveFile writes a temporary file beside the old one and renames it over it only
    // once everything is written: a crash or a full disk never leaves half a file.
    QSaveFile Ficheiro(Caminho);
    if (!Ficheiro.open(QIODevice::WriteOnly))
        return;
    // A short write (a full disk, a size limit) while the buffer is flushed by commit()
    // goes unnoticed by QSaveFile, which would then rename a truncated file into place:
    // so the bytes are pushed out and checked here, before the commit.
    const QByteArray Conteudo = Texto();
    if (Ficheiro.write(Conteudo) != Conteudo.size() || !Ficheiro.flush()) {
        Ficheiro.cancelWriting();
        return;
    }
    Ficheiro.commit(); // a failure discards the temporary file and is not reported
}

void TRecordes::Limpar() {
    FEmpurroes.assign(std::size_t(FQuantidade) + 1, 0);
    FTempo.assign(std::size_t(FQuantidade) + 1, 0);
}

TNovosRecordes TRecordes::Registar(std::int32_t ANumero, std::int32_t AEmpurroes,
                                   std::int32_t ASegundos) {
    TNovosRecordes Novos;
    if (!Dentro(ANumero))
        return Novos;
    ASegundos = std::max<std::int32_t>(ASegundos, 1);

    std::int32_t& Empurroes = FEmpurroes[ANumero];
    if (Empurroes == 0 || AEmpurroes < Empurroes) {
        if (Empurroes > 0)
            Novos.Incluir(nrEmpurroes);
        Empurroes = AEmpurroes;
    }
    std::int32_t& Tempo = FTempo[ANumero];
    if (Tempo == 0 || ASegundos < Tempo) {
        if (Tempo > 0)
            Novos.Incluir(nrTempo);
        Tempo = ASegundos;
    }
    Gravar();
    return Novos;
}

std::int32_t TRecordes::MinEmpurroes(std::int32_t ANumero) const {
    return Dentro(ANumero) ? FEmpurroes[ANumero] : 0;
}

std::int32_t TRecordes::MelhorTempo(std::int32_t ANumero) const {
    return Dentro(ANumero) ? FTempo[ANumero] : 0;
}

void TRecordes::CarregarDeTexto(QByteArrayView ATexto) {
    Limpar();
    for (const QString& Linha : CortarLinhas(ATexto))
        LerLinha(Linha);
}

void TRecordes::LerLinha(QStringView ALinha) {
    // Fields are cut at every ";", empty ones included; only the first three count.
    QStringView Campos[3];
    QStringView Resto = ALinha;
    for (int I = 0; I < 3; ++I) {
        const qsizetype Fim = Resto.indexOf(u';');
        if (Fim < 0 && I < 2)
            return; // fewer than three fields
        Campos[I] = Fim < 0 ? Resto : Resto.first(Fim);
        Resto = Fim < 0 ? QStringView() : Resto.sliced(Fim + 1);
    }
    const std::int32_t Numero = Campo(Campos[0]);
    if (!Dentro(Numero))
        return;
    // The values are taken as they stand; a later line for the level replaces this one.
    FEmpurroes[Numero] = Campo(Campos[1]);
    FTempo[Numero] = Campo(Campos[2]);
}

QByteArray TRecordes::Texto() const {
    QByteArray Texto;
    for (std::int32_t I = 1; I <= FQuantidade; ++I) {
        if (FEmpurroes[I] > 0 || FTempo[I] > 0) {
            Texto += QByteArray::number(I) + ';' + QByteArray::number(FEmpurroes[I]) + ';' +
                     QByteArray::number(FTempo[I]) + "\r\n";
        }
    }
    return Texto;
}

QString TRecordes::CaminhoFicheiro() {
    const QString Pasta = PastaDados();
    const QString Relativo = QStringLiteral("Quelvarino/Kaxo/recordes.txt");
    return Pasta.isEmpty() ? Relativo : QDir(Pasta).filePath(Relativo);
}
