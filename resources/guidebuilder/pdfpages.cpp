/*
 * Prints a text document as an A4 PDF by drawing that same document once per page, through a
 * window that slides down by one page of text each time. WritePdf sets the page size first, then
 * moves headings, and only then counts the pages, because a moved heading can add one. The
 * geometry is in document units; a single scale on the painter turns them into the writer's dots.
 */
#include "pdfpages.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace {

constexpr double DocumentDpi = 96.0;  // the units QTextDocument lays out in without a device
constexpr double MarginMm = 20.0;
constexpr double FooterHeight = 28.0;  // document units kept free for the footer

// The A4 text width of 170 mm, for example, is 170 / 25.4 * 96, about 642.5 units.
double MmToDocument(double mm)
{
    return mm / 25.4 * DocumentDpi;
}

void DrawFooter(QPainter& painter, const QRectF& page, const QString& title, int number, int count)
{
    // The footer fills its 28 units exactly: 12 above the rule, 3 below it and 13 for the text,
    // which ends at the page's bottom edge.
    const double y = page.bottom() - FooterHeight + 12;
    painter.setPen(QPen(QColor(0xb8, 0xc4, 0xd2), 0.8));
    painter.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);  // document units, as the painter is scaled to them
    painter.setFont(font);
    painter.setPen(QColor(0x5a, 0x66, 0x74));
    const QRectF line(page.left(), y + 3, page.width(), FooterHeight - 15);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Page %1 of %2").arg(number).arg(count));
}

// Gives the page, counted from 0, on which the line's bottom edge falls. The line's own y is
// relative to its block, so the block's top is added; a block without that line is judged by its
// top edge.
int PageOfLine(const QTextDocument& document, const QTextBlock& block, int line)
{
    const QRectF box = document.documentLayout()->blockBoundingRect(block);
    const QTextLine text = block.layout()->lineAt(line);
    const double bottom = box.top() + (text.isValid() ? text.y() + text.height() : 0.0);
    return static_cast<int>(bottom / document.pageSize().height());
}

// A heading must not end a page: when the text under it starts on the next page,
// the heading goes there too. Each move shifts what follows, so the headings are
// looked at in order, after the moves before them.
void KeepHeadingsWithTheirText(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid() && block.next().isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        if (PageOfLine(document, block, 0) == PageOfLine(document, block.next(), 0))
            continue;
        // setBlockFormat replaces the whole format, so the change is made on a copy that keeps the
        // heading level and spacing.
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
    }
}

}

double A4ContentWidth()
{
    return MmToDocument(210.0 - 2 * MarginMm);
}

bool WritePdf(QTextDocument& document, const QString& path, const QString& title)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Quorvel"));

    const QRectF page(0, 0, A4ContentWidth(), MmToDocument(297.0 - 2 * MarginMm));
    document.setPageSize(QSizeF(page.width(), page.height() - FooterHeight));
    KeepHeadingsWithTheirText(document);
    const double textHeight = document.pageSize().height();
    const int count = document.pageCount();

    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.scale(writer.resolution() / DocumentDpi, writer.resolution() / DocumentDpi);
    for (int number = 1; number <= count; ++number) {
        // Beginning to paint already opens the first page; a newPage there would leave a blank
        // sheet in front.
        if (number > 1)
            writer.newPage();
        painter.save();
        // With a text height of 900, page 3 shows 1800 to 2700 and the painter moves up by 1800.
        // The painter's clip keeps the next page's lines out of the footer, while the context's
        // clip lets the layout skip blocks outside the page. Both the shift and the clip must be
        // undone before the footer is drawn, or it would be cut away.
        const QRectF visible(0, (number - 1) * textHeight, page.width(), textHeight);
        painter.translate(0, -visible.top());
        painter.setClipRect(visible);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = visible;
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        DrawFooter(painter, page, title, number, count);
    }
    return painter.end();
}
