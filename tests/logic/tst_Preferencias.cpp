// The switch of the lost-position warning, kept in the game's settings group beside the
// progress (isolated here in a temporary folder): its default, its changes, and its
// neighbours in the group, which neither side may lose.

#include "PastasIsoladas.h"
#include "TPreferencias.h"
#include "TProgresso.h"

#include <QSettings>
#include <QTest>

namespace {

struct TGrupo {
    QSettings Definicoes{QSettings::NativeFormat, QSettings::UserScope, "Quelvarino", "Kaxo"};
    TGrupo() { Definicoes.beginGroup("1.0"); }
};

} // namespace

class TTestePreferencias : public QObject {
    Q_OBJECT

private slots:
    void init() {
        TGrupo Grupo;
        Grupo.Definicoes.endGroup();
        Grupo.Definicoes.clear();
        Grupo.Definicoes.sync();
    }

    void LigadoSemNadaGuardado() { QVERIFY(TPreferencias::AvisarPerdidas()); }

    void Guardado_data() {
        QTest::addColumn<QVariant>("Valor");
        QTest::addColumn<bool>("Avisar");
        QTest::newRow("0") << QVariant(0) << false;
        QTest::newRow("1") << QVariant(1) << true;
        QTest::newRow("texto 0") << QVariant("0") << false;
        QTest::newRow("texto que nao e numero") << QVariant("talvez") << true;
    }

    void Guardado() {
        QFETCH(QVariant, Valor);
        QFETCH(bool, Avisar);
        {
            TGrupo Grupo;
            Grupo.Definicoes.setValue("AvisarPerdidas", Valor);
        }
        QCOMPARE(TPreferencias::AvisarPerdidas(), Avisar);
    }

    void DesligarELigar() {
        TPreferencias::DefinirAvisarPerdidas(false);
        QVERIFY(!TPreferencias::AvisarPerdidas());
        QCOMPARE(TGrupo().Definicoes.value("AvisarPerdidas").toInt(), 0);
        TPreferencias::DefinirAvisarPerdidas(true);
        QVERIFY(TPreferencias::AvisarPerdidas());
    }

    // The switch and the progress are written by their own stores, each leaving the other's
    // values as they were.
    void ConviveComOProgresso() {
        TProgresso Progresso(5);
        Progresso.Marcar(2);
        Progresso.DefinirDemora(150);
        Progresso.Gravar();
        TPreferencias::DefinirAvisarPerdidas(false);

        TProgresso Lido(5);
        Lido.Carregar();
        QVERIFY(Lido.Resolvido(2));
        QCOMPARE(Lido.Demora(), 150);

        Lido.Marcar(4);
        Lido.Gravar();
        QVERIFY(!TPreferencias::AvisarPerdidas());
    }
};

KAXO_MAIN_ISOLADO(TTestePreferencias)
#include "tst_Preferencias.moc"
