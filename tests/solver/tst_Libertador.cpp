// The tables of a finished search are freed on a thread of their own, and until
// they are they count against the next bound: a growth that fits only once they
// are gone waits for them, and a search's share hands over exactly what it held.

#include "TLibertador.h"
#include "TOrcamentoMemoria.h"

#include <QTest>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {
// Its destructor waits for the gate to open, then says on which thread it ran.
struct TPortao {
    std::shared_future<void> Aberto;
    std::atomic<bool>* Destruido;
    std::thread::id* Fio;
    ~TPortao() {
        Aberto.wait();
        *Fio = std::this_thread::get_id();
        *Destruido = true;
    }
};
} // namespace

class TTesteLibertador : public QObject {
    Q_OBJECT

private slots:
    void LibertaNoutroFio();
    void LimiteEsperaPeloQueFalta();
    void SoltarPassaAoPendente();
};

void TTesteLibertador::LibertaNoutroFio() {
    std::promise<void> Abrir;
    std::atomic<bool> Destruido{false};
    std::thread::id Fio;
    TLibertador::Contar(600);
    TLibertador::Entregar(std::make_unique<TPortao>(Abrir.get_future().share(), &Destruido, &Fio),
                          600);
    // Handed over, not yet freed: still counted.
    QCOMPARE(TLibertador::Pendentes(), std::size_t{600});
    QVERIFY(!Destruido);
    Abrir.set_value();
    TLibertador::Esperar();
    QVERIFY(Destruido);
    QCOMPARE(TLibertador::Pendentes(), std::size_t{0});
    QVERIFY(Fio != std::this_thread::get_id());
}

void TTesteLibertador::LimiteEsperaPeloQueFalta() {
    std::promise<void> Abrir;
    std::atomic<bool> Destruido{false};
    std::thread::id Fio;
    TLibertador::Contar(600);
    TLibertador::Entregar(std::make_unique<TPortao>(Abrir.get_future().share(), &Destruido, &Fio),
                          600);
    TOrcamentoMemoria Orcamento(1000);
    // Fits beside what is still being freed: no wait.
    QVERIFY(Orcamento.Reservar(300));
    QVERIFY(!Destruido);
    // Fits only once it is freed: granted, but never before.
    bool Concedido = false;
    bool JaLibertado = false;
    std::thread Pedido([&] {
        Concedido = Orcamento.Reservar(300);
        JaLibertado = Destruido;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Abrir.set_value();
    Pedido.join();
    QVERIFY(Concedido);
    QVERIFY(JaLibertado);
    QCOMPARE(Orcamento.Usados(), std::size_t{600});
    // Past the bound even with nothing pending: refused, as ever.
    QVERIFY(!Orcamento.Reservar(500));
}

void TTesteLibertador::SoltarPassaAoPendente() {
    TOrcamentoMemoria Partilhado(1000);
    QVERIFY(Partilhado.Reservar(200)); // held by another search
    {
        TOrcamentoMemoria Busca(1000, &Partilhado);
        QVERIFY(Busca.Reservar(700));
        QCOMPARE(Busca.Soltar(), std::size_t{700});
        // Counted as pending now, no longer by the shared bound.
        QCOMPARE(Partilhado.Usados(), std::size_t{200});
        QCOMPARE(TLibertador::Pendentes(), std::size_t{700});
        TLibertador::Entregar(std::make_unique<int>(7), 700);
        // Let go, it no longer reports to the shared bound, now or when it ends.
        Busca.Libertar(700);
    }
    QCOMPARE(Partilhado.Usados(), std::size_t{200});
    TLibertador::Esperar();
    QCOMPARE(TLibertador::Pendentes(), std::size_t{0});
    QVERIFY(Partilhado.Reservar(800));
}

QTEST_GUILESS_MAIN(TTesteLibertador)
#include "tst_Libertador.moc"
