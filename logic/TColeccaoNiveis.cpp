#include "TColeccaoNiveis.h"

#include "TRecursoEmFalta.h"
#include "TextoAscii.h"

#include <QFileInfo>
#include <QResource>
#include <stdexcept>
#include <utility>

namespace {

// The rules of the two formats, over characters or over bytes alike.

// A line of the level text, stripped of its trailing blanks, is a row of a level unless it
// is empty or a comment. A ";" makes a comment only in the first column: further right it
// is a row.
template <typename TVista> bool EFila(TVista ASemBrancosFinais) {
    return !ASemBrancosFinais.isEmpty() && ASemBrancosFinais.front() != ';';
}

template <typename TVista>
bool LerLinhaSolucaoEm(TVista ALinha, std::int32_t& ANumero, TVista& ALetras) {
    const TVista Linha = SemBrancos(ALinha);
    if (Linha.isEmpty() || Linha.front() == ';')
        return false;
    const qsizetype DoisPontos = Linha.indexOf(':');
    if (DoisPontos <= 0)
        return false;
    std::int32_t Numero = 0;
    if (!LerInteiro(Linha.first(DoisPontos), Numero) || Numero <= 0)
        return false;
    ANumero = Numero;
    ALetras = Linha.sliced(DoisPontos + 1);
    return true;
}

} // namespace

void TColeccaoNiveis::CarregarDeRecursos(const QString& ANomeNiveis, const QString& ANomeSolucoes) {
    MarcarNiveis(QByteArray());
    MarcarSolucoes(QByteArray());
    MarcarNiveis(LerRecurso(ANomeNiveis));
    MarcarSolucoes(LerRecurso(ANomeSolucoes));
}

void TColeccaoNiveis::CarregarDeTextos(const QByteArray& ANiveis, const QByteArray& ASolucoes) {
    MarcarNiveis(ANiveis);
    MarcarSolucoes(ASolucoes);
}

const QStringList& TColeccaoNiveis::Linhas(std::int32_t ANumero) const {
    if (ANumero < 1 || ANumero > Quantidade())
        throw std::out_of_range("level number outside the collection");
    QStringList& Filas = FLinhas[static_cast<std::size_t>(ANumero - 1)];
    if (Filas.isEmpty()) {
        // Counted first, so that the list is made once at its size.
        const QByteArrayView Nivel = FNiveis[ANumero - 1];
        qsizetype Quantas = 0;
        QByteArrayView Linha;
        for (TLeitorLinhas Contador(Nivel); Contador.Proxima(Linha);)
            ++Quantas;
        Filas.reserve(Quantas);
        for (TLeitorLinhas Leitor(Nivel); Leitor.Proxima(Linha);)
            Filas.append(QString::fromLatin1(SemBrancosFinais(Linha)));
    }
    return Filas;
}

QString TColeccaoNiveis::Solucao(std::int32_t ANumero) const {
    return QString::fromLatin1(FSolucoes.value(ANumero));
}

QList<QStringList> TColeccaoNiveis::LerNiveis(const QStringList& ALinhas) {
    const auto EFilaEm = [&ALinhas](qsizetype I) { return EFila(SemBrancosFinais(ALinhas[I])); };
    QList<QStringList> Niveis;
    qsizetype Inicio = 0;
    while (Inicio < ALinhas.size()) {
        if (!EFilaEm(Inicio)) {
            ++Inicio;
            continue;
        }
        // The level's rows are found first, so that its list is made once at its size.
        qsizetype Fim = Inicio + 1;
        while (Fim < ALinhas.size() && EFilaEm(Fim))
            ++Fim;
        QStringList Filas;
        Filas.reserve(Fim - Inicio);
        for (; Inicio < Fim; ++Inicio) {
            const QString& Linha = ALinhas[Inicio];
            const QStringView Fila = SemBrancosFinais(Linha);
            // A row with no trailing blanks is the line itself, shared rather than copied.
            Filas.append(Fila.size() == Linha.size() ? Linha : Fila.toString());
        }
        Niveis.append(std::move(Filas));
    }
    return Niveis;
}

QHash<std::int32_t, QString> TColeccaoNiveis::LerSolucoes(const QStringList& ALinhas) {
    QHash<std::int32_t, QString> Solucoes;
    std::int32_t Numero = 0;
    QString Letras;
    for (const QString& Linha : ALinhas)
        if (LerLinhaSolucao(Linha, Numero, Letras))
            Solucoes.insert(Numero, Letras); // a later line replaces an earlier one
    return Solucoes;
}

bool TColeccaoNiveis::LerLinhaSolucao(QStringView ALinha, std::int32_t& ANumero, QString& ALetras) {
    QStringView Letras;
    if (!LerLinhaSolucaoEm(ALinha, ANumero, Letras))
        return false;
    ALetras = Letras.toString();
    return true;
}

QByteArray TColeccaoNiveis::LerRecurso(const QString& ANome) {
    // A folder of the resources (an empty name is the root) is valid too, but holds no text.
    const QString Caminho = QStringLiteral(":/") + ANome;
    const QResource Recurso(Caminho);
    if (!Recurso.isValid() || !QFileInfo(Caminho).isFile())
        throw TRecursoEmFalta(ANome);
    // A text stored as it is stays where the program holds it, read in place.
    if (Recurso.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(Recurso.data()),
                                       Recurso.size());
    return Recurso.uncompressedData();
}

void TColeccaoNiveis::MarcarNiveis(const QByteArray& ATexto) {
    FTextoNiveis = ATexto;
    FNiveis.clear();
    FLinhas.clear();
    const char* Inicio = nullptr; // of the level being gathered, if any
    const char* Fim = nullptr;
    TLeitorLinhas Leitor(FTextoNiveis);
    QByteArrayView Linha;
    while (Leitor.Proxima(Linha)) {
        if (EFila(SemBrancosFinais(Linha))) {
            if (Inicio == nullptr)
                Inicio = Linha.data();
            Fim = Linha.data() + Linha.size();
        } else if (Inicio != nullptr) {
            FNiveis.append(QByteArrayView(Inicio, Fim));
            Inicio = nullptr;
        }
    }
    if (Inicio != nullptr)
        FNiveis.append(QByteArrayView(Inicio, Fim));
    FLinhas.resize(static_cast<std::size_t>(FNiveis.size()));
}

void TColeccaoNiveis::MarcarSolucoes(const QByteArray& ATexto) {
    FTextoSolucoes = ATexto;
    FSolucoes.clear();
    std::int32_t Numero = 0;
    QByteArrayView Letras;
    TLeitorLinhas Leitor(FTextoSolucoes);
    QByteArrayView Linha;
    while (Leitor.Proxima(Linha))
        if (LerLinhaSolucaoEm(Linha, Numero, Letras))
            FSolucoes.insert(Numero, Letras); // a later line replaces an earlier one
}
