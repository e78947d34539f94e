#pragma once

// Shows the window's message boxes. The main window asks every question and gives every
// notice through one of these, so that a test can stand in for the player and read what the
// box would have said.

#include <QMessageBox>
#include <QString>

class QWidget;

class TApresentadorMensagens {
public:
    explicit TApresentadorMensagens(QWidget* ADono = nullptr) : FDono(ADono) {}
    virtual ~TApresentadorMensagens() = default;

    void DefinirDono(QWidget* ADono) { FDono = ADono; }

    // Shows a modal box and returns the button that closed it.
    virtual QMessageBox::StandardButton Mostrar(const QString& ATexto, const QString& ALegenda,
                                                QMessageBox::Icon AIcone,
                                                QMessageBox::StandardButtons ABotoes);

private:
    QWidget* FDono;
};
