#pragma once

#include <QPaintDevice>
#include <QSize>
#include <memory>

class QPainter;

// A paint device that hands everything painted on it to another painter, clipped
// as the screen clips it. A widget rendered straight onto a printer is drawn as one
// picture of pixels, text and all; rendered into a QPicture it is painted without
// the clip of its visible part, so that a list row that only partly shows is drawn
// whole below the list's frame, and the picture lays each text out anew when it is
// played. Rendered here, each widget stays within the part of it that the window
// shows, and its text reaches the target as the window laid it out.
class ClippedPaintDevice final : public QPaintDevice {
public:
    // Draws on `target` one unit of this device to one unit of the target's, at
    // the resolution of the target's device.
    ClippedPaintDevice(QPainter& target, const QSize& size);
    ~ClippedPaintDevice() override;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<QPaintEngine> m_engine;
    QSize m_size;
    int m_dpiX;
    int m_dpiY;
};
