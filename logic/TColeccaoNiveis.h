#pragma once

// The fixed collection of levels and their stored solutions, read once from the two texts
// compiled into the program. Levels are numbered from 1.
//
// Loading reads both texts whole and marks where each level and each solution stands in
// them; the rows of a level become strings only when that level is first asked for, and a
// solution when it is read. So the start of the game costs one pass over the bytes, not
// some forty thousand small strings that nobody looks at.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class TColeccaoNiveis {
public:
    // Reads the level text and the solution text of those names (":/" + name). Raises
    // TRecursoEmFalta when one is missing: without the level text the collection stays
    // empty, without the solution text the levels are there but no solutions.
    void CarregarDeRecursos(const QString& ANomeNiveis, const QString& ANomeSolucoes);

    // The same from the two texts themselves.
    void CarregarDeTextos(const QByteArray& ANiveis, const QByteArray& ASolucoes);

    std::int32_t Quantidade() const { return static_cast<std::int32_t>(FNiveis.size()); }

    // The board rows of level ANumero; std::out_of_range outside 1 to Quantidade.
    const QStringList& Linhas(std::int32_t ANumero) const;

    // The stored solution of level ANumero, empty when there is none.
    QString Solucao(std::int32_t ANumero) const;
    bool TemSolucao(std::int32_t ANumero) const { return !FSolucoes.value(ANumero).isEmpty(); }
    // How many level numbers the solution text gives a line to, empty lines of letters included.
    std::int32_t QuantidadeSolucoes() const { return static_cast<std::int32_t>(FSolucoes.size()); }

    // The two text formats on their own, apart from where the lines come from.
    static QList<QStringList> LerNiveis(const QStringList& ALinhas);
    static QHash<std::int32_t, QString> LerSolucoes(const QStringList& ALinhas);

    // One line of the solution text: true with its level number and letters when the line
    // is a solution; false for comments, blank lines and lines that fit no rule.
    static bool LerLinhaSolucao(QStringView ALinha, std::int32_t& ANumero, QString& ALetras);

private:
    static QByteArray LerRecurso(const QString& ANome);
    void MarcarNiveis(const QByteArray& ATexto);
    void MarcarSolucoes(const QByteArray& ATexto);

    // The texts as read; the marks below point into them.
    QByteArray FTextoNiveis;
    QByteArray FTextoSolucoes;
    // Level N is entry N - 1: the bytes from its first row to the end of its last.
    QList<QByteArrayView> FNiveis;
    // The rows of each level once it has been asked for; empty until then (a level always
    // has at least one row).
    mutable std::vector<QStringList> FLinhas;
    // Level number to the bytes of its solution letters.
    QHash<std::int32_t, QByteArrayView> FSolucoes;
};
