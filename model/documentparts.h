#pragma once

#include "model/glider.h"
#include "model/textbytes.h"

#include <QByteArrayView>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// What reading takes from a document text: the version that wrote it, whether it
// lists this program's version among those that read it, the gliders and the page
// setup. A text laid out exactly as this program writes it is read from the front in
// one pass; any other, damaged or edited by hand, through a scan of its tag texts.
// Both give the same parts for the same text.
struct DocumentParts {
    using Gliders = std::vector<std::shared_ptr<Glider>>;

    TextBytes::Encoding encoding = TextBytes::Encoding::Utf8;
    QByteArrayView version;  // the value of the first documentversion element
    bool listsRunningVersion = false;
    // Nothing when the text is too damaged to read within its budget.
    std::optional<Gliders> gliders;
    QByteArrayView pageSetup;  // the value of the first pagesetup element

    // The text must outlive the parts.
    static DocumentParts Of(QByteArrayView text, TextBytes::Encoding encoding);
    // Each way alone: the first gives nothing for a text laid out otherwise.
    static std::optional<DocumentParts> AsLaidOut(QByteArrayView text, TextBytes::Encoding encoding);
    static DocumentParts Scanned(QByteArrayView text, TextBytes::Encoding encoding);

    // Versions are compared without regard to case.
    bool VersionIs(const QString& other) const;
};
