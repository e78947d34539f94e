#include "TColeccaoNiveis.h"

#include "TRecursoEmFalta.h"
#include "TextoAscii.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

void TColeccaoNiveis::CarregarDeRecursos(const QString& ANomeNiveis, const QString& ANomeSolucoes) {
    FNiveis.clear();
    FSolucoes.clear();
    QStringList Linhas;
    LerRecurso(ANomeNiveis, Linhas);
    FNiveis = LerNiveis(Linhas);
    LerRecurso(ANomeSolucoes, Linhas);
    FSolucoes = LerSolucoes(Linhas);
}

const QStringList& TColeccaoNiveis::Linhas(std::int32_t ANumero) const {
    if (ANumero < 1 || ANumero > Quantidade())
        throw std::out_of_range("level number outside the collection");
    return FNiveis[ANumero - 1];
}

QList<QStringList> TColeccaoNiveis::LerNiveis(const QStringList& ALinhas) {
    QList<QStringList> Niveis;
    QStringList Filas;
    for (const QString& Linha : ALinhas) {
        const QStringView Fila = SemBrancosFinais(Linha);
        // A ";" makes a comment only in the first column: further right it is a row.
        if (!Fila.isEmpty() && Fila.front() != u';') {
            Filas.append(Fila.toString());
        } else if (!Filas.isEmpty()) {
            Niveis.append(Filas);
            Filas.clear();
        }
    }
    if (!Filas.isEmpty())
        Niveis.append(Filas);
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
    const QStringView Linha = SemBrancos(ALinha);
    if (Linha.isEmpty() || Linha.front() == u';')
        return false;
    const qsizetype DoisPontos = Linha.indexOf(u':');
    if (DoisPontos <= 0)
        return false;
    std::int32_t Numero = 0;
    if (!LerInteiro(Linha.first(DoisPontos), Numero) || Numero <= 0)
        return false;
    ANumero = Numero;
    ALetras = Linha.sliced(DoisPontos + 1).toString();
    return true;
}

void TColeccaoNiveis::LerRecurso(const QString& ANome, QStringList& ALista) {
    const QString Caminho = QStringLiteral(":/") + ANome;
    // A folder of the resources (an empty name is the root) opens too, but holds no text.
    QFile Recurso(Caminho);
    if (!QFileInfo(Caminho).isFile() || !Recurso.open(QIODevice::ReadOnly))
        throw TRecursoEmFalta(ANome);
    ALista = CortarLinhas(Recurso.readAll());
}
