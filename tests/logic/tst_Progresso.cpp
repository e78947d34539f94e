// The progress store: solved levels and the replay delay, read from and written to the
// per-user settings (isolated here in a temporary folder).

#include "PastasIsoladas.h"
#include "TPreferencias.h"
#include "TProgresso.h"

#include <QFile>
#include <QSettings>
#include <QTest>
#include <limits>

namespace {

constexpr std::int32_t Quantidade = 5;

// The settings exactly as the store keeps them, for planting values and reading them back.
struct TGrupo {
    QSettings Definicoes{QSettings::NativeFormat, QSettings::UserScope, "Quelvarino", "Kaxo"};
    TGrupo() { Definicoes.beginGroup("1.0"); }
};

// One character per level, "1" solved and "0" not, as the store answers it.
QString Estados(const TProgresso& AProgresso, std::int32_t AQuantidade = Quantidade) {
    QString Texto;
    for (std::int32_t I = 1; I <= AQuantidade; ++I)
        Texto += AProgresso.Resolvido(I) ? u'1' : u'0';
    return Texto;
}

void MarcarEstados(TProgresso& AProgresso, const QString& AEstados) {
    for (qsizetype I = 0; I < AEstados.size(); ++I)
        if (AEstados[I] == u'1')
            AProgresso.Marcar(std::int32_t(I + 1));
}

// Runs what two copies of the game do, each step followed by its save as the window does:
// "A+3" copy A solves level 3, "An" A starts over with "Novo", "Ad70" A chooses the delay
// 70, "Ag" A saves with nothing changed, "Ap0" A turns the lost-position warning off (a
// save of its own). Both copies load first, as at start-up.
void JogarCopias(TProgresso& AA, TProgresso& AB, const QString& APassos) {
    AA.Carregar();
    AB.Carregar();
    for (const QString& Passo : APassos.split(u' ', Qt::SkipEmptyParts)) {
        TProgresso& Copia = Passo[0] == u'A' ? AA : AB;
        const QChar Accao = Passo[1];
        const int Numero = Passo.mid(2).toInt();
        if (Accao == u'p') {
            TPreferencias::DefinirAvisarPerdidas(Numero != 0);
            continue;
        }
        if (Accao == u'+')
            Copia.Marcar(Numero);
        else if (Accao == u'n')
            Copia.Limpar();
        else if (Accao == u'd')
            Copia.DefinirDemora(Numero);
        else
            QCOMPARE(Accao, u'g');
        Copia.Gravar();
    }
}

} // namespace

class TstProgresso : public QObject {
    Q_OBJECT

private slots:
    void init();
    void SemDados();
    void Carregar_data();
    void Carregar();
    void SoOsValoresDoProprioJogo();
    void Gravar();
    void LimparMantemADemora();
    void DuasCopias_data();
    void DuasCopias();
    void OutrosValoresDoGrupoFicam();
    void ForaDoIntervalo_data();
    void ForaDoIntervalo();
    void NaoResolvidos_data();
    void NaoResolvidos();
};

void TstProgresso::init() {
    TGrupo Grupo;
    Grupo.Definicoes.endGroup();
    Grupo.Definicoes.clear();
    Grupo.Definicoes.sync();
    QSettings Organizacao(QSettings::NativeFormat, QSettings::UserScope, "Quelvarino");
    Organizacao.clear();
    Organizacao.sync();
}

void TstProgresso::SemDados() {
    TProgresso Progresso(Quantidade);
    Progresso.DefinirDemora(120);
    Progresso.Marcar(2);
    Progresso.Carregar();
    QCOMPARE(Estados(Progresso), "00000");
    QCOMPARE(Progresso.Demora(), 50);
    QCOMPARE(Progresso.PrimeiroNaoResolvido(), 1);
}

