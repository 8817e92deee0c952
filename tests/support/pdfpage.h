#pragma once

#include <QImage>
#include <QList>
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

// Whether each row of pixels of the area holds ink, from its top down.
inline QList<bool> InkedRows(const QImage& image, const QRect& area)
{
    QList<bool> rows;
    for (int y = area.top(); y <= area.bottom(); ++y)
        rows << (InkIn(image, QRect(area.left(), y, area.width(), 1)) > 0);
    return rows;
}

}
