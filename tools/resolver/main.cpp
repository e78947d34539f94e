// kaxo-resolver: solves every level of collection files in the game's level
// format under the given limits, checks each solution with the game's rules and
// writes them as "N:LETTERS" lines.
//
// Exit status: 0 when every answer stands, whatever it says; 1 when the game
// refused a solution that the solver found, or the opening given: a fault to look
// at; 2 for a command line or an input that cannot be used, and then nothing is
// solved. With --optimizar the files are TOtimizacaoSolucoes's to read and judge.

#include "TLeitorColeccao.h"
#include "TOtimizacaoSolucoes.h"
#include "TResolucaoNivel.h"
#include "TSolver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {
constexpr int SaidaFalha = 1;
constexpr int SaidaErro = 2;

// The command line once read. The range applies to each file on its own: 2-4 over two files solves
// six levels. The same opening is played in every level solved.
struct TPedido {
    TOpcoesSolver Opcoes;
    int Primeiro = 1;
    int Ultimo = 0; // 0: to the end
    std::string Inicio;
    QString Saida;
    bool Progresso = true;
};

struct TFicheiro {
    // The file name without its directory, used only in messages and report lines.
    std::string Nome;
    std::vector<TLinhasNivel> Niveis;
};

// One instance runs through all the files, so the summary and the exit status cover the whole run.
struct TTotais {
    int Niveis = 0;
    int Resolvidos = 0;
    int EmpurroesOtimos = 0;
    int MovimentosOtimos = 0;
    int Falhas = 0;
    double Segundos = 0.0;
    std::uint64_t Nos = 0;
};

// The result is false in every case, so that a reader can print its message and fail in one
// expression, as in "return Erro(...)" or "condition || Erro(...)".
bool Erro(const QString& ATexto) {
    std::fprintf(stderr, "erro: %s\n", qPrintable(ATexto));
    return false;
}

// "3" gives 3 to 3 and "1-10" gives 1 to 10. "3-" and "-5" fail because one part is empty, "1-2-3"
// because it has three parts, and "5-3" because it runs backwards. A range that is accepted ends
// at 1 or later, so an end of 0 keeps its meaning of no limit. Both outputs are written even when
// the text is refused.
bool LerIntervalo(const QString& ATexto, int& APrimeiro, int& AUltimo) {
    const QStringList Partes = ATexto.split('-');
    bool Ok1 = false;
    bool Ok2 = true;
    APrimeiro = Partes.value(0).toInt(&Ok1);
    AUltimo = Partes.size() > 1 ? Partes.value(1).toInt(&Ok2) : APrimeiro;
    return Partes.size() <= 2 && Ok1 && Ok2 && APrimeiro >= 1 && AUltimo >= APrimeiro;
}

// A number that is no number, or a negative one, is an error: never a silent default.
bool LerSegundos(const QString& ATexto, double& AValor) {
    bool Ok = false;
    AValor = ATexto.toDouble(&Ok);
    // Qt's conversion also accepts "inf" and "nan", which isfinite turns away. Zero passes, as it
    // stands for no limit.
    return (Ok && std::isfinite(AValor) && AValor >= 0) ||
           Erro(QString("--tempo espera segundos, não \"%1\"").arg(ATexto));
}

bool LerInteiro(const QString& AOpcao, const QString& ATexto, std::uint64_t& AValor) {
    bool Ok = false;
    AValor = ATexto.toULongLong(&Ok);
    // The minus sign is looked for in the text itself, because the result is unsigned and cannot
    // show it. A number too large for 64 bits clears Ok and is refused too.
    return (Ok && !ATexto.startsWith('-')) ||
           Erro(QString("--%1 espera um número inteiro, não \"%2\"").arg(AOpcao, ATexto));
}

// The tuning options: a number in its range, or an error that names the range.
struct TOpcaoInteira {
    const char* Nome;
    int Minimo;
    int Maximo;
    // Points at the field of the request that receives the number, so one loop can fill them all.
    int* Saida;
};

