#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <vector>

// The colours that every picture shares, so the icons, backdrops and splash
// read as one family.
namespace Ink {
inline const QColor Outline(0x4a, 0x5a, 0x6e);
inline const QColor Body(0xf2, 0xf5, 0xf9);
inline const QColor WingRoot(0xe1, 0xe9, 0xf2);
inline const QColor GlassLight(0xe2, 0xef, 0xfa);
inline const QColor GlassDark(0xb4, 0xd0, 0xea);
inline const QColor Tyre(0x3c, 0x46, 0x53);
inline const QColor Hub(0xd3, 0xda, 0xe2);
inline const QColor Slate(0x33, 0x5f, 0x96);
inline const QColor SlateLight(0x8f, 0xaa, 0xcc);
inline const QColor Green(0x2f, 0x9a, 0x4f);
inline const QColor Red(0xcc, 0x35, 0x37);
inline const QColor Blue(0x2f, 0x6f, 0xc4);
inline const QColor Datum(0xb0, 0x46, 0x3a);
inline const QColor Leader(0x9a, 0xa8, 0xb8);
}

// A picture of that size filled with fill (transparent for icons).
QImage NewCanvas(int width, int height, const QColor& fill);

// Writes the picture under its exact file name; the format follows the suffix.
// Stops the program with a message when the file cannot be written.
void SavePicture(const QImage& picture, const QString& folder, const QString& fileName);

// Continues path, whose current position is points.front(), with a smooth curve
// through the remaining points (Catmull-Rom turned into cubic Beziers).
void AddSmoothRun(QPainterPath& path, const std::vector<QPointF>& points);
