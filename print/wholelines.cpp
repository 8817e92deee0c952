/*
 * Cuts a text to the lines that stand whole in a box. Each paragraph is wrapped by a text layout,
 * the line heights are added up across the paragraphs, and the first line to pass the box's bottom
 * ends the text.
 */
#include "print/wholelines.h"

#include <QFontMetricsF>
#include <QSize>
#include <QStringList>
#include <QTextLayout>

namespace {

const QChar kEllipsis(0x2026);

struct Line {
    QString text;
    qreal height = 0.0;
};

QString WithoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// The paragraph's lines as a label of that width draws them, without the blanks at
// which they break.
QList<Line> Wrapped(const QString& paragraph, const QFont& font, int width)
{
    QTextLayout layout(paragraph, font);
    QTextOption option;
    // A word wider than the box breaks inside itself instead of running out of it.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<Line> lines;
    layout.beginLayout();
    // An empty paragraph still yields one line, so blank lines take up height.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append({WithoutTrailingBlanks(paragraph.mid(line.textStart(), line.textLength())), line.height()});
    }
    layout.endLayout();
    return lines;
}

QString EndedWithEllipsis(QString line, const QFont& font, int width)
{
    const QFontMetricsF metrics(font);
    while (!line.isEmpty() && metrics.horizontalAdvance(line + kEllipsis) > width) {
        line.chop(1);
        // A character stored as a surrogate pair goes whole, never half.
        if (!line.isEmpty() && line.back().isHighSurrogate())
            line.chop(1);
    }
    return WithoutTrailingBlanks(line) + kEllipsis;
}

}

QString WholeLines(const QString& text, const QFont& font, const QSize& box)
{
    QStringList shown;
    qreal bottom = 0.0;
    for (const QString& paragraph : text.split(u'\n')) {
        for (const Line& line : Wrapped(paragraph, font, box.width())) {
            bottom += line.height;
            if (bottom > box.height()) {
                if (!shown.isEmpty())
                    shown.last() = EndedWithEllipsis(shown.last(), font, box.width());
                return shown.join(u'\n');
            }
            shown << line.text;
        }
    }
    return shown.join(u'\n');
}
