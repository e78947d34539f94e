// The program entry: the sky look, the main window and a help window that stays hidden, then the
// message loop until the main window is closed.

#include "EstiloCeu.h"
#include "IconeKaxo.h"
#include "TFormAjuda.h"
#include "TFormMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kaxo"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    AplicarEstiloCeu(App);
    QApplication::setWindowIcon(CriarIconeKaxo());

    TFormMain FormMain;
    if (!FormMain.Pronto()) {
        // The levels could not be loaded and the player has been told; there is nothing to play.
        return 1;
    }
    TFormAjuda FormAjuda(&FormMain);

    FormMain.show();
    return App.exec();
}