void TstProgresso::Carregar_data() {
    QTest::addColumn<QVariant>("Niveis"); // an invalid QVariant: the value is absent
    QTest::addColumn<QVariant>("Demora");
    QTest::addColumn<QString>("Estados");
    QTest::addColumn<int>("DemoraLida");

    const QVariant Nada;
    QTest::newRow("niveis 1 e 3") << QVariant("101") << Nada << "10100" << 50;
    QTest::newRow("outros caracteres contam como nao resolvidos")
        << QVariant("1x1 91") << QVariant(70) << "10100" << 70;
    QTest::newRow("mais longo que a coleccao") << QVariant("11111111") << Nada << "11111" << 50;
    QTest::newRow("vazio") << QVariant("") << QVariant(90) << "00000" << 90;
    QTest::newRow("so demora") << Nada << QVariant(20) << "00000" << 20;
    QTest::newRow("demora zero") << QVariant("1") << QVariant(0) << "10000" << 0;
    QTest::newRow("demora negativa") << QVariant("1") << QVariant(-40) << "10000" << -40;
    QTest::newRow("demora enorme") << QVariant("1") << QVariant(std::numeric_limits<int>::max())
                                   << "10000" << std::numeric_limits<int>::max();
    QTest::newRow("demora alem de 32 bits")
        << QVariant("01") << QVariant(qint64(1) << 32) << "01000" << 50;
    QTest::newRow("demora em texto") << QVariant("01") << QVariant("depressa") << "01000" << 50;
    // In the registry a text of digits is a value of another type than a REG_DWORD; a
    // settings file holds every number as such a text.
#ifdef Q_OS_WIN
    QTest::newRow("demora em texto de algarismos")
        << QVariant("01") << QVariant("70") << "01000" << 50;
#else
    QTest::newRow("demora em texto de algarismos")
        << QVariant("01") << QVariant("70") << "01000" << 70;
#endif
    QTest::newRow("demora com casas decimais") << QVariant("01") << QVariant(1.5) << "01000" << 50;
    QTest::newRow("demora em lista")
        << QVariant("01") << QVariant(QStringList{"1", "2"}) << "01000" << 50;
    QTest::newRow("niveis em lista nao deixa ler a demora")
        << QVariant(QStringList{"11111", "1"}) << QVariant(70) << "00000" << 50;
    QTest::newRow("niveis em bytes nao deixa ler a demora")
        << QVariant(QByteArray("11111")) << QVariant(70) << "00000" << 50;
}

void TstProgresso::Carregar() {
    QFETCH(QVariant, Niveis);
    QFETCH(QVariant, Demora);
    {
        TGrupo Grupo;
        if (Niveis.isValid())
            Grupo.Definicoes.setValue("Niveis", Niveis);
        if (Demora.isValid())
            Grupo.Definicoes.setValue("Demora", Demora);
    }
    TProgresso Progresso(Quantidade);
    Progresso.Carregar();
    QTEST(Estados(Progresso), "Estados");
    QTEST(Progresso.Demora(), "DemoraLida");
}

// Only the game's own values count: the settings that the store would otherwise fall back
// on (those of the whole organisation, or of the whole machine) are no progress of this
// player in this game.
void TstProgresso::SoOsValoresDoProprioJogo() {
    QSettings Organizacao(QSettings::NativeFormat, QSettings::UserScope, "Quelvarino");
    Organizacao.beginGroup("1.0");
    Organizacao.setValue("Niveis", "11111");
    Organizacao.setValue("Demora", 70);
    Organizacao.endGroup();
    Organizacao.sync();
    QCOMPARE(Organizacao.status(), QSettings::NoError);

    TProgresso Progresso(Quantidade);
    Progresso.Carregar();
    QCOMPARE(Estados(Progresso), "00000");
    QCOMPARE(Progresso.Demora(), 50);
}

// What is written is the cleaned text of exactly one character per level, and the delay
// as a number, under the group "1.0" of the per-user settings of Quelvarino's Kaxo.
void TstProgresso::Gravar() {
    {
        TGrupo Grupo;
        Grupo.Definicoes.setValue("Niveis", "1x1 91111");
    }
    TProgresso Progresso(Quantidade);
    Progresso.Carregar();
    Progresso.Marcar(5);
    Progresso.DefinirDemora(-7);
    Progresso.Gravar();

    TGrupo Grupo;
    QCOMPARE(Grupo.Definicoes.status(), QSettings::NoError);
    QCOMPARE(Grupo.Definicoes.value("Niveis"), QVariant("10101"));
    QCOMPARE(Grupo.Definicoes.value("Demora").toInt(), -7);
    QCOMPARE(Grupo.Definicoes.fileName(), PastasIsoladas::Configuracao() + "/Quelvarino/Kaxo.conf");

    TProgresso Relido(Quantidade);
    Relido.Carregar();
    QCOMPARE(Estados(Relido), "10101");
    QCOMPARE(Relido.Demora(), -7);
}

