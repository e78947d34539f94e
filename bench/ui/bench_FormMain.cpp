// The cost of one accepted step in the main window: the key through the window's filter, the
// step, and the full refresh of ActualizarEstado with its immediate repaint of the board
// (928 x 647 logical pixels). Also one item of the level list as its drop-down draws it.
// Runs on the offscreen platform with settings and records in a temporary folder.

#include "TApresentadorMensagens.h"
#include "TFormMain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Nothing here should ever ask the player anything; a box would stop the measurement.
class TSemMensagens : public TApresentadorMensagens {
public:
    QMessageBox::StandardButton Mostrar(const QString&, const QString&, QMessageBox::Icon,
                                        QMessageBox::StandardButtons) override {
        return QMessageBox::Ok;
    }
};

TFormMain* Janela = nullptr;

void BM_PassoComActualizarEstado(benchmark::State& AEstado) {
    // Level 1's keeper starts below a free square: up and down again, forever, never solving.
    QKeyEvent Cima(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QKeyEvent Baixo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    bool Subir = true;
    for (auto _ : AEstado) {
        QApplication::sendEvent(Janela, Subir ? &Cima : &Baixo);
        Subir = !Subir;
    }
    AEstado.SetItemsProcessed(AEstado.iterations());
}
BENCHMARK(BM_PassoComActualizarEstado)->Unit(benchmark::kMicrosecond);

void BM_ItemDaListaDeNiveis(benchmark::State& AEstado) {
    auto* Lista = Janela->findChild<QComboBox*>(QStringLiteral("ComboBoxNivel"));
    QStyleOptionViewItem Opcao;
    Opcao.initFrom(Lista->view());
    Opcao.font = Lista->font();
    Opcao.rect = QRect(0, 0, 90, 16);
    QImage Imagem(Opcao.rect.size(), QImage::Format_RGB32);
    QPainter Pintor(&Imagem);
    const QModelIndex Indice = Lista->model()->index(0, 0);
    for (auto _ : AEstado) {
        Lista->itemDelegate()->paint(&Pintor, Opcao, Indice);
    }
    AEstado.SetItemsProcessed(AEstado.iterations());
}
BENCHMARK(BM_ItemDaListaDeNiveis)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir Pasta;
    if (!Pasta.isValid()) {
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Pasta.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(Pasta.path() + QStringLiteral("/dados")));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int ArgcQt = 1;
    QApplication App(ArgcQt, argv);
    TFormMain Form(nullptr, std::make_unique<TSemMensagens>());
    if (!Form.Pronto()) {
        return 1;
    }
    Form.show();
    QApplication::processEvents();
    Janela = &Form;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
