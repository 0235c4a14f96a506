#pragma once
// A 4 x 4 grid of the 16 standard colours. The left button picks the
// foreground colour; every left press reports, also on the colour already
// chosen, and so does a change made with the arrow keys.

#include <QWidget>
#include <array>
#include <cstdint>

class QColor;

namespace platform {

// A colour stored as a Windows colour value, 0x00BBGGRR.
QColor FromWindowsColour(uint32_t bgr);

class ColorGrid : public QWidget {
    Q_OBJECT
public:
    explicit ColorGrid(QWidget* parent = nullptr);

    // The 16 colours as 0x00BBGGRR values, in grid order.
    static const std::array<uint32_t, 16>& Colors();

    int ForegroundIndex() const { return index_; }
    uint32_t ForegroundColor() const { return Colors()[index_]; }
    void SetForegroundIndex(int index);   // no signal

signals:
    void MouseDown();   // left press on a swatch, after the colour was taken
    void Changed();     // the colour changed by keyboard

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QSize sizeHint() const override { return {128, 128}; }

private:
    int IndexAt(const QPoint& p) const;
    int index_ = 0;
};

}  // namespace platform
