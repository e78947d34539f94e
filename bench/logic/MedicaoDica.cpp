#include "MedicaoDica.h"

#include "Estatistica.h"
#include "TNivelJogo.h"
#include "TProcuraDica.h"

#include <QElapsedTimer>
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

} // namespace

void MedirDica(const QList<QStringList>& ANiveis, int ADe, int AAte, const QString& AFicheiro) {
    QSet<int> Feitos;
    for (const QString& Linha : LinhasDoFicheiro(AFicheiro))
        Feitos.insert(Linha.section(u';', 0, 0).toInt());
    QFile Ficheiro(AFicheiro);
    if (!Ficheiro.open(QIODevice::Append | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(AFicheiro));
        return;
    }
    for (int Numero = std::max(ADe, 1); Numero <= std::min<int>(AAte, int(ANiveis.size()));
         ++Numero) {
        if (Feitos.contains(Numero))
            continue;
        TNivelJogo Nivel;
        Nivel.Carregar(ANiveis[Numero - 1]);
        TProcuraDica Dica;
        QEventLoop Laco;
        TProcuraDica::TResposta Resposta = TProcuraDica::rdLimite;
        QObject::connect(&Dica, &TProcuraDica::Respondida, &Laco,
                         [&](TProcuraDica::TResposta AResposta, const QString&) {
                             Resposta = AResposta;
                             Laco.quit();
                         });
        QElapsedTimer Relogio;
        Relogio.start();
        Dica.Procurar(Nivel);
        Laco.exec();
        const double Milis = double(Relogio.nsecsElapsed()) / 1e6;
        const QString Linha = QStringLiteral("%1;%2;%3\n")
                                  .arg(Numero)
                                  .arg(NomeResposta(Resposta))
                                  .arg(Milis, 0, 'f', 1);
        Ficheiro.write(Linha.toLatin1());
        Ficheiro.flush();
        std::printf("%s", qPrintable(Linha));
        std::fflush(stdout);
    }
}

void ResumirDica(const QString& AFicheiro) {
    std::vector<double> Milis;
    QMap<QString, int> Respostas;
    for (const QString& Linha : LinhasDoFicheiro(AFicheiro)) {
        Milis.push_back(Linha.section(u';', 2, 2).toDouble());
        ++Respostas[Linha.section(u';', 1, 1)];
    }
    Resumir("dica (inicio de cada nivel)", Milis, "ms");
    for (auto I = Respostas.cbegin(); I != Respostas.cend(); ++I)
        std::printf("  %-10s %d\n", qPrintable(I.key()), I.value());
    int AbaixoDeUm = 0;
    for (const double Valor : Milis)
        AbaixoDeUm += Valor < 1000.0;
    std::printf("  abaixo de 1 s: %d de %zu\n", AbaixoDeUm, Milis.size());
}
