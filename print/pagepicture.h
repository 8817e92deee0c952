#pragma once

#include <QPicture>

class QPainter;
class QPoint;
class QSize;
class QWidget;

// Printing a window or a chart as it stands: drawn into a picture, which keeps text
// as text, and played on the page one picture unit to one page unit.
namespace PagePicture {

// The window's visible controls within `size` from its top-left corner, each
// clipped to the part of it the window shows, without the window's background, so
// that the paper shows through.
QPicture OfWindow(QWidget& window, const QSize& size);

// Draws the picture with its origin at `at`. Left to itself Qt would keep the
// picture's size in inches, 96 of its units to the page's inch.
void Draw(QPainter& page, const QPicture& picture, const QPoint& at);

}
