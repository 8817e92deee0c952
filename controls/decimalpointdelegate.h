#pragma once

#include "controls/celltextdelegate.h"

// Draws a cell's text so that its decimal point stands at a fixed distance from the
// cell's right edge, which lines up the numbers of a column whatever unit text
// follows them ("12.0 gal", "170.0 lbs"). Text without a point ends at that place.
class DecimalPointDelegate : public CellTextDelegate {
    Q_OBJECT

public:
    // offset: the point's position from the right edge, negative to the left.
    DecimalPointDelegate(int offset, QObject* parent);

    int Offset() const { return m_offset; }

protected:
    QRect TextRect(const QRect& room, const QString& text, const QFontMetrics& metrics) const override;

private:
    int m_offset;
};