bool LerEntre(const QString& AOpcao, const QString& ATexto, int AMinimo, int AMaximo, int& AValor) {
    std::uint64_t Valor = 0;
    if (!LerInteiro(AOpcao, ATexto, Valor))
        return false;
    // The comparison is made in 64 bits, before the narrowing to int: 4294967297 is refused here,
    // where a cast made first could have turned it into 1. The casts of the limits need both to be
    // zero or more. AValor keeps its old value when the number is refused.
    if (Valor < static_cast<std::uint64_t>(AMinimo) || Valor > static_cast<std::uint64_t>(AMaximo))
        return Erro(QString("--%1 espera de %2 a %3").arg(AOpcao).arg(AMinimo).arg(AMaximo));
    AValor = static_cast<int>(Valor);
    return true;
}

// Either case will do, since the game records the steps in its own. An empty text passes and means
// no opening. The letters accepted are all ASCII, so each step is one byte of the string.
bool LerLetras(const QString& ATexto, std::string& ALetras) {
    for (const QChar C : ATexto)
        if (!QStringLiteral("UDLRudlr").contains(C))
            return Erro(
                QString("--inicio só aceita as letras U, D, L e R, não \"%1\"").arg(ATexto));
    ALetras = ATexto.toStdString();
    return true;
}

// Every file is read and every range checked before the first level is solved.
bool LerFicheiros(const QStringList& ACaminhos, const TPedido& APedido,
                  std::vector<TFicheiro>& AFicheiros) {
    if (ACaminhos.isEmpty())
        return Erro("nenhum ficheiro de níveis");
    for (const QString& Caminho : ACaminhos) {
        // A new object for each file, so that no levels carry over from the file before.
        TFicheiro Ficheiro;
        Ficheiro.Nome = QFileInfo(Caminho).fileName().toStdString();
        if (!TLeitorColeccao::LerFicheiro(Caminho.toStdString(), Ficheiro.Niveis))
            return Erro(QString("não foi possível ler %1").arg(Caminho));
        const int Quantos = static_cast<int>(Ficheiro.Niveis.size());
        if (Quantos == 0)
            return Erro(QString("%1 não tem níveis").arg(Caminho));
        // Every file must reach the end of the range, not just one of them. This check is what
        // lets ResolverFicheiro index the levels without a test of its own; an end of 0 passes and
        // is replaced there by the file's size.
        if (APedido.Ultimo > Quantos)
            return Erro(QString("%1 só tem %2 %3")
                            .arg(Caminho)
                            .arg(Quantos)
                            .arg(Quantos == 1 ? "nível" : "níveis"));
        AFicheiros.push_back(std::move(Ficheiro));
    }
    return true;
}

