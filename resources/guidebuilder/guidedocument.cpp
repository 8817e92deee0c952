/*
 * Turns the guide's Markdown into a styled QTextDocument and reports the pictures it had to leave
 * out. Missing pictures are cut from the raw text first, while a picture and its caption are still
 * easy to match as lines. The document is then filled, and only after that do the passes for
 * headings, tables and pictures run, since they change formats on content that must already exist.
 * The caller owns the finished document through the returned GuideDocument.
 */
#include "guidedocument.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

namespace {

const QColor HeadingInk(0x1f, 0x3a, 0x5f);
const QColor RuleInk(0xb8, 0xc4, 0xd2);

// A picture the guide names that is not in its folder is taken out of the text
// with its caption (an emphasised line right below it), so the guide reads well
// before its screenshots are made.
QStringList DropMissingPictures(QString& text, const QDir& folder)
{
    // Group 1 is the path, which may hold no blank or closing bracket; the optional group 2 takes
    // the caption with its line end. The picture must be the last thing on its line.
    static const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\(([^)\s]+)\)\n(\*[^\n]*\*\n)?)"));
    QStringList missing;
    QRegularExpressionMatchIterator it = picture.globalMatch(text);
    QList<QRegularExpressionMatch> gone;
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (!QFileInfo::exists(folder.filePath(match.captured(1)))) {
            missing << match.captured(1);
            // Prepending keeps the last match first. Cutting from the end backwards leaves the
            // offsets of earlier matches valid: removing one at 500 does not move one at 100.
            gone.prepend(match);
        }
    }
    for (const QRegularExpressionMatch& match : gone)
        text.remove(match.capturedStart(), match.capturedLength());
    return missing;
}

void StyleHeadings(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0)
            continue;
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        // The space above shrinks with depth: none for level 1, 14 for level 2, 12 for level 3.
        format.setTopMargin(level == 1 ? 0 : 18 - 2 * level);
        format.setBottomMargin(6);
        cursor.setBlockFormat(format);
        cursor.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat ink;
        ink.setForeground(HeadingInk);
        // Merging sets only the colour and keeps the size and weight the Markdown reader gave the
        // heading.
        cursor.mergeCharFormat(ink);
    }
}

// Tables read as ruled lists: a shaded heading row, a thin rule under every row.
void StyleTable(QTextTable& table)
{
    QTextTableFormat format = table.format();
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(4);
    // A heading row declared this way is repeated when the table runs on to another page.
    format.setHeaderRowCount(1);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setTopMargin(4);
    format.setBottomMargin(8);
    table.setFormat(format);
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            QTextTableCell cell = table.cellAt(row, column);
            // Starting from the cell's present format keeps whatever is not set here.
            QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            cellFormat.setBottomBorder(row == 0 ? 1.2 : 0.6);
            cellFormat.setBottomBorderBrush(row == 0 ? HeadingInk : RuleInk);
            cellFormat.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            if (row == 0)
                cellFormat.setBackground(QColor(0xec, 0xf1, 0xf7));
            cell.setFormat(cellFormat);
        }
    }
}

void StyleTables(QTextDocument& document)
{
    // Only frames directly under the root are visited, so a table nested in another would keep its
    // plain look.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame))
            StyleTable(*table);
    }
}

// Screenshots come at their screen size; none may be wider than the page's text.
void FitPictures(QTextDocument& document, const QDir& folder, double contentWidth)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            // The reader gets the size without loading the whole picture. An unreadable file gives
            // an empty size and is skipped, which also avoids dividing by zero below.
            const QSize size = QImageReader(folder.filePath(image.name())).size();
            if (size.isEmpty())
                continue;
            const double width = qMin<double>(size.width(), contentWidth);
            image.setWidth(width);
            // The height follows the original ratio: 1200 x 800 in a width of 600 becomes 600 x
            // 400. Smaller pictures are not enlarged.
            image.setHeight(width * size.height() / size.width());
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
            QTextBlockFormat centred = block.blockFormat();
            centred.setAlignment(Qt::AlignHCenter);
            // Alignment belongs to the whole block, so text in the same paragraph as the picture
            // is centred too.
            cursor.setBlockFormat(centred);
        }
    }
}

}

GuideDocument LayOutGuide(QString text, const QString& folder, double contentWidth)
{
    const QDir dir(folder);
    GuideDocument guide;
    // text is this function's own copy, so the cuts do not reach the caller's string.
    guide.missingPictures = DropMissingPictures(text, dir);
    guide.document = std::make_unique<QTextDocument>();
    QTextDocument& document = *guide.document;
    // The closing slash marks the path as a folder; without it, relative names would resolve
    // against the parent folder.
    document.setBaseUrl(QUrl::fromLocalFile(dir.absolutePath() + QLatin1Char('/')));
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document.setMarkdown(text, QTextDocument::MarkdownDialectGitHub);
    StyleHeadings(document);
    StyleTables(document);
    FitPictures(document, dir, contentWidth);
    return guide;
}
