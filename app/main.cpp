// The program entry: the sky look, the main window and a help window that stays hidden, then the
// message loop until the main window is closed.

#include "AvisoPrimeiraImagem.h"
#include "DepoisDaPrimeiraImagem.h"
#include "EstiloCeu.h"
#include "IconeKaxo.h"
#include "LeituraFontes.h"
#include "TColeccaoNiveis.h"
#include "TFormAjuda.h"
#include "TFormMain.h"

#include <QAccessible>
#include <QApplication>
#include <future>
#include <memory>

int main(int argc, char* argv[]) {
    TLeituraFontes Fontes;
    // The window's icon, drawn while the application starts; the window only takes it.
    AnteciparIconeKaxo();
    // The collection is read on a thread of its own while the application connects to the
    // display and the window's thread waits for the fonts: the window only takes it.
    std::future<std::unique_ptr<TColeccaoNiveis>> Coleccao =
        std::async(std::launch::async, &TFormMain::CarregarColeccao);
    QApplication App(argc, argv);
    MarcarFaseArranque("aplicacao");
    Fontes.AplicacaoCriada();
    // Only the name: a display name would be appended to every window title on Linux, and the
    // window's title is "KAXO" alone.
    QApplication::setApplicationName(QStringLiteral("Kaxo"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));

    // The window is made on the display while the fonts thread lists the fonts; its controls
    // need the fonts, and the look is made ready before them.
    TFormMain FormMain(nullptr, nullptr, std::move(Coleccao), [&App, &Fontes] {
        // Qt's screen-reader bridge connects to the desktop's session bus when it is first
        // asked for, which the window's first caption does, and the window's thread waits for
        // the bus there (where none runs, the bus library forks to look for one). Asked for
        // here, that wait comes while the fonts are still being listed, not after them.
        MarcarFaseArranque("janela-no-ecra");
        QAccessible::isActive();
        MarcarFaseArranque("barramento");
        // The look needs the fonts: from here on the window's thread waits for them.
        AplicarEstiloCeu(App, Fontes.SubstitutoSegoeUi());
        MarcarFaseArranque("letras-e-aspecto");
    });
    MarcarFaseArranque("controlos");
    if (!FormMain.Pronto()) {
        // The levels could not be loaded and the player has been told; there is nothing to play.
        return 1;
    }
    QWidget* Tabuleiro = FormMain.findChild<QWidget*>(QStringLiteral("PaintBoxJogo"));
    // The help window that stays hidden is made once the first board is on the screen: the
    // player waits for nothing that is not shown. (The help button opens a window of its own.)
    std::unique_ptr<TFormAjuda> FormAjuda;
    DepoisDaPrimeiraImagem(Tabuleiro, [&] { FormAjuda = std::make_unique<TFormAjuda>(&FormMain); });
    if (MedirArranquePedido()) {
        // Watched last, so reported first: the board has gone to the display as it was
        // painted, before the help window is begun, and the measure ends there.
        AvisarPrimeiraImagem(Tabuleiro);
    }

    FormMain.show();
    MarcarFaseArranque("mostrada");
    // The application takes the window's icon only now. On X11 Qt sends the application's
    // icon (all eight sizes, 400 KB) to the display as the window is made, and the window's
    // own right after it: without an application icon yet, it goes once.
    QApplication::setWindowIcon(FormMain.windowIcon());
    return App.exec();
}
