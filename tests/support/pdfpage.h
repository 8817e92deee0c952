#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>

// Printed PDF pages as pixels, rendered by poppler-utils, for what the text of a
// page cannot tell: pdftotext also reads text that a clip hides.
namespace PdfPage {

// The first page at one pixel a point, so that pixels stand at the page's points;
// a null image when pdftoppm cannot run.
inline QImage Rendered(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-singlefile"), pdf});
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QImage::fromData(process.readAllStandardOutput(), "PNG");
}

// How many pixels of the area are inked: darker than a light grey.
inline int InkIn(const QImage& page, const QRect& area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(page.pixel(x, y)) < 200)
                ++ink;
    return ink;
}

// The pixels of the area dark in either image with no ink within two of the same
// place in the other: two renderers hint and shade a letter's edges each in their
// own way, while a letter out of its place stands a letter's width away. Dark is
// darker than mid-grey: the letters, not the light grey rules, whose shade on a
// pixel they half cover differs from renderer to renderer.
inline QList<QPoint> InkApart(const QImage& one, const QImage& other, const QRect& area)
{
    const auto dark = [](const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    const auto inkNear = [](const QImage& image, int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (image.rect().contains(x + dx, y + dy) && qGray(image.pixel(x + dx, y + dy)) < 200)
                    return true;
        return false;
    };
    QList<QPoint> apart;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((dark(one, x, y) && !inkNear(other, x, y)) || (dark(other, x, y) && !inkNear(one, x, y)))
                apart << QPoint(x, y);
    return apart;
}

// Whether each row of pixels of the area holds ink, from its top down.
inline QList<bool> InkedRows(const QImage& image, const QRect& area)
{
    QList<bool> rows;
    for (int y = area.top(); y <= area.bottom(); ++y)
        rows << (InkIn(image, QRect(area.left(), y, area.width(), 1)) > 0);
    return rows;
}

}
