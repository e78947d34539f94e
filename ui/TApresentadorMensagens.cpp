#include "TApresentadorMensagens.h"

#include <QAbstractButton>

QMessageBox::StandardButton TApresentadorMensagens::Mostrar(const QString& ATexto,
                                                            const QString& ALegenda,
                                                            QMessageBox::Icon AIcone,
                                                            QMessageBox::StandardButtons ABotoes) {
    QMessageBox Caixa(AIcone, ALegenda, ATexto, ABotoes, FDono);
    // Qt names its standard buttons in English unless a translation is loaded; the game speaks
    // Portuguese throughout.
    if (QAbstractButton* Cancelar = Caixa.button(QMessageBox::Cancel)) {
        Cancelar->setText(QStringLiteral("Cancelar"));
    }
    return static_cast<QMessageBox::StandardButton>(Caixa.exec());
}
