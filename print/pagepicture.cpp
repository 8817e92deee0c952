/*
 * Records a window's controls in a QPicture through a ClippedPaintDevice, and plays such a picture
 * on a page at matching units.
 */
#include "print/pagepicture.h"

#include "print/clippedpaintdevice.h"

#include <QPainter>
#include <QWidget>

namespace PagePicture {

QPicture OfWindow(QWidget& window, const QSize& size)
{
    QPicture picture;
    QPainter recorder(&picture);
    ClippedPaintDevice clipped(recorder, size);
    QPainter painter(&clipped);
    window.render(&painter, QPoint(), QRegion(QRect(QPoint(), size)), QWidget::DrawChildren);
    painter.end();
    recorder.end();
    return picture;
}

void Draw(QPainter& page, const QPicture& picture, const QPoint& at)
{
    const QPaintDevice& device = *page.device();
    page.save();
    page.translate(at);
    // Playing scales by page over picture resolution, so 96/72 here undoes Qt's 72/96 on a 72 dpi
    // page.
    page.scale(qreal(picture.logicalDpiX()) / device.logicalDpiX(), qreal(picture.logicalDpiY()) / device.logicalDpiY());
    page.drawPicture(0, 0, picture);
    page.restore();
}

}
