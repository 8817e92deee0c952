#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// The document text in files. Files are written as UTF-8 through a temporary file
// that replaces the old one only once it is complete, so a failed save leaves the
// old file whole. They are read as UTF-8, or as Latin-1 when the bytes are not
// valid UTF-8, as older documents may be: reading never fails on the content.
namespace DocumentFile {

QString Decode(const QByteArray& bytes);
QByteArray Encode(const QString& text);

// Where Decode finds the text in the bytes, and how it reads it.
struct Content {
    QByteArrayView text;  // without a byte order mark
    bool latin1 = false;  // otherwise UTF-8
};
Content ContentOf(QByteArrayView bytes);
// Encode(Decode(bytes)): the bytes themselves, not copied, when they are UTF-8
// without a byte order mark.
QByteArray Utf8Of(const QByteArray& bytes);

// The file's bytes, or nothing with the system's reason in `reason`.
std::optional<QByteArray> Read(const QString& path, QString& reason);
// Whether all the bytes reached the file; the system's reason in `reason` if not.
bool Write(const QString& path, const QByteArray& bytes, QString& reason);

}
