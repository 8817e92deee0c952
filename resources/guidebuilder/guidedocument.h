#pragma once

#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <memory>

// The user guide laid out for the page: its Markdown read, the pictures it
// names resolved against its own folder, headings, tables and pictures styled.
struct GuideDocument {
    std::unique_ptr<QTextDocument> document;
    QStringList missingPictures;  // named in the text but not there yet; left out
};

// text is the guide's Markdown, folder the one it lives in; contentWidth is the
// width of a page's text, in the document's units (pixels at 96 per inch).
GuideDocument LayOutGuide(QString text, const QString& folder, double contentWidth);
