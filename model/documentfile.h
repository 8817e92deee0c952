#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The document text in files. Files are written as UTF-8 through a temporary file
// that replaces the old one only once it is complete, so a failed save leaves the
// old file whole. They are read as UTF-8, or as Latin-1 when the bytes are not
// valid UTF-8, as older documents may be: reading never fails on the content.
namespace DocumentFile {

QString Decode(const QByteArray& bytes);
QByteArray Encode(const QString& text);

// The file's text, or nothing with the system's reason in `reason`.
std::optional<QString> Read(const QString& path, QString& reason);
// Whether all the bytes reached the file; the system's reason in `reason` if not.
bool Write(const QString& path, const QByteArray& bytes, QString& reason);

}
