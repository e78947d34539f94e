// kaxo-bench-extras: what the window's extras cost, on the compiled collection.
//
//   kaxo-bench-extras aviso            the lost-position test after each push of every stored
//                                      solution, and of the reference sets' recorded solutions
//                                      when they are beside the project (microseconds per push)
//   kaxo-bench-extras dica FICHEIRO [DE [ATE [PASSO]]]
//                                      the hint's answer time from the start of levels DE to
//                                      ATE (all by default), every PASSO-th level (1 by
//                                      default), appended to FICHEIRO; levels already in it
//                                      are skipped, so a run can be resumed
//   kaxo-bench-extras dica-meio FICHEIRO [DE [ATE [PASSO]]]
//                                      the same from the position halfway through each level's
//                                      stored solution (half its pushes made), where a player
//                                      stuck in the middle would ask
//   kaxo-bench-extras resumo FICHEIRO  median, 95th percentile and worst of FICHEIRO
//
// Run it under nice on a quiet machine: the times are wall-clock times.

#include "MedicaoAviso.h"
#include "MedicaoDica.h"
#include "TColeccaoNiveis.h"
#include "TextoAscii.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace {

QList<TNivelMedido> Coleccao() {
    TColeccaoNiveis Coleccao;
    Coleccao.CarregarDeRecursos(QStringLiteral("NIVEIS"), QStringLiteral("SOLUCOES"));
    QList<TNivelMedido> Niveis;
    for (std::int32_t Numero = 1; Numero <= Coleccao.Quantidade(); ++Numero)
        Niveis.append({Coleccao.Linhas(Numero), Coleccao.Solucao(Numero)});
    return Niveis;
}

QStringList LinhasDoFicheiro(const QString& ACaminho) {
    QFile Ficheiro(ACaminho);
    return Ficheiro.open(QIODevice::ReadOnly) ? CortarLinhas(Ficheiro.readAll()) : QStringList();
}

QList<TNivelMedido> Referencia() {
    QList<TNivelMedido> Niveis;
    const QString Pasta = QStringLiteral(KAXO_NIVEIS_REFERENCIA "/");
    for (const char* Nome : {"classic-90", "micro-1", "micro-2", "mixed-1", "mixed-2", "mixed-3"}) {
        const QList<QStringList> Lidos =
            TColeccaoNiveis::LerNiveis(LinhasDoFicheiro(Pasta + Nome + ".txt"));
        const QHash<std::int32_t, QString> Solucoes =
            TColeccaoNiveis::LerSolucoes(LinhasDoFicheiro(Pasta + Nome + ".solutions.txt"));
        for (qsizetype I = 0; I < Lidos.size(); ++I)
            Niveis.append({Lidos[I], Solucoes.value(std::int32_t(I + 1))});
    }
    return Niveis;
}

int Uso() {
    std::fprintf(stderr, "usage: kaxo-bench-extras aviso | dica FICHEIRO [DE [ATE [PASSO]]] | "
                         "dica-meio FICHEIRO [DE [ATE [PASSO]]] | resumo FICHEIRO\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication Aplicacao(argc, argv);
    const QStringList Argumentos = Aplicacao.arguments().mid(1);
    const QString Modo = Argumentos.value(0);
    if (Modo == QStringLiteral("aviso")) {
        bool Certo = MedirAviso("aviso, coleccao", Coleccao());
        const QList<TNivelMedido> Outros = Referencia();
        if (!Outros.isEmpty())
            Certo = MedirAviso("aviso, conjuntos de referencia", Outros) && Certo;
        return Certo ? 0 : 1;
    }
    if ((Modo == QStringLiteral("dica") || Modo == QStringLiteral("dica-meio")) &&
        Argumentos.size() >= 2) {
        const QList<TNivelMedido> Niveis = Coleccao();
        MedirDica(Niveis, Modo == QStringLiteral("dica") ? 0.0 : 0.5,
                  Argumentos.value(2, QStringLiteral("1")).toInt(),
                  Argumentos.value(3, QString::number(Niveis.size())).toInt(),
                  Argumentos.value(4, QStringLiteral("1")).toInt(), Argumentos[1]);
        ResumirDica(Argumentos[1]);
        return 0;
    }
    if (Modo == QStringLiteral("resumo") && Argumentos.size() >= 2) {
        ResumirDica(Argumentos[1]);
        return 0;
    }
    return Uso();
}