// Turns the parsed options into a request. Whichever reader fails has already printed its message,
// so the caller only has to leave with its status.
bool LerPedido(const QCommandLineParser& AParser, TPedido& APedido) {
    // When several modes are given the first in this chain wins: --otimo with --reverso runs the
    // optimal mode. With none of them the quick mode is used.
    APedido.Opcoes.Modo = AParser.isSet("otimo")             ? TModoSolver::msOtimo
                          : AParser.isSet("caracteristicas") ? TModoSolver::msCaracteristicas
                          : AParser.isSet("melhor-primeiro") ? TModoSolver::msMelhorPrimeiro
                          : AParser.isSet("reverso")         ? TModoSolver::msReverso
                                                             : TModoSolver::msRapido;
    APedido.Opcoes.Reverso = AParser.isSet("encontro");
    APedido.Opcoes.CaixotesPresos = AParser.isSet("presos");
    APedido.Opcoes.PrioridadeApinhada = AParser.isSet("apinhados");
    APedido.Opcoes.ReversaApinhada = AParser.isSet("reverso-apinhado");
    // These options have no default text in the parser, so an absent one must be skipped: its
    // field then keeps the value TOpcoesSolver gave it. With limits 0 and 16, --peso-limite 16 is
    // stored and 17 ends the reading with an error.
    for (const auto& [Nome, Minimo, Maximo, Saida] :
         {TOpcaoInteira{"peso-limite", 0, 16, &APedido.Opcoes.PesoLimite},
          TOpcaoInteira{"peso-ordem", 0, 16, &APedido.Opcoes.PesoOrdem},
          TOpcaoInteira{"parte-reversa", 1, 64, &APedido.Opcoes.ParteReversa},
          TOpcaoInteira{"peso-reverso", 0, 16, &APedido.Opcoes.PesoLimiteReversa},
          TOpcaoInteira{"folga", 0, 64, &APedido.Opcoes.FolgaEnchimento},
          TOpcaoInteira{"folga-conselho", 0, 64, &APedido.Opcoes.FolgaConselho},
          TOpcaoInteira{"ordens", 1, 64, &APedido.Opcoes.OrdensEnchimento}})
        if (AParser.isSet(Nome) && !LerEntre(Nome, AParser.value(Nome), Minimo, Maximo, *Saida))
            return false;
    std::uint64_t MiB = 0;
    // Both options are declared with a default, so value() gives "60" or "0" when they are absent
    // and no isSet test is needed.
    if (!LerSegundos(AParser.value("tempo"), APedido.Opcoes.MaxSegundos) ||
        !LerInteiro("nos", AParser.value("nos"), APedido.Opcoes.MaxNos))
        return false;
    if (AParser.isSet("memoria")) {
        if (!LerInteiro("memoria", AParser.value("memoria"), MiB))
            return false;
        // The upper limit of 2^40 MiB is 2^60 bytes, so the shift by 20 below cannot overflow 64
        // bits. For example, 512 becomes 536870912 bytes. Without the option MaxBytes is left as
        // it was.
        if (MiB == 0 || MiB > (std::uint64_t{1} << 40))
            return Erro("--memoria espera MiB, de 1 em diante");
        APedido.Opcoes.MaxBytes = static_cast<std::size_t>(MiB) << 20;
    }
    if (AParser.isSet("niveis") &&
        !LerIntervalo(AParser.value("niveis"), APedido.Primeiro, APedido.Ultimo))
        return Erro(QString("intervalo de níveis inválido: \"%1\"").arg(AParser.value("niveis")));
    if (AParser.isSet("inicio") && !LerLetras(AParser.value("inicio"), APedido.Inicio))
        return false;
    // This switch and --sem-quentes are worded as negatives, so their fields are on unless the
    // option is given.
    APedido.Opcoes.ProvarMovimentos = !AParser.isSet("so-empurroes");
    if (AParser.isSet("meta") && !LerInteiro("meta", AParser.value("meta"), APedido.Opcoes.NosMeta))
        return false;
    APedido.Opcoes.ConselhoOrdens = AParser.isSet("conselho-ordens");
    APedido.Opcoes.CurralTardio = AParser.isSet("curral-tardio");
    APedido.Opcoes.CederMemoria = AParser.isSet("ceder-memoria");
    APedido.Opcoes.PontosQuentes = !AParser.isSet("sem-quentes");
    APedido.Opcoes.QuentesFinos = AParser.isSet("quentes-finos");
    // Shrinking works on learned patterns, so --encolher-padroes turns the learning on by itself.
    APedido.Opcoes.PadroesAprendidos =
        AParser.isSet("padroes") || AParser.isSet("encolher-padroes");
    APedido.Opcoes.EncolherPadroes = AParser.isSet("encolher-padroes");
    APedido.Saida = AParser.value("saida");
    APedido.Progresso = !AParser.isSet("sem-progresso");
    return true;
}

// The line starts with a carriage return and has no line feed, so each level overwrites the one
// before; the spaces at its end cover what a longer text left behind. It goes to stderr to keep
// the report on stdout free of it.
void MostrarProgresso(const TPedido& APedido, const std::string& ANome, int ANivel, int AUltimo) {
    if (APedido.Progresso)
        std::fprintf(stderr, "\r%s: a resolver o nível %d (até %d)...   ", ANome.c_str(), ANivel,
                     AUltimo);
}

