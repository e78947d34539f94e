#pragma once

// The help window: the rules and the controls of the game in a read-only formatted text, with
// one OK button. The text is built in full when the window is created.

#include <QDialog>
#include <QString>

class QPushButton;
class QShowEvent;
class QTextEdit;

class TFormAjuda : public QDialog {
    Q_OBJECT

public:
    explicit TFormAjuda(QWidget* AOwner = nullptr);

protected:
    void showEvent(QShowEvent* AEvento) override;

private:
    void CriarControlos();
    void FormCreate();
    void PreencherTexto();
    void AdicionarTexto(const QString& ATexto, bool ANegrito);
    void AdicionarTitulo(const QString& ATexto);
    void AdicionarParagrafo(const QString& ATexto);
    void AdicionarItem(const QString& ARotulo, const QString& ATexto);
    void IrParaOInicio();
    void CentrarNoEcra();

    QTextEdit* RichEditAjuda = nullptr;
    QPushButton* BitBtnOK = nullptr;
    bool FJaCentrada = false;
};
