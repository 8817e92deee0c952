#pragma once

class QPainter;
class QSize;
class QWidget;

// Prints a window as it stands: its visible controls within `size` from its
// top-left corner, drawn at the page's origin one window point to one page unit,
// each clipped to the part of it the window shows, without the window's background,
// so that the paper shows through. Text reaches the page as text, as the window laid
// it out.
void DrawWindowOnPage(QPainter& page, QWidget& window, const QSize& size);