void LimparProgresso(const TPedido& APedido) {
    // An empty string padded to 70 columns wipes the line, and the last carriage return puts the
    // cursor back at its start for the report.
    if (APedido.Progresso)
        std::fprintf(stderr, "\r%70s\r", "");
}

// What the optimal mode proved of a solution, for the end of its line.
const char* Provado(const TResultadoSolver& AResultado) {
    // The proof about moves is named only on top of the one about pushes: without the latter the
    // text is empty, whatever MovimentosOtimos says.
    if (AResultado.Estado != TEstadoSolver::esResolvido || !AResultado.EmpurroesOtimos)
        return "";
    return AResultado.MovimentosOtimos ? "  ótimo" : "  empurrões ótimos";
}

void ResolverFicheiro(const TFicheiro& AFicheiro, const TPedido& APedido, std::ofstream& ASaida,
                      TTotais& ATotais) {
    const int Ultimo =
        APedido.Ultimo > 0 ? APedido.Ultimo : static_cast<int>(AFicheiro.Niveis.size());
    // N counts from 1, as the user writes it, and the vector from 0, hence the N - 1 below.
    for (int N = APedido.Primeiro; N <= Ultimo; ++N) {
        MostrarProgresso(APedido, AFicheiro.Nome, N, Ultimo);
        const TRespostaNivel Resposta = TResolucaoNivel::Resolver(
            AFicheiro.Niveis[N - 1], APedido.Inicio, APedido.Opcoes, TSolver::Resolver);
        // The progress must be wiped before anything else is printed, or the report would be mixed
        // with it on a terminal.
        LimparProgresso(APedido);
        const TResultadoSolver& R = Resposta.Resultado;
        // A fault is explained on stderr with the level and the file, and the level still gets its
        // ordinary line in the report. A refused solution is printed whole, since it is not
        // written to the solutions file.
        if (Resposta.AberturaRecusada)
            std::fprintf(stderr, "erro: o jogo recusa a abertura no nível %d de %s\n", N,
                         AFicheiro.Nome.c_str());
        else if (R.Estado == TEstadoSolver::esSolucaoRecusada)
            std::fprintf(stderr,
                         "erro: o jogo recusa a solução encontrada para o nível %d de %s: %s\n", N,
                         AFicheiro.Nome.c_str(), R.Solucao.c_str());
        // Resolver changes the state of an answer the game refuses, so this is true only for
        // solutions that passed the replay.
        const bool Resolvido = R.Estado == TEstadoSolver::esResolvido;
        std::printf("%s %d: %-18s empurrões %5d  movimentos %6d  tempo %8.3f s  nós %10llu%s\n",
                    AFicheiro.Nome.c_str(), N, Resposta.Nome(), R.Empurroes, R.Movimentos,
                    R.Segundos, static_cast<unsigned long long>(R.Nos), Provado(R));
        // The second line appears only for a level that shared at least one pattern.
        if (R.PadroesPublicados > 0)
            std::printf("    padrões partilhados %llu; importados %llu %llu %llu, filhos podados "
                        "por eles %llu %llu %llu\n",
                        static_cast<unsigned long long>(R.PadroesPublicados),
                        static_cast<unsigned long long>(R.PadroesImportados[0]),
                        static_cast<unsigned long long>(R.PadroesImportados[1]),
                        static_cast<unsigned long long>(R.PadroesImportados[2]),
                        static_cast<unsigned long long>(R.PodadosImportados[0]),
                        static_cast<unsigned long long>(R.PodadosImportados[1]),
                        static_cast<unsigned long long>(R.PodadosImportados[2]));
        // Output to a pipe or a file is held in a buffer; flushing after each level shows its
        // result at once, however long the next one takes.
        std::fflush(stdout);
        if (Resolvido)
            ASaida << N << ':' << R.Solucao << '\n';
        ++ATotais.Niveis;
        ATotais.Resolvidos += Resolvido ? 1 : 0;
        // The proofs are counted only for solved levels, so neither total can exceed Resolvidos.
        ATotais.EmpurroesOtimos += Resolvido && R.EmpurroesOtimos ? 1 : 0;
        ATotais.MovimentosOtimos += Resolvido && R.MovimentosOtimos ? 1 : 0;
        // A level left unsolved is no failure; only a refused opening or solution counts here and
        // changes the exit status.
        ATotais.Falhas += Resposta.Falha() ? 1 : 0;
        ATotais.Segundos += R.Segundos;
        ATotais.Nos += R.Nos;
    }
}
} // namespace