void TstProgresso::LimparMantemADemora() {
    TProgresso Progresso(Quantidade);
    MarcarEstados(Progresso, "11000");
    Progresso.DefinirDemora(150);
    Progresso.Gravar();
    Progresso.Limpar();
    QCOMPARE(Estados(Progresso), "00000");
    QCOMPARE(Progresso.Demora(), 150);

    TProgresso Seguinte(Quantidade);
    Seguinte.Carregar();
    QCOMPARE(Estados(Seguinte), "11000");
}

// Two copies of the game saving in turn: each save adds this copy's own changes to what
// is stored, so neither loses what the other saved, and a copy that loaded before a
// "Novo" never writes back what it cleared. Each copy keeps showing its own view.
void TstProgresso::DuasCopias_data() {
    QTest::addColumn<QVariant>("Antes"); // an invalid QVariant: nothing stored
    QTest::addColumn<QString>("Passos");
    QTest::addColumn<QString>("Depois");
    QTest::addColumn<int>("DemoraDepois");
    QTest::addColumn<QString>("VistoPorB");
    QTest::addColumn<bool>("Avisar"); // the lost-position warning, saved beside

    const QVariant Nada;
    QTest::newRow("cada copia guarda o seu nivel") << Nada << "A+1 B+2"
                                                   << "11000" << 50 << "01000" << true;
    QTest::newRow("o mesmo nivel pelas duas") << Nada << "A+4 B+4"
                                              << "00010" << 50 << "00010" << true;
    QTest::newRow("gravar sem alteracoes nao apaga o da outra") << Nada << "A+3 Bg"
                                                                << "00100" << 50 << "00000" << true;
    QTest::newRow("Novo apaga o que a outra guardou antes") << QVariant("10000") << "B+2 An"
                                                            << "00000" << 50 << "11000" << true;
    QTest::newRow("quem carregou antes do Novo nao traz de volta")
        << QVariant("11000") << "An B+3"
        << "00100" << 50 << "11100" << true;
    QTest::newRow("o que se resolve depois do Novo fica") << QVariant("11000") << "An B+2 A+4"
                                                          << "01010" << 50 << "11000" << true;
    QTest::newRow("Novo e depois a mesma copia") << QVariant("11000") << "An A+5"
                                                 << "00001" << 50 << "11000" << true;
    QTest::newRow("a demora escolhida fica") << Nada << "Ad90 B+1"
                                             << "10000" << 90 << "10000" << true;
    QTest::newRow("a ultima demora escolhida vale") << Nada << "Ad90 Bd30"
                                                    << "00000" << 30 << "00000" << true;
    QTest::newRow("Novo nao muda a demora") << Nada << "Ad90 Bn"
                                            << "00000" << 90 << "00000" << true;
    QTest::newRow("o aviso desligado fica") << Nada << "Ap0 B+1"
                                            << "10000" << 50 << "10000" << false;
    QTest::newRow("aviso e demora das duas") << Nada << "Ad90 Bp0 A+2"
                                             << "01000" << 90 << "00000" << false;
    QTest::newRow("o ultimo aviso escolhido vale") << Nada << "Ap0 B+3 Bp1 A+4"
                                                   << "00110" << 50 << "00100" << true;
    QTest::newRow("Novo nao muda o aviso") << Nada << "Bp0 An"
                                           << "00000" << 50 << "00000" << false;
}

void TstProgresso::DuasCopias() {
    QFETCH(QVariant, Antes);
    QFETCH(QString, Passos);
    if (Antes.isValid()) {
        TGrupo Grupo;
        Grupo.Definicoes.setValue("Niveis", Antes);
    }
    TProgresso A(Quantidade), B(Quantidade);
    JogarCopias(A, B, Passos);
    QTEST(Estados(B), "VistoPorB");

    TProgresso Seguinte(Quantidade);
    Seguinte.Carregar();
    QTEST(Estados(Seguinte), "Depois");
    QTEST(Seguinte.Demora(), "DemoraDepois");
    QTEST(TPreferencias::AvisarPerdidas(), "Avisar");
}

