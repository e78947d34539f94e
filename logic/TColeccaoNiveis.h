#pragma once

// The fixed collection of levels and their stored solutions, read once from the two texts
// compiled into the program. Levels are numbered from 1.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class TColeccaoNiveis {
public:
    // Reads the level text and the solution text of those names (":/" + name). Raises
    // TRecursoEmFalta when one is missing: without the level text the collection stays
    // empty, without the solution text the levels are there but no solutions.
    void CarregarDeRecursos(const QString& ANomeNiveis, const QString& ANomeSolucoes);

    std::int32_t Quantidade() const { return static_cast<std::int32_t>(FNiveis.size()); }

    // The board rows of level ANumero; std::out_of_range outside 1 to Quantidade.
    const QStringList& Linhas(std::int32_t ANumero) const;

    // The stored solution of level ANumero, empty when there is none.
    QString Solucao(std::int32_t ANumero) const { return FSolucoes.value(ANumero); }
    bool TemSolucao(std::int32_t ANumero) const { return !Solucao(ANumero).isEmpty(); }

    // The two text formats on their own, apart from where the lines come from.
    static QList<QStringList> LerNiveis(const QStringList& ALinhas);
    static QHash<std::int32_t, QString> LerSolucoes(const QStringList& ALinhas);

    // One line of the solution text: true with its level number and letters when the line
    // is a solution; false for comments, blank lines and lines that fit no rule.
    static bool LerLinhaSolucao(QStringView ALinha, std::int32_t& ANumero, QString& ALetras);

private:
    static void LerRecurso(const QString& ANome, QStringList& ALista);

    QList<QStringList> FNiveis;
    QHash<std::int32_t, QString> FSolucoes;
};
