// The yardstick of the start-up measure: an empty Qt window of the game window's size, nothing
// else, reporting its first picture exactly as the game reports its first board.

#include "AvisoPrimeiraImagem.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    MarcarFaseArranque("aplicacao");
    QWidget Janela;
    Janela.setFixedSize(1048, 680);
    if (MedirArranquePedido()) {
        AvisarPrimeiraImagem(&Janela);
    }
    Janela.show();
    MarcarFaseArranque("mostrada");
    return App.exec();
}