// The group holds values that other parts of the game write; a save of the progress
// leaves them as they are, whoever wrote them and when.
void TstProgresso::OutrosValoresDoGrupoFicam() {
    TProgresso A(Quantidade);
    A.Carregar();
    {
        TGrupo Grupo;
        Grupo.Definicoes.setValue("OutroValor", true);
    }
    A.Marcar(2);
    A.Gravar();
    A.Limpar();
    A.Gravar();

    TGrupo Grupo;
    QCOMPARE(Grupo.Definicoes.value("OutroValor"), QVariant(true));
    QCOMPARE(Grupo.Definicoes.value("Niveis"), QVariant("00000"));
}

void TstProgresso::ForaDoIntervalo_data() {
    QTest::addColumn<int>("Numero");
    QTest::newRow("zero") << 0;
    QTest::newRow("depois do ultimo") << Quantidade + 1;
    QTest::newRow("negativo") << -1;
    QTest::newRow("minimo") << std::numeric_limits<int>::min();
    QTest::newRow("maximo") << std::numeric_limits<int>::max();
}

void TstProgresso::ForaDoIntervalo() {
    QFETCH(int, Numero);
    TProgresso Progresso(Quantidade);
    MarcarEstados(Progresso, "01010");
    Progresso.Marcar(Numero);
    QVERIFY(!Progresso.Resolvido(Numero));
    QCOMPARE(Estados(Progresso), "01010");
}

void TstProgresso::NaoResolvidos_data() {
    QTest::addColumn<int>("Niveis");
    QTest::addColumn<QString>("Estados");
    QTest::addColumn<int>("DepoisDe");
    QTest::addColumn<int>("Primeiro");
    QTest::addColumn<int>("Proximo");

    QTest::newRow("nenhum resolvido") << 5 << "00000" << 2 << 1 << 3;
    QTest::newRow("salta os resolvidos") << 5 << "01101" << 1 << 1 << 4;
    QTest::newRow("do ultimo volta ao primeiro") << 5 << "00000" << 5 << 1 << 1;
    QTest::newRow("da a volta") << 5 << "01110" << 4 << 1 << 5;
    QTest::newRow("da a volta ate ao primeiro") << 5 << "01111" << 3 << 1 << 1;
    QTest::newRow("so falta o proprio") << 5 << "11011" << 3 << 3 << 0;
    QTest::newRow("so falta outro") << 5 << "11011" << 1 << 3 << 3;
    QTest::newRow("todos resolvidos") << 5 << "11111" << 2 << 0 << 0;
    QTest::newRow("um so nivel") << 1 << "0" << 1 << 1 << 0;
    QTest::newRow("nenhum nivel") << 0 << "" << 1 << 0 << 0;
    QTest::newRow("quantidade negativa") << -3 << "" << 1 << 0 << 0;
    // Numbers outside the collection are never asked for, but still land on a level.
    QTest::newRow("depois de zero") << 5 << "00000" << 0 << 1 << 1;
    QTest::newRow("depois de um negativo") << 5 << "00000" << -7 << 1 << 4;
    QTest::newRow("depois do minimo") << 5 << "00000" << std::numeric_limits<int>::min() << 1 << 3;
    QTest::newRow("depois do maximo") << 5 << "00000" << std::numeric_limits<int>::max() << 1 << 3;
}

void TstProgresso::NaoResolvidos() {
    QFETCH(int, Niveis);
    QFETCH(QString, Estados);
    QFETCH(int, DepoisDe);
    TProgresso Progresso(Niveis);
    MarcarEstados(Progresso, Estados);
    QCOMPARE(::Estados(Progresso, Niveis), Estados);
    QTEST(Progresso.PrimeiroNaoResolvido(), "Primeiro");
    QTEST(Progresso.ProximoNaoResolvido(DepoisDe), "Proximo");
}

KAXO_MAIN_ISOLADO(TstProgresso)
#include "tst_Progresso.moc"