int main(int argc, char* argv[]) {
    // Must exist before QCoreApplication::arguments() is called below.
    QCoreApplication Aplicacao(argc, argv);
    QCoreApplication::setApplicationName("kaxo-resolver");
    QCommandLineParser Parser;
    Parser.setApplicationDescription("Resolve os níveis de ficheiros de colecção do Kaxo.");
    // Kept because parse() does not act on the help option by itself; it is tested by hand further
    // down.
    const QCommandLineOption Ajuda = Parser.addHelpOption();
    Parser.addPositionalArgument("ficheiros", "Ficheiros de níveis.", "FICHEIRO...");
    // An entry with a third field takes a value, and a fourth field is the default for when it is
    // absent. The others are plain switches, read with isSet.
    Parser.addOptions({
        {"otimo", "Menos empurrões, e depois menos movimentos."},
        {"so-empurroes", "Com --otimo, prova só os empurrões; os movimentos não."},
        {"optimizar", "Encurta as soluções deste ficheiro (linhas N:LETRAS) em vez de resolver.",
         "solucoes"},
        {"caracteristicas", "Só a busca no espaço de características."},
        {"melhor-primeiro", "Só a busca do melhor primeiro, empurrão a empurrão."},
        {"reverso", "Só a busca para trás, puxão a puxão, da posição resolvida ao início."},
        {"encontro",
         "Com --melhor-primeiro, a busca para trás ao lado, até as duas se encontrarem."},
        {"presos", "Com --melhor-primeiro, os caixotes presos onde estão contam na prioridade."},
        {"apinhados", "Com --melhor-primeiro, nos níveis apinhados (limite inicial de até 3 "
                      "empurrões por caixote), --presos --peso-limite 1 --peso-ordem 0."},
        {"reverso-apinhado",
         "Com --reverso ou --encontro, nos níveis apinhados, os caixotes presos do lado "
         "dos puxões contam na prioridade da busca para trás."},
        {"peso-reverso", "Com --reverso-apinhado, o peso do limite (2).", "n"},
        {"parte-reversa",
         "Com --encontro, a busca para trás guarda até n vezes as posições da outra (1).", "n"},
        {"peso-limite", "Com --melhor-primeiro, o peso do limite na prioridade (2).", "n"},
        {"peso-ordem",
         "Com --melhor-primeiro, o peso dos destinos planeados por encher na prioridade (2).", "n"},
        {"folga",
         "Com --caracteristicas, destinos vazios que a contagem dos arrumados pela ordem "
         "planeada pode saltar.",
         "n"},
        {"folga-conselho", "O mesmo, só para o conselheiro.", "n"},
        {"curral-tardio",
         "Com --caracteristicas, os currais de cada posição vistos só quando é escolhida."},
        {"ceder-memoria",
         "Com --caracteristicas, sem memória, larga a base de dados do objectivo e a maior "
         "parte das macros guardadas antes de parar."},
        {"conselho-ordens",
         "Com --ordens, um conselheiro que enche mais destinos em qualquer ordem."},
        {"ordens", "Com --caracteristicas, ordens de enchimento da primeira característica.", "n"},
        {"sem-quentes", "Com --caracteristicas, sem a característica dos pontos quentes."},
        {"meta",
         "Com --caracteristicas, primeiro a busca pelo melhor com a dos puxões até n posições; "
         "a tabela dos puxões fica como base de dados do objectivo.",
         "n"},
        {"padroes", "Com --caracteristicas ou --melhor-primeiro, os impasses provados pelas "
                    "buscas pequenas aprendidos como padrões, que podam as posições que os têm."},
        {"encolher-padroes", "Como --padroes, com cada padrão primeiro reduzido aos caixotes "
                             "que a busca pequena ainda prova perdidos."},
        {"quentes-finos",
         "Com --caracteristicas, pontos quentes a caminho dos destinos vazios, contados "
         "0, 1, 2-3 ou 4+."},
        {"tempo", "Segundos por nível (0: sem limite).", "s", "60"},
        {"memoria", "MiB para as tabelas da busca (por omissão, um quarto da memória da máquina).",
         "MiB"},
        {"nos", "Nós por nível (0: sem limite).", "n", "0"},
        {"niveis", "Só estes níveis, por exemplo 3 ou 1-10.", "a-b"},
        {"inicio", "Passos feitos antes de resolver cada nível.", "letras"},
        {"saida", "Ficheiro das soluções.", "ficheiro", "solucoes.txt"},
        {"sem-progresso", "Não mostra o progresso."},
    });
    // parse() rather than process(), which would end the program by itself with status 1 on an
    // unknown option; that status is kept here for answers the game refuses.
    if (!Parser.parse(QCoreApplication::arguments())) {
        Erro(Parser.errorText());
        return SaidaErro;
    }
    if (Parser.isSet(Ajuda))
        Parser.showHelp(0);

    TPedido Pedido;
    if (!LerPedido(Parser, Pedido))
        return SaidaErro;
    // This branch leaves before any level file is read or the output is opened here, and its exit
    // status is passed on as it is. The opening is not part of what it receives.
    if (Parser.isSet("optimizar")) {
        TPedidoOtimizacao Otimizacao;
        Otimizacao.Opcoes = Pedido.Opcoes;
        Otimizacao.Solucoes = Parser.value("optimizar");
        Otimizacao.Ficheiros = Parser.positionalArguments();
        Otimizacao.Primeiro = Pedido.Primeiro;
        Otimizacao.Ultimo = Pedido.Ultimo;
        Otimizacao.Saida = Pedido.Saida;
        Otimizacao.Progresso = Pedido.Progresso;
        return TOtimizacaoSolucoes::Executar(Otimizacao);
    }
    std::vector<TFicheiro> Ficheiros;
    // Comes before the output is opened, because opening empties the file: a wrong path or range
    // leaves earlier solutions as they were.
    if (!LerFicheiros(Parser.positionalArguments(), Pedido, Ficheiros))
        return SaidaErro;
    // Binary mode keeps the line ends as a single line feed on every platform.
    std::ofstream Saida(Pedido.Saida.toStdString(), std::ios::binary);
    if (!Saida) {
        Erro(QString("não foi possível escrever %1").arg(Pedido.Saida));
        return SaidaErro;
    }
    TTotais Totais;
    for (const TFicheiro& Ficheiro : Ficheiros)
        ResolverFicheiro(Ficheiro, Pedido, Saida, Totais);
    // The cast matches %llu, since std::uint64_t is unsigned long on some platforms.
    std::printf("Resolvidos %d de %d em %.3f s; nós %llu.\n", Totais.Resolvidos, Totais.Niveis,
                Totais.Segundos, static_cast<unsigned long long>(Totais.Nos));
    if (Pedido.Opcoes.Modo == TModoSolver::msOtimo)
        std::printf("Provados os menos empurrões em %d, e os menos movimentos em %d.\n",
                    Totais.EmpurroesOtimos, Totais.MovimentosOtimos);
    // Reached after every file is done, so one refused answer changes the status but does not keep
    // the other solutions from being written.
    if (Totais.Falhas > 0) {
        std::fprintf(stderr, "erro: %d %s pelo jogo\n", Totais.Falhas,
                     Totais.Falhas == 1 ? "resposta recusada" : "respostas recusadas");
        return SaidaFalha;
    }
    return 0;
}
