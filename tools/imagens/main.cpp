// kaxo-imagens: pictures of the level collection, drawn with the game's own renderer.
//
//   kaxo-imagens --folha SAIDA.png [--niveis FICHEIRO] [--quantos N] [--colunas N]
//   kaxo-imagens --grafico SAIDA.png --curva FICHEIRO [--orcamento N]
//
// The contact sheet shows N levels spread evenly over the collection (the built-in one
// unless a level file is given); the graph shows the effort of every level, as written by
// kaxo-gerador --relatorio --curva.

#include "TColeccaoNiveis.h"
#include "TFolhaContactos.h"
#include "TGraficoEsforco.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {

bool LerNiveis(const QString& ACaminho, QList<QStringList>& ANiveis) {
    QFile Ficheiro(ACaminho);
    if (!Ficheiro.open(QIODevice::ReadOnly))
        return false;
    TColeccaoNiveis Coleccao;
    Coleccao.CarregarDeTextos(Ficheiro.readAll(), QByteArray());
    for (std::int32_t N = 1; N <= Coleccao.Quantidade(); ++N)
        ANiveis << Coleccao.Linhas(N);
    return !ANiveis.isEmpty();
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication Aplicacao(argc, argv);
    QCommandLineParser Parser;
    const QCommandLineOption Folha("folha", "Folha de contactos.", "png");
    const QCommandLineOption Grafico("grafico", "Curva de dificuldade.", "png");
    const QCommandLineOption Niveis("niveis", "Ficheiro de níveis.", "ficheiro",
                                    "resources/niveis.txt");
    const QCommandLineOption Quantos("quantos", "Níveis na folha.", "n", "24");
    const QCommandLineOption Colunas("colunas", "Colunas da folha.", "n", "6");
    const QCommandLineOption Curva("curva", "Esforço por nível.", "ficheiro");
    const QCommandLineOption Orcamento("orcamento", "Orçamento de nós do esforço.", "n", "200000");
    Parser.addOptions({Folha, Grafico, Niveis, Quantos, Colunas, Curva, Orcamento});
    Parser.process(Aplicacao);
    if (Parser.isSet(Folha)) {
        QList<QStringList> Lista;
        if (!LerNiveis(Parser.value(Niveis), Lista)) {
            std::fprintf(stderr, "kaxo-imagens: não consegui ler os níveis\n");
            return 1;
        }
        const QImage Imagem = TFolhaContactos::Desenhar(Lista, Parser.value(Quantos).toInt(),
                                                        std::max(1, Parser.value(Colunas).toInt()));
        if (!Imagem.save(Parser.value(Folha), "PNG")) {
            std::fprintf(stderr, "kaxo-imagens: não consegui escrever a folha\n");
            return 1;
        }
    }
    if (Parser.isSet(Grafico)) {
        QList<TPontoEsforco> Pontos;
        if (!TGraficoEsforco::Ler(Parser.value(Curva), Pontos)) {
            std::fprintf(stderr, "kaxo-imagens: não consegui ler a curva\n");
            return 1;
        }
        if (!TGraficoEsforco::Desenhar(Pontos, Parser.value(Orcamento).toDouble())
                 .save(Parser.value(Grafico), "PNG")) {
            std::fprintf(stderr, "kaxo-imagens: não consegui escrever o gráfico\n");
            return 1;
        }
    }
    if (!Parser.isSet(Folha) && !Parser.isSet(Grafico))
        Parser.showHelp(2);
    return 0;
}
