#include "DepoisDaPrimeiraImagem.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class TVigiaPrimeiraImagem : public QObject {
public:
    TVigiaPrimeiraImagem(QWidget* AAlvo, std::function<void()> AAccao)
        : QObject(AAlvo), FAccao(std::move(AAccao)) {}

protected:
    bool eventFilter(QObject* AObjecto, QEvent* AEvento) override {
        if (AEvento->type() == QEvent::Paint && FAccao) {
            // The filter runs before the widget paints, and the picture goes to the display
            // only when the whole window has painted: so the work waits for the event loop.
            QTimer::singleShot(0, AObjecto, std::move(FAccao));
            FAccao = nullptr;
            AObjecto->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(AObjecto, AEvento);
    }

private:
    std::function<void()> FAccao;
};

} // namespace

void DepoisDaPrimeiraImagem(QWidget* AAlvo, std::function<void()> AAccao) {
    AAlvo->installEventFilter(new TVigiaPrimeiraImagem(AAlvo, std::move(AAccao)));
}
