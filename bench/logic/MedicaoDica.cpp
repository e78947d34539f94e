/*
 * Asks for a hint on one level after another and keeps the answers in a text file that is both the
 * result and the record of progress. MedirDica first reads which levels the file already holds,
 * then appends one line per newly measured level. ResumirDica works from the file alone, so its
 * figures cover the lines of earlier runs too.
 */
#include "MedicaoDica.h"

#include "Estatistica.h"
#include "Relogios.h"
#include "TNivelJogo.h"
#include "TProcuraDica.h"

#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTextStream>

namespace {

const char* NomeResposta(TProcuraDica::TResposta AResposta) {
    switch (AResposta) {
    case TProcuraDica::rdEmpurrao:
        return "empurrao";
    case TProcuraDica::rdPerdida:
        return "perdida";
    case TProcuraDica::rdLimite:
        return "limite";
    }
    return "?";
}

QStringList LinhasDoFicheiro(const QString& AFicheiro) {
    QFile Ficheiro(AFicheiro);
    if (!Ficheiro.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromLatin1(Ficheiro.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// The level after the first pushes of its solution, up to the share asked for, with the walks
// that lead to the next push left undone. Stored solutions are all in upper case, so the pushes
// are counted by playing them.
TNivelJogo Posicao(const TNivelMedido& ANivel, double AParte) {
    TNivelJogo Inteiro;
    Inteiro.Carregar(ANivel.Linhas);
    Inteiro.Repor(ANivel.Solucao);
    // The cast rounds down: with a share of 0.5 and 7 pushes the target is 3, and the loop below
    // stops right after the third push. A share of 0 plays no letter at all.
    const auto Alvo = static_cast<std::int32_t>(AParte * double(Inteiro.Empurroes()));
    TNivelJogo Nivel;
    Nivel.Carregar(ANivel.Linhas);
    for (qsizetype I = 0; I < ANivel.Solucao.size() && Nivel.Empurroes() < Alvo; ++I)
        Nivel.AplicarLetra(ANivel.Solucao[I]);
    return Nivel;
}

} // namespace

void MedirDica(const QList<TNivelMedido>& ANiveis, double AParte, int ADe, int AAte, int APasso,
               const QString& AFicheiro) {
    // The level number is the first field of each line. A missing file gives no lines, so nothing
    // is skipped.
    QSet<int> Feitos;
    for (const QString& Linha : LinhasDoFicheiro(AFicheiro))
        Feitos.insert(Linha.section(u';', 0, 0).toInt());
    QFile Ficheiro(AFicheiro);
    if (!Ficheiro.open(QIODevice::Append | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(AFicheiro));
        return;
    }
    // Numbers count from 1 and the list from 0. From 5 to 12 with a step of 3, levels 5, 8 and 11
    // are measured; a step below 1 is taken as 1, which keeps the loop moving.
    for (int Numero = std::max(ADe, 1); Numero <= std::min<int>(AAte, int(ANiveis.size()));
         Numero += std::max(APasso, 1)) {
        if (Feitos.contains(Numero))
            continue;
        const TNivelJogo Nivel = Posicao(ANiveis[Numero - 1], AParte);
        TProcuraDica Dica;
        QEventLoop Laco;
        TProcuraDica::TResposta Resposta = TProcuraDica::rdLimite;
        // Connected before the search is started, so the answer cannot be missed. It has to arrive
        // through the event loop: a quit() called before exec() would have no effect, and the wait
        // would not end.
        QObject::connect(&Dica, &TProcuraDica::Respondida, &Laco,
                         [&](TProcuraDica::TResposta AResposta, const QString&) {
                             Resposta = AResposta;
                             Laco.quit();
                         });
        const double Parede = SegundosParede();
        const double Processo = SegundosDoProcesso();
        Dica.Procurar(Nivel);
        Laco.exec();
        const double Milis = (SegundosParede() - Parede) * 1e3;
        const double MilisProcessador = (SegundosDoProcesso() - Processo) * 1e3;
        const QString Linha = QStringLiteral("%1;%2;%3;%4\n")
                                  .arg(Numero)
                                  .arg(NomeResposta(Resposta))
                                  .arg(Milis, 0, 'f', 1)
                                  .arg(MilisProcessador, 0, 'f', 1);
        Ficheiro.write(Linha.toLatin1());
        // Flushed before the next search begins, so a run stopped there keeps this level.
        Ficheiro.flush();
        std::printf("%s", qPrintable(Linha));
        std::fflush(stdout);
    }
}

void ResumirDica(const QString& AFicheiro) {
    std::vector<double> Milis;
    std::vector<double> MilisProcessador;
    QMap<QString, int> Respostas;
    for (const QString& Linha : LinhasDoFicheiro(AFicheiro)) {
        // In "12;empurrao;350.0;610.5" field 2 is the wall time and field 3 the processor time. A
        // missing field counts as 0.
        Milis.push_back(Linha.section(u';', 2, 2).toDouble());
        MilisProcessador.push_back(Linha.section(u';', 3, 3).toDouble());
        ++Respostas[Linha.section(u';', 1, 1)];
    }
    Resumir("dica", Milis, "ms");
    Resumir("  (processador, dois fios)", MilisProcessador, "ms");
    for (auto I = Respostas.cbegin(); I != Respostas.cend(); ++I)
        std::printf("  %-10s %d\n", qPrintable(I.key()), I.value());
    int AbaixoDeUm = 0;
    // Each comparison adds 1 or 0; a time of exactly 1000 ms is not counted.
    for (const double Valor : Milis)
        AbaixoDeUm += Valor < 1000.0;
    std::printf("  abaixo de 1 s: %d de %zu\n", AbaixoDeUm, Milis.size());
}
