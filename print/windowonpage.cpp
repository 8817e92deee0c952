/*
 * Renders the window's children through a second painter, on a clipping device that wraps the
 * page's own painter.
 */
#include "print/windowonpage.h"

#include "print/clippedpaintdevice.h"

#include <QPainter>
#include <QWidget>

void DrawWindowOnPage(QPainter& page, QWidget& window, const QSize& size)
{
    ClippedPaintDevice clipped(page, size);
    QPainter painter(&clipped);
    window.render(&painter, QPoint(), QRegion(QRect(QPoint(), size)), QWidget::DrawChildren);
}
