// The window's timers: switching a running timer on again keeps the period under way, while a
// new interval begins a new period at once.

#include "TTemporizador.h"

#include <QTest>

namespace {

// Precise, so that the remaining time is not blurred by the 5 % slack of a coarse timer.
void Preciso(TTemporizador& ATimer) {
    ATimer.setTimerType(Qt::PreciseTimer);
}

} // namespace

class TTesteTemporizador : public QObject {
    Q_OBJECT

private slots:
    void LigarDeNovoNaoRecomeca() {
        TTemporizador Timer(nullptr, QStringLiteral("Teste"), 10000);
        Preciso(Timer);
        Timer.DefinirLigado(true);
        QVERIFY(Timer.isActive());
        QTest::qWait(300);
        Timer.DefinirLigado(true);
        QVERIFY(Timer.isActive());
        // A restart would have put the full 10 s back.
        QVERIFY2(Timer.remainingTime() <= 9800, qPrintable(QString::number(Timer.remainingTime())));
    }

    void NovoIntervaloRecomeca() {
        TTemporizador Timer(nullptr, QStringLiteral("Teste"), 10000);
        Preciso(Timer);
        Timer.DefinirLigado(true);
        QTest::qWait(300);
        Timer.DefinirIntervalo(20000);
        QVERIFY(Timer.isActive());
        QVERIFY2(Timer.remainingTime() > 19000, qPrintable(QString::number(Timer.remainingTime())));
    }

    void MesmoIntervaloNaoRecomeca() {
        TTemporizador Timer(nullptr, QStringLiteral("Teste"), 10000);
        Preciso(Timer);
        Timer.DefinirLigado(true);
        QTest::qWait(300);
        Timer.DefinirIntervalo(10000);
        QVERIFY2(Timer.remainingTime() <= 9800, qPrintable(QString::number(Timer.remainingTime())));
    }

    void DesligarParaEIntervaloFica() {
        TTemporizador Timer(nullptr, QStringLiteral("Teste"), 50);
        Timer.DefinirLigado(true);
        Timer.DefinirLigado(false);
        QVERIFY(!Timer.isActive());
        Timer.DefinirIntervalo(150);
        QVERIFY(!Timer.isActive());
        QCOMPARE(Timer.interval(), 150);
    }
};

QTEST_GUILESS_MAIN(TTesteTemporizador)

#include "tst_Temporizador.moc"
