#pragma once

// A plain drawing surface: whatever paints it is handed in by its owner, so that the board can
// be drawn both when the system asks and at once, through repaint(), when the game changes.

#include <QWidget>
#include <functional>

class QPainter;

class TPaintBox : public QWidget {
public:
    using TAoPintar = std::function<void(QPainter& ACanvas)>;

    explicit TPaintBox(QWidget* ADono);

    void DefinirAoPintar(TAoPintar AAoPintar) { FAoPintar = std::move(AAoPintar); }

protected:
    void paintEvent(QPaintEvent* AEvento) override;

private:
    TAoPintar FAoPintar;
};
