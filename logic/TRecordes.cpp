#include "TRecordes.h"

#include "FicheiroRegular.h"
#include "TTrincoGravacao.h"
#include "TextoAscii.h"

#include <QDir>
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
std::int32_t Campo(QByteArrayView ATexto) {
    std::int32_t Valor = 0;
    return LerInteiro(ATexto, Valor) ? Valor : 0;
}

} // namespace

TRecordes::TRecordes(std::int32_t AQuantidade)
    : FQuantidade(std::max<std::int32_t>(AQuantidade, 0)) {
    Zerar();
}

void TRecordes::Carregar() {
    Zerar();
    FLimpo = false;
    FPorGravar.clear();
    try {
        QByteArray Conteudo;
        if (LerFicheiroRegular(CaminhoFicheiro(), MaxBytesFicheiro, Conteudo))
            CarregarDeTexto(Conteudo);
    } catch (const std::bad_alloc&) {
        Zerar(); // no partial set of records survives
    }
}

void TRecordes::Gravar() {
    const QString Caminho = CaminhoFicheiro();
    if (!QDir().mkpath(QFileInfo(Caminho).path()))
        return;
    const TTrincoGravacao Trinco(Caminho + QStringLiteral(".lock"));
    if (!Trinco.PodeGravar() || !PodeSubstituir(Caminho))
        return;

    // The file as the other copies left it, read by the same rules as at start, with this
    // copy's changes on top: its clearing first, then its solves judged anew against what
    // the file holds.
    TRecordes NoFicheiro(FQuantidade);
    if (!FLimpo) {
        QByteArray Conteudo;
        if (LerFicheiroRegular(Caminho, MaxBytesFicheiro, Conteudo))
            NoFicheiro.CarregarDeTexto(Conteudo);
    }
    for (const TResolucao& Resolucao : FPorGravar)
        NoFicheiro.Julgar(Resolucao);
    if (Escrever(Caminho, NoFicheiro.Texto())) {
        FLimpo = false;
        FPorGravar.clear();
    }
}

bool TRecordes::Escrever(const QString& ACaminho, const QByteArray& AConteudo) {
    // QSaveFile writes a temporary file beside the old one and renames it over it only
    // once everything is written: a crash or a full disk never leaves half a file. Where
    // the folder refuses the temporary file, the file is written in place, which is no
    // longer safe from a crash but still keeps the record.
    QSaveFile Ficheiro(ACaminho);
    Ficheiro.setDirectWriteFallback(true);
    if (!Ficheiro.open(QIODevice::WriteOnly))
        return false;
    // A short write (a full disk, a size limit) while the buffer is flushed by commit()
    // goes unnoticed by QSaveFile, which would then rename a truncated file into place:
    // so the bytes are pushed out and checked here, before the commit.
    if (Ficheiro.write(AConteudo) != AConteudo.size() || !Ficheiro.flush()) {
        Ficheiro.cancelWriting();
        return false;
    }
    return Ficheiro.commit(); // a failure discards the temporary file
}

void TRecordes::Limpar() {
    Zerar();
    FLimpo = true;
    FPorGravar.clear();
}

void TRecordes::Zerar() {
    FEmpurroes.assign(std::size_t(FQuantidade) + 1, 0);
    FTempo.assign(std::size_t(FQuantidade) + 1, 0);
}

TNovosRecordes TRecordes::Registar(std::int32_t ANumero, std::int32_t AEmpurroes,
                                   std::int32_t ASegundos) {
    if (!Dentro(ANumero))
        return {};
    const TResolucao Resolucao{ANumero, AEmpurroes, std::max<std::int32_t>(ASegundos, 1)};
    const TNovosRecordes Novos = Julgar(Resolucao);
    FPorGravar.push_back(Resolucao);
    Gravar();
    return Novos;
}

TNovosRecordes TRecordes::Julgar(const TResolucao& AResolucao) {
    TNovosRecordes Novos;
    std::int32_t& Empurroes = FEmpurroes[AResolucao.Numero];
    if (Empurroes == 0 || AResolucao.Empurroes < Empurroes) {
        if (Empurroes > 0)
            Novos.Incluir(nrEmpurroes);
        Empurroes = AResolucao.Empurroes;
    }
    std::int32_t& Tempo = FTempo[AResolucao.Numero];
    if (Tempo == 0 || AResolucao.Segundos < Tempo) {
        if (Tempo > 0)
            Novos.Incluir(nrTempo);
        Tempo = AResolucao.Segundos;
    }
    return Novos;
}

std::int32_t TRecordes::MinEmpurroes(std::int32_t ANumero) const {
    return Dentro(ANumero) ? FEmpurroes[ANumero] : 0;
}

std::int32_t TRecordes::MelhorTempo(std::int32_t ANumero) const {
    return Dentro(ANumero) ? FTempo[ANumero] : 0;
}

void TRecordes::CarregarDeTexto(QByteArrayView ATexto) {
    Zerar();
    // Read in place, line by line: the file is bytes, and its lines need no strings of their own.
    TLeitorLinhas Leitor(ATexto);
    QByteArrayView Linha;
    while (Leitor.Proxima(Linha))
        LerLinha(Linha);
}

void TRecordes::LerLinha(QByteArrayView ALinha) {
    // Fields are cut at every ";", empty ones included; only the first three count.
    QByteArrayView Campos[3];
    QByteArrayView Resto = ALinha;
    for (int I = 0; I < 3; ++I) {
        const qsizetype Fim = Resto.indexOf(';');
        if (Fim < 0 && I < 2)
            return; // fewer than three fields
        Campos[I] = Fim < 0 ? Resto : Resto.first(Fim);
        Resto = Fim < 0 ? QByteArrayView() : Resto.sliced(Fim + 1);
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
