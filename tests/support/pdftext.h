#pragma once

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Reads printed PDF files back with poppler-utils. When a tool cannot run, its text
// says why, so that the comparison that fails shows the reason.
namespace PdfText {

inline QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QStringLiteral(" failed (is poppler-utils installed?): ") + process.errorString() +
               QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page's text with its lines laid out as printed.
inline QString Layout(const QString& pdf)
{
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// The page's lines with their runs of blanks made one blank, and ligatures as their
// letters, for comparing lines.
inline QStringList Lines(const QString& pdf)
{
    QStringList lines;
    for (QString line : Layout(pdf).split(u'\n')) {
        line = line.normalized(QString::NormalizationForm_KC).simplified();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

struct Word {
    QString text;
    QRectF box;  // in points from the page's top-left corner
};

inline QList<Word> Words(const QString& pdf)
{
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));
    QList<Word> words;
    const QString html = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    for (const QRegularExpressionMatch& match : word.globalMatch(html)) {
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.append({match.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}

// The first word of that text, or an empty box.
inline QRectF Box(const QList<Word>& words, const QString& text)
{
    for (const Word& word : words)
        if (word.text == text)
            return word.box;
    return {};
}

// "Page size: 612 x 792 pts (letter)" of pdfinfo, as "612 x 792".
inline QString PageSize(const QString& pdf)
{
    static const QRegularExpression size(QStringLiteral(R"(Page size:\s+([0-9.]+ x [0-9.]+) pts)"));
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch match = size.match(info);
    return match.hasMatch() ? match.captured(1) : info;
}

}
