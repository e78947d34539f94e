// kaxo-resolver as its users run it: every state of a level has its own words, a
// refused answer ends the run with status 1, and a command line or an input that
// cannot be used ends it with status 2 before anything is solved.

#include "TResolucaoNivel.h"
#include "TSolver.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QByteArray UmEmpurrao = "#####\n#@$.#\n#####\n";

// Ten crates in an open room: no limit in these tests lets any search finish it.
const QByteArray SalaGrande = "##############\n#            #\n# $ $ $ $ $  #\n#            #\n"
                              "#  $ $ $ $ $ #\n#            #\n#  ......    #\n#  ......  @ #\n"
                              "#            #\n##############\n";

// An open square with one crate; each row ends in a wall, so that no row is blank.
QByteArray Quadrado(int ALado) {
    QByteArray Texto = "@$." + QByteArray(ALado - 4, ' ') + "#\n";
    for (int I = 1; I < ALado; ++I)
        Texto += QByteArray(ALado - 1, ' ') + "#\n";
    return Texto;
}

struct TCorrida {
    int Saida = -1;
    QString Texto; // the standard output
    QString Erros;
    QByteArray Solucoes;
};

// Runs the tool in APasta, where "nivel.txt" holds the level; "{pasta}" in an
// argument stands for that folder.
TCorrida Correr(const QTemporaryDir& APasta, const QStringList& AArgumentos) {
    QStringList Argumentos{"--sem-progresso", "--saida", APasta.filePath("solucoes.txt")};
    for (const QString& A : AArgumentos)
        Argumentos << QString(A).replace("{pasta}", APasta.path());
    QProcess Processo;
    Processo.setWorkingDirectory(APasta.path());
    Processo.start(KAXO_RESOLVER, Argumentos);
    TCorrida Corrida;
    if (!Processo.waitForFinished(120'000))
        return Corrida;
    Corrida.Saida = Processo.exitStatus() == QProcess::NormalExit ? Processo.exitCode() : -1;
    Corrida.Texto = QString::fromUtf8(Processo.readAllStandardOutput());
    Corrida.Erros = QString::fromUtf8(Processo.readAllStandardError());
    QFile Ficheiro(APasta.filePath("solucoes.txt"));
    if (Ficheiro.open(QIODevice::ReadOnly))
        Corrida.Solucoes = Ficheiro.readAll();
    return Corrida;
}

bool Escrever(const QString& ACaminho, const QByteArray& ATexto) {
    QFile Ficheiro(ACaminho);
    return Ficheiro.open(QIODevice::WriteOnly) && Ficheiro.write(ATexto) == ATexto.size();
}
} // namespace

class TTesteResolver : public QObject {
    Q_OBJECT

private slots:
    void EstadoDoNivel_data();
    void EstadoDoNivel();
    void ErroAntesDeResolver_data();
    void ErroAntesDeResolver();
    void SolucaoQueOJogoRecusa();
};

void TTesteResolver::EstadoDoNivel_data() {
    QTest::addColumn<QByteArray>("Nivel");
    QTest::addColumn<QStringList>("Argumentos");
    QTest::addColumn<QString>("Estado");
    QTest::addColumn<int>("Saida");
    QTest::addColumn<QByteArray>("Solucoes");
    QTest::newRow("resolvido") << UmEmpurrao << QStringList{} << "resolvido" << 0
                               << QByteArray("1:R\n");
    // The game counts a level solved when it has crates and all stand on targets.
    QTest::newRow("já resolvido") << QByteArray("#####\n#@*.#\n#####\n") << QStringList{}
                                  << "resolvido" << 0 << QByteArray("1:\n");
    QTest::newRow("sem caixotes") << QByteArray("#####\n#@ .#\n#####\n") << QStringList{}
                                  << "sem solução" << 0 << QByteArray();
    QTest::newRow("sem solução") << QByteArray("#####\n#$ .#\n# @ #\n#####\n") << QStringList{}
                                 << "sem solução" << 0 << QByteArray();
    QTest::newRow("sem arrumador") << QByteArray("#####\n#$ .#\n#####\n") << QStringList{}
                                   << "nível inválido: sem arrumador" << 0 << QByteArray();
    QTest::newRow("dois arrumadores")
        << QByteArray("######\n#@$.@#\n######\n") << QStringList{}
        << "nível inválido: mais de um arrumador" << 0 << QByteArray();
    QTest::newRow("caixotes a mais")
        << QByteArray("######\n#@$$.#\n######\n") << QStringList{}
        << "nível inválido: mais caixotes que destinos" << 0 << QByteArray();
    // Too wide for the 16-bit squares of the search: never "sem solução".
    QTest::newRow("grande demais")
        << Quadrado(300) << QStringList{} << "tabuleiro grande demais" << 0 << QByteArray();
    QTest::newRow("tempo") << SalaGrande << QStringList{"--otimo", "--tempo", "0.2"}
                           << "limite de tempo" << 0 << QByteArray();
    QTest::newRow("memória") << SalaGrande << QStringList{"--otimo", "--memoria", "1"}
                             << "limite de memória" << 0 << QByteArray();
    QTest::newRow("nós") << SalaGrande << QStringList{"--otimo", "--nos", "1000"} << "limite de nós"
                         << 0 << QByteArray();
    QTest::newRow("abertura recusada")
        << UmEmpurrao << QStringList{"--inicio", "L"} << "abertura recusada" << 1 << QByteArray();
    QTest::newRow("abertura que resolve")
        << UmEmpurrao << QStringList{"--inicio", "r"} << "resolvido" << 0 << QByteArray("1:R\n");
    // Two bytes that read as one character in UTF-8 are two floor squares to the
    // game, which reads Latin-1: the checker must see the board the solver saw.
    QTest::newRow("bytes acima de 127")
        << QByteArray("#######\n#@$ \xc3\xa9.#\n#######\n") << QStringList{} << "resolvido" << 0
        << QByteArray("1:RRRR\n");
}

void TTesteResolver::EstadoDoNivel() {
    QFETCH(QByteArray, Nivel);
    QFETCH(QStringList, Argumentos);
    QFETCH(QString, Estado);
    QFETCH(int, Saida);
    QFETCH(QByteArray, Solucoes);
    QTemporaryDir Pasta;
    QVERIFY(Escrever(Pasta.filePath("nivel.txt"), Nivel));
    const TCorrida Corrida = Correr(Pasta, Argumentos << "nivel.txt");
    QVERIFY2(Corrida.Texto.contains("nivel.txt 1: " + Estado + " "), qPrintable(Corrida.Texto));
    QCOMPARE(Corrida.Saida, Saida);
    QCOMPARE(Corrida.Solucoes, Solucoes);
}

void TTesteResolver::ErroAntesDeResolver_data() {
    QTest::addColumn<QStringList>("Argumentos");
    QTest::addColumn<QString>("Erro");
    const QString Nivel = "{pasta}/nivel.txt";
    QTest::newRow("tempo que não é número") << QStringList{"--tempo", "abc", Nivel} << "--tempo";
    QTest::newRow("tempo negativo") << QStringList{"--tempo", "-1", Nivel} << "--tempo";
    QTest::newRow("nós negativos") << QStringList{"--nos", "-5", Nivel} << "--nos";
    QTest::newRow("memória nula") << QStringList{"--memoria", "0", Nivel} << "--memoria";
    QTest::newRow("opção desconhecida") << QStringList{"--depressa", Nivel} << "depressa";
    QTest::newRow("intervalo ao contrário") << QStringList{"--niveis", "3-1", Nivel} << "3-1";
    QTest::newRow("níveis fora do ficheiro") << QStringList{"--niveis", "5", Nivel} << "só tem 1";
    QTest::newRow("ordens a mais")
        << QStringList{"--ordens", "65", Nivel} << "--ordens espera de 1 a 64";
    QTest::newRow("parte reversa nula")
        << QStringList{"--parte-reversa", "0", Nivel} << "--parte-reversa espera de 1 a 64";
    QTest::newRow("peso que não é número")
        << QStringList{"--peso-limite", "x", Nivel} << "--peso-limite espera um número inteiro";
    QTest::newRow("letras da abertura") << QStringList{"--inicio", "rx", Nivel} << "--inicio";
    QTest::newRow("pasta") << QStringList{"{pasta}"} << "não foi possível ler";
    QTest::newRow("ficheiro que não existe")
        << QStringList{Nivel, "{pasta}/nao.txt"} << "não foi possível ler";
    QTest::newRow("ficheiro sem níveis") << QStringList{"{pasta}/vazio.txt"} << "não tem níveis";
    QTest::newRow("nenhum ficheiro") << QStringList{} << "nenhum ficheiro";
}

void TTesteResolver::ErroAntesDeResolver() {
    QFETCH(QStringList, Argumentos);
    QFETCH(QString, Erro);
    QTemporaryDir Pasta;
    QVERIFY(Escrever(Pasta.filePath("nivel.txt"), UmEmpurrao));
    QVERIFY(Escrever(Pasta.filePath("vazio.txt"), "; só um comentário\n\n"));
    const TCorrida Corrida = Correr(Pasta, Argumentos);
    QCOMPARE(Corrida.Saida, 2);
    QVERIFY2(Corrida.Erros.contains("erro: ") && Corrida.Erros.contains(Erro),
             qPrintable(Corrida.Erros));
    QVERIFY(Corrida.Texto.isEmpty());
}

// A solver that answers with steps the game does not take: the answer is named a
// refusal, a fault, and never passes as solved.
void TTesteResolver::SolucaoQueOJogoRecusa() {
    const std::vector<std::string> Nivel = {"######", "#@$ .#", "######"};
    const auto Errado = [](const std::vector<std::string>&, const TOpcoesSolver&) {
        TResultadoSolver R;
        R.Estado = TEstadoSolver::esResolvido;
        R.Solucao.assign(1, 'R'); // one push of the two needed
        return R;
    };
    const TRespostaNivel Resposta = TResolucaoNivel::Resolver(Nivel, "", TOpcoesSolver{}, Errado);
    QCOMPARE(Resposta.Resultado.Estado, TEstadoSolver::esSolucaoRecusada);
    QVERIFY(Resposta.Falha());
    QCOMPARE(QString(Resposta.Nome()), QString("solução recusada"));
    // The real solver on the same level is taken.
    const TRespostaNivel Certa =
        TResolucaoNivel::Resolver(Nivel, "", TOpcoesSolver{}, TSolver::Resolver);
    QCOMPARE(Certa.Resultado.Estado, TEstadoSolver::esResolvido);
    QVERIFY(!Certa.Falha());
}

QTEST_GUILESS_MAIN(TTesteResolver)
#include "tst_Resolver.moc"
