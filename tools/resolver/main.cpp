// kaxo-resolver: solves every level of collection files in the game's level
// format under the given limits, checks each solution with the game's rules and
// writes them as "N:LETTERS" lines.

#include "TLeitorColeccao.h"
#include "TOtimizacaoSolucoes.h"
#include "TSolver.h"
#include "TVerificadorJogo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {
struct TPedido {
    TOpcoesSolver Opcoes;
    int Primeiro = 1;
    int Ultimo = 0; // 0: to the end
    std::string Inicio;
    QString Saida;
    bool Progresso = true;
};

struct TTotais {
    int Niveis = 0;
    int Resolvidos = 0;
    int EmpurroesOtimos = 0;
    int MovimentosOtimos = 0;
    double Segundos = 0.0;
    std::uint64_t Nos = 0;
};

bool LerIntervalo(const QString& ATexto, int& APrimeiro, int& AUltimo) {
    const QStringList Partes = ATexto.split('-');
    bool Ok1 = false;
    bool Ok2 = true;
    APrimeiro = Partes.value(0).toInt(&Ok1);
    AUltimo = Partes.size() > 1 ? Partes.value(1).toInt(&Ok2) : APrimeiro;
    return Partes.size() <= 2 && Ok1 && Ok2 && APrimeiro >= 1 && AUltimo >= APrimeiro;
}

void MostrarProgresso(const TPedido& APedido, const std::string& ANome, int ANivel, int AUltimo) {
    if (APedido.Progresso)
        std::fprintf(stderr, "\r%s: a resolver o nível %d (até %d)...   ", ANome.c_str(), ANivel,
                     AUltimo);
}

void LimparProgresso(const TPedido& APedido) {
    if (APedido.Progresso)
        std::fprintf(stderr, "\r%70s\r", "");
}

// What the optimal mode proved of a solution, for the end of its line.
const char* Provado(const TResultadoSolver& AResultado) {
    if (AResultado.Estado != TEstadoSolver::esResolvido || !AResultado.EmpurroesOtimos)
        return "";
    return AResultado.MovimentosOtimos ? "  ótimo" : "  empurrões ótimos";
}

// Solves one level; its solution, prefix included, is returned only when the game accepts it.
TResultadoSolver ResolverNivel(const TLinhasNivel& ALinhas, const TPedido& APedido) {
    std::vector<std::string> Posicao = ALinhas;
    std::string Inicio;
    if (!APedido.Inicio.empty() &&
        !TVerificadorJogo::PosicaoApos(ALinhas, APedido.Inicio, Posicao, Inicio)) {
        TResultadoSolver Recusado;
        Recusado.Estado = TEstadoSolver::esSemSolucao;
        return Recusado;
    }
    TResultadoSolver Resultado = TSolver::Resolver(Posicao, APedido.Opcoes);
    if (Resultado.Estado != TEstadoSolver::esResolvido)
        return Resultado;
    Resultado.Solucao = Inicio + Resultado.Solucao;
    Resultado.Movimentos = static_cast<int>(Resultado.Solucao.size());
    Resultado.Empurroes = 0;
    for (const char Letra : Resultado.Solucao)
        Resultado.Empurroes += Letra >= 'A' && Letra <= 'Z' ? 1 : 0;
    if (!TVerificadorJogo::Aceita(ALinhas, Resultado.Solucao)) {
        std::fprintf(stderr, "erro: a solução encontrada não é aceite pelo jogo\n");
        Resultado.Estado = TEstadoSolver::esSemSolucao;
        Resultado.Solucao.clear();
    }
    return Resultado;
}

