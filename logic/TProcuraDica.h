#pragma once

// The hint: the solver looks for a solution from the position in play on a thread of its
// own, and the answer comes back to this object's thread by a queued signal, so the window
// never waits for it. A search that is cancelled, or replaced by a new one, is told to stop
// (it does within 100 ms) and its answer is dropped.

#include <QObject>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class QThread;
class TNivelJogo;

class TProcuraDica : public QObject {
    Q_OBJECT

public:
    enum TResposta : std::uint8_t {
        rdEmpurrao, // the letters walk to the next push of a solution and make it
        rdPerdida,  // the whole space was searched: the position has no solution
        rdLimite,   // the time or the memory ran out first
    };
    Q_ENUM(TResposta)

    static constexpr double MaxSegundos = 10.0;

    explicit TProcuraDica(QObject* ADono = nullptr);
    // Stops every search still running and waits for them, which takes at most 100 ms.
    ~TProcuraDica() override;

    // Starts a search from the level's position as it stands; one under way is cancelled.
    void Procurar(const TNivelJogo& ANivel);
    void Cancelar();
    bool Procurando() const { return FActual != nullptr; }

    // The memory bound of a search: 1 GiB, or a quarter of the machine's memory when that is
    // less, so that a hint never crowds out the rest of the machine.
    static std::size_t MaxBytes();

signals:
    void Respondida(TProcuraDica::TResposta AResposta, const QString& ALetras);

private:
    struct TPedido;
    struct TFio {
        QThread* Fio;
        std::shared_ptr<TPedido> Pedido;
    };

    void Terminado(QThread* AFio);

    std::vector<TFio> FFios;
    std::shared_ptr<TPedido> FActual;
};
