/*
 * Runs each solver search on a QThread and turns its outcome into at most one Respondida signal.
 * Procurar cancels the current request, turns the level into lines and starts the thread;
 * Terminado collects it once finished. FFios holds the threads not yet collected, cancelled ones
 * included, while FActual marks the one request whose answer still counts.
 */
#include "TProcuraDica.h"

#include "TSolver.h"
#include "TextoPosicao.h"

#include <QThread>
#include <algorithm>
#include <atomic>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

struct TProcuraDica::TPedido {
    std::atomic<bool> Cancelar{false};
    // Written by the search's thread before it ends, read here only after it has.
    TResultadoSolver Resultado;
};

namespace {

constexpr std::size_t UmGiB = std::size_t{1} << 30;

// The walk to the first push and the push: everything up to the first upper-case letter.
QString AtePrimeiroEmpurrao(const std::string& ASolucao) {
    const auto Empurrao =
        std::find_if(ASolucao.begin(), ASolucao.end(), [](char C) { return C >= 'A' && C <= 'Z'; });
    if (Empurrao == ASolucao.end())
        return QString();
    // The + 1 keeps the push letter itself: "rrUlD" gives "rrU".
    return QString::fromLatin1(ASolucao.data(), Empurrao - ASolucao.begin() + 1);
}

} // namespace

TProcuraDica::TProcuraDica(QObject* ADono) : QObject(ADono) {}

TProcuraDica::~TProcuraDica() {
    // Every flag is raised before the first wait, so the searches wind down together, not one
    // after another.
    for (const TFio& Fio : FFios)
        Fio.Pedido->Cancelar = true;
    for (const TFio& Fio : FFios) {
        Fio.Fio->wait();
        delete Fio.Fio;
    }
}

std::size_t TProcuraDica::MaxBytes() {
    std::size_t Limite = UmGiB;
#ifdef Q_OS_UNIX
    const long Paginas = sysconf(_SC_PHYS_PAGES);
    const long Tamanho = sysconf(_SC_PAGE_SIZE);
    // With 2 GiB of memory the limit is 512 MiB; with 8 GiB it stays at 1 GiB, as it does when
    // sysconf fails with -1.
    if (Paginas > 0 && Tamanho > 0)
        Limite = std::min(Limite, static_cast<std::size_t>(Paginas) *
                                      static_cast<std::size_t>(Tamanho) / 4);
#endif
    return Limite;
}

void TProcuraDica::Procurar(const TNivelJogo& ANivel) {
    Cancelar();
    auto Pedido = std::make_shared<TPedido>();
    QThread* Fio = QThread::create([Pedido, Linhas = LinhasParaSolver(ANivel)] {
        TOpcoesSolver Opcoes;
        Opcoes.Modo = TModoSolver::msRapido;
        Opcoes.MaxSegundos = MaxSegundos;
        Opcoes.MaxBytes = MaxBytes();
        Opcoes.Cancelar = &Pedido->Cancelar;
        Pedido->Resultado = TSolver::Resolver(Linhas, Opcoes);
    });
    FFios.push_back({Fio, Pedido});
    FActual = Pedido;
    // Emitted on the search's thread; the context object makes the call queued to ours.
    connect(Fio, &QThread::finished, this, [this, Fio] { Terminado(Fio); });
    Fio->start();
}

void TProcuraDica::Cancelar() {
    if (FActual) {
        FActual->Cancelar = true;
        FActual.reset();
    }
}

void TProcuraDica::Terminado(QThread* AFio) {
    const auto Fio = std::find_if(FFios.begin(), FFios.end(),
                                  [AFio](const TFio& AOutro) { return AOutro.Fio == AFio; });
    if (Fio == FFios.end())
        return;
    const std::shared_ptr<TPedido> Pedido = Fio->Pedido;
    FFios.erase(Fio);
    // The finished signal comes just before the thread really ends, and a QThread must not be
    // deleted while running.
    AFio->wait();
    delete AFio;
    if (Pedido != FActual)
        return;
    // Reset before emitting, so that a slot sees Procurando() false and can start a new search.
    FActual.reset();

    switch (Pedido->Resultado.Estado) {
    case TEstadoSolver::esResolvido:
        emit Respondida(rdEmpurrao, AtePrimeiroEmpurrao(Pedido->Resultado.Solucao));
        break;
    case TEstadoSolver::esSemSolucao:
        emit Respondida(rdPerdida, QString());
        break;
    case TEstadoSolver::esCancelado:
        break;
    default:
        emit Respondida(rdLimite, QString());
        break;
    }
}