bool ResolverFicheiro(const QString& ACaminho, const TPedido& APedido, std::ofstream& ASaida,
                      TTotais& ATotais) {
    std::vector<TLinhasNivel> Niveis;
    const std::string Nome = QFileInfo(ACaminho).fileName().toStdString();
    if (!TLeitorColeccao::LerFicheiro(ACaminho.toStdString(), Niveis)) {
        std::fprintf(stderr, "erro: não foi possível ler %s\n", qPrintable(ACaminho));
        return false;
    }
    const int Ultimo = APedido.Ultimo > 0
                           ? std::min<int>(APedido.Ultimo, static_cast<int>(Niveis.size()))
                           : static_cast<int>(Niveis.size());
    for (int N = APedido.Primeiro; N <= Ultimo; ++N) {
        MostrarProgresso(APedido, Nome, N, Ultimo);
        const TResultadoSolver R = ResolverNivel(Niveis[N - 1], APedido);
        LimparProgresso(APedido);
        const bool Resolvido = R.Estado == TEstadoSolver::esResolvido;
        std::printf("%s %d: %-18s empurrões %5d  movimentos %6d  tempo %8.3f s  nós %10llu%s\n",
                    Nome.c_str(), N, NomeEstado(R.Estado), R.Empurroes, R.Movimentos, R.Segundos,
                    static_cast<unsigned long long>(R.Nos), Provado(R));
        std::fflush(stdout);
        if (Resolvido)
            ASaida << N << ':' << R.Solucao << '\n';
        ++ATotais.Niveis;
        ATotais.Resolvidos += Resolvido ? 1 : 0;
        ATotais.EmpurroesOtimos += Resolvido && R.EmpurroesOtimos ? 1 : 0;
        ATotais.MovimentosOtimos += Resolvido && R.MovimentosOtimos ? 1 : 0;
        ATotais.Segundos += R.Segundos;
        ATotais.Nos += R.Nos;
    }
    return true;
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication Aplicacao(argc, argv);
    QCoreApplication::setApplicationName("kaxo-resolver");
    QCommandLineParser Parser;
    Parser.setApplicationDescription("Resolve os níveis de ficheiros de colecção do Kaxo.");
    Parser.addHelpOption();
    Parser.addPositionalArgument("ficheiros", "Ficheiros de níveis.", "FICHEIRO...");
    const QCommandLineOption Otimo("otimo", "Menos empurrões, e depois menos movimentos.");
    const QCommandLineOption SoEmpurroes("so-empurroes",
                                         "Com --otimo, prova só os empurrões; os movimentos não.");
    const QCommandLineOption Caracteristicas("caracteristicas",
                                             "Só a busca no espaço de características.");
    const QCommandLineOption MelhorPrimeiro("melhor-primeiro",
                                            "Só a busca do melhor primeiro, empurrão a empurrão.");
    const QCommandLineOption Tempo("tempo", "Segundos por nível (0: sem limite).", "s", "60");
    const QCommandLineOption Memoria("memoria", "MiB para as tabelas da busca.", "MiB", "1024");
    const QCommandLineOption Nos("nos", "Nós por nível (0: sem limite).", "n", "0");
    const QCommandLineOption Niveis("niveis", "Só estes níveis, por exemplo 3 ou 1-10.", "a-b");
    const QCommandLineOption Inicio("inicio", "Passos feitos antes de resolver cada nível.",
                                    "letras");
    const QCommandLineOption Saida("saida", "Ficheiro das soluções.", "ficheiro", "solucoes.txt");
    const QCommandLineOption Silencio("sem-progresso", "Não mostra o progresso.");
    const QCommandLineOption Optimizar(
        "optimizar", "Encurta as soluções deste ficheiro (linhas N:LETRAS) em vez de resolver.",
        "solucoes");
    Parser.addOptions({Otimo, SoEmpurroes, Caracteristicas, MelhorPrimeiro, Tempo, Memoria, Nos,
                       Niveis, Inicio, Saida, Silencio, Optimizar});
    Parser.process(Aplicacao);

    TPedido Pedido;
    Pedido.Opcoes.Modo = Parser.isSet(Otimo)             ? TModoSolver::msOtimo
                         : Parser.isSet(Caracteristicas) ? TModoSolver::msCaracteristicas
                         : Parser.isSet(MelhorPrimeiro)  ? TModoSolver::msMelhorPrimeiro
                                                         : TModoSolver::msRapido;
    Pedido.Opcoes.MaxSegundos = Parser.value(Tempo).toDouble();
    Pedido.Opcoes.MaxBytes = static_cast<std::size_t>(Parser.value(Memoria).toULongLong()) << 20;
    Pedido.Opcoes.MaxNos = Parser.value(Nos).toULongLong();
    Pedido.Opcoes.ProvarMovimentos = !Parser.isSet(SoEmpurroes);
    Pedido.Inicio = Parser.value(Inicio).toStdString();
    Pedido.Progresso = !Parser.isSet(Silencio);
    if (Parser.isSet(Niveis) &&
        !LerIntervalo(Parser.value(Niveis), Pedido.Primeiro, Pedido.Ultimo)) {
        std::fprintf(stderr, "erro: intervalo de níveis inválido\n");
        return 2;
    }
    if (Parser.positionalArguments().isEmpty() || Pedido.Opcoes.MaxBytes == 0) {
        Parser.showHelp(2);
    }
    if (Parser.isSet(Optimizar)) {
        TPedidoOtimizacao Otimizacao;
        Otimizacao.Opcoes = Pedido.Opcoes;
        Otimizacao.Solucoes = Parser.value(Optimizar);
        Otimizacao.Ficheiros = Parser.positionalArguments();
        Otimizacao.Primeiro = Pedido.Primeiro;
        Otimizacao.Ultimo = Pedido.Ultimo;
        Otimizacao.Saida = Parser.value(Saida);
        Otimizacao.Progresso = Pedido.Progresso;
        return TOtimizacaoSolucoes::Executar(Otimizacao);
    }
    std::ofstream Ficheiro(Parser.value(Saida).toStdString(), std::ios::binary);
    if (!Ficheiro) {
        std::fprintf(stderr, "erro: não foi possível escrever %s\n",
                     qPrintable(Parser.value(Saida)));
        return 2;
    }
    TTotais Totais;
    bool Lidos = true;
    for (const QString& Caminho : Parser.positionalArguments())
        Lidos = ResolverFicheiro(Caminho, Pedido, Ficheiro, Totais) && Lidos;
    std::printf("Resolvidos %d de %d em %.3f s; nós %llu.\n", Totais.Resolvidos, Totais.Niveis,
                Totais.Segundos, static_cast<unsigned long long>(Totais.Nos));
    if (Pedido.Opcoes.Modo == TModoSolver::msOtimo)
        std::printf("Provados os menos empurrões em %d, e os menos movimentos em %d.\n",
                    Totais.EmpurroesOtimos, Totais.MovimentosOtimos);
    return Lidos ? 0 : 1;
}
