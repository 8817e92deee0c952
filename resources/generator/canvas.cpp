/*
 * Makes blank pictures, writes finished ones to disk and turns lists of points into smooth curves
 * for the drawing code.
 */
#include "canvas.h"

#include <QDir>
#include <cstdio>
#include <cstdlib>

QImage NewCanvas(int width, int height, const QColor& fill)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new image's pixels are undefined until they are filled.
    picture.fill(fill);
    return picture;
}

void SavePicture(const QImage& picture, const QString& folder, const QString& fileName)
{
    const QString path = QDir(folder).filePath(fileName);
    const bool jpeg = fileName.endsWith(QStringLiteral(".jpg"));
    // A JPEG has no transparency: flatten onto white first.
    const QImage written = jpeg ? picture.convertToFormat(QImage::Format_RGB32) : picture;
    if (!written.save(path, nullptr, jpeg ? 92 : -1)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(EXIT_FAILURE);
    }
}

void AddSmoothRun(QPainterPath& path, const std::vector<QPointF>& points)
{
    // The list must not be empty; a single point adds nothing.
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        // At either end the missing neighbour is replaced by the end point itself. For points at
        // 0, 6 and 12 on a line, the first piece gets its control points at 1 and 4.
        const QPointF before = points[i == 0 ? 0 : i - 1];
        const QPointF after = points[i + 1 == last ? last : i + 2];
        const QPointF c1 = points[i] + (points[i + 1] - before) / 6.0;
        const QPointF c2 = points[i + 1] - (after - points[i]) / 6.0;
        path.cubicTo(c1, c2, points[i + 1]);
    }
}
