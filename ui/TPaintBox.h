#pragma once

// A plain drawing surface: whatever paints it is handed in by its owner, so that the board can
// be drawn both when the system asks and at once, through repaint(), when the game changes.
// The mouse's presses and releases on it go to its owner the same way.

#include <QWidget>
#include <functional>

class QMouseEvent;
class QPainter;

class TPaintBox : public QWidget {
public:
    using TAoPintar = std::function<void(QPainter& ACanvas)>;
    using TAoRato = std::function<void(const QMouseEvent& AEvento)>;

    explicit TPaintBox(QWidget* ADono);

    void DefinirAoPintar(TAoPintar AAoPintar) { FAoPintar = std::move(AAoPintar); }
    void DefinirAoRato(TAoRato AAoRato) { FAoRato = std::move(AAoRato); }

protected:
    void paintEvent(QPaintEvent* AEvento) override;
    void mousePressEvent(QMouseEvent* AEvento) override;
    void mouseReleaseEvent(QMouseEvent* AEvento) override;

private:
    TAoPintar FAoPintar;
    TAoRato FAoRato;
};
