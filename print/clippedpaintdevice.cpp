#include "print/clippedpaintdevice.h"

#include <QPainter>
#include <QPainterPath>
#include <QPaintEngine>
#include <optional>

namespace {

// Passes each drawing on to the target painter with its pen, brush, transform and
// clip, the clip narrowed to the system clip that widget painting sets for the
// visible part of the widget being painted.
class ClippingEngine final : public QPaintEngine {
public:
    explicit ClippingEngine(QPainter& target)
        : QPaintEngine(AllFeatures)
        , m_target(target)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags flags = state.state();
        if (flags & DirtyPen)
            m_target.setPen(state.pen());
        if (flags & DirtyBrush)
            m_target.setBrush(state.brush());
        if (flags & DirtyBrushOrigin)
            m_target.setBrushOrigin(state.brushOrigin());
        if (flags & DirtyBackground)
            m_target.setBackground(state.backgroundBrush());
        if (flags & DirtyBackgroundMode)
            m_target.setBackgroundMode(state.backgroundMode());
        // The clip is given in the transform of the same update, so that comes first.
        if (flags & DirtyTransform) {
            m_transform = state.transform();
            m_target.setTransform(m_transform);
        }
        if (flags & DirtyClipRegion) {
            QPainterPath path;
            path.addRegion(state.clipRegion());
            Clip(path, state.clipOperation());
        }
        if (flags & DirtyClipPath)
            Clip(state.clipPath(), state.clipOperation());
        if (flags & DirtyClipEnabled)
            SetClipEnabled(state.isClipEnabled());
        if (flags & DirtyHints) {
            m_target.setRenderHints(m_target.renderHints(), false);
            m_target.setRenderHints(state.renderHints());
        }
        if (flags & DirtyCompositionMode)
            m_target.setCompositionMode(state.compositionMode());
        if (flags & DirtyOpacity)
            m_target.setOpacity(state.opacity());
    }

    void drawRects(const QRectF* rects, int count) override
    {
        ApplyClip();
        m_target.drawRects(rects, count);
    }

    void drawLines(const QLineF* lines, int count) override
    {
        ApplyClip();
        m_target.drawLines(lines, count);
    }

    void drawEllipse(const QRectF& rect) override
    {
        ApplyClip();
        m_target.drawEllipse(rect);
    }

    void drawPath(const QPainterPath& path) override
    {
        ApplyClip();
        m_target.drawPath(path);
    }

    void drawPoints(const QPointF* points, int count) override
    {
        ApplyClip();
        m_target.drawPoints(points, count);
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        ApplyClip();
        switch (mode) {
        case PolylineMode:
            m_target.drawPolyline(points, count);
            break;
        case ConvexMode:
            m_target.drawConvexPolygon(points, count);
            break;
        case WindingMode:
            m_target.drawPolygon(points, count, Qt::WindingFill);
            break;
        case OddEvenMode:
            m_target.drawPolygon(points, count, Qt::OddEvenFill);
            break;
        }
    }

    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override
    {
        ApplyClip();
        m_target.drawPixmap(rect, pixmap, source);
    }

    void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override
    {
        ApplyClip();
        m_target.drawTiledPixmap(rect, pixmap, offset);
    }

    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override
    {
        ApplyClip();
        m_target.drawImage(rect, image, source, flags);
    }

    // Text stays text, and stays the item the window laid out: its glyphs, in the
    // order and at the places the window gave them. Drawn as a string again it would
    // be laid out anew, and text of mixed directions would come out in another order.
    // The target draws the item's underline as well, where the painter that drew the
    // item draws it again: the same line, in the same pen, at the same place.
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        ApplyClip();
        m_target.drawTextItem(at, item);
    }

private:
    void Clip(const QPainterPath& path, Qt::ClipOperation operation)
    {
        const QPainterPath onDevice = m_transform.map(path);
        if (operation == Qt::NoClip)
            m_clip.reset();
        else if (operation == Qt::IntersectClip && m_clip && m_clipEnabled)
            m_clip = m_clip->intersected(onDevice);
        else
            m_clip = onDevice;
        m_clipEnabled = operation != Qt::NoClip;
        m_clipChanged = true;
    }

    void SetClipEnabled(bool enabled)
    {
        m_clipChanged = m_clipChanged || enabled != m_clipEnabled;
        m_clipEnabled = enabled;
    }

    // The painter's clip within the system clip, both on the device; the target's
    // own transform is the device's.
    void ApplyClip()
    {
        const QRegion system = systemClip();
        if (!m_clipChanged && system == m_appliedSystemClip)
            return;
        m_clipChanged = false;
        m_appliedSystemClip = system;
        std::optional<QPainterPath> clip = m_clipEnabled ? m_clip : std::nullopt;
        if (!system.isEmpty()) {
            QPainterPath visible;
            visible.addRegion(system);
            clip = clip ? clip->intersected(visible) : visible;
        }
        m_target.setTransform(QTransform());
        if (clip)
            m_target.setClipPath(*clip);
        else
            m_target.setClipping(false);
        m_target.setTransform(m_transform);
    }

    QPainter& m_target;
    QTransform m_transform;
    std::optional<QPainterPath> m_clip;
    bool m_clipEnabled = false;
    bool m_clipChanged = true;
    QRegion m_appliedSystemClip;
};

}

ClippedPaintDevice::ClippedPaintDevice(QPainter& target, const QSize& size)
    : m_engine(std::make_unique<ClippingEngine>(target))
    , m_size(size)
    , m_dpiX(target.device()->logicalDpiX())
    , m_dpiY(target.device()->logicalDpiY())
{
}

ClippedPaintDevice::~ClippedPaintDevice() = default;

QPaintEngine* ClippedPaintDevice::paintEngine() const
{
    return m_engine.get();
}

int ClippedPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return qRound(m_size.width() * 25.4 / m_dpiX);
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / m_dpiY);
    case PdmNumColors:
        return 1 << 24;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmPhysicalDpiX:
        return m_dpiX;
    case PdmDpiY:
    case PdmPhysicalDpiY:
        return m_dpiY;
    // One pixel of the device to one of the target: Qt 6 asks for the ratio also in
    // its scaled form, and a device that leaves a metric unanswered is warned about
    // at every widget drawn on it.
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return qRound(devicePixelRatioFScale());
    }
    return 0;
}
