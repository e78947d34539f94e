#include "TApresentadorMensagens.h"

QMessageBox::StandardButton TApresentadorMensagens::Mostrar(const QString& ATexto,
                                                            const QString& ALegenda,
                                                            QMessageBox::Icon AIcone,
                                                            QMessageBox::StandardButtons ABotoes) {
    QMessageBox Caixa(AIcone, ALegenda, ATexto, ABotoes, FDono);
    return static_cast<QMessageBox::StandardButton>(Caixa.exec());
}
