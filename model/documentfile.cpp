/*
 * Moves document bytes between disk and memory and settles how they are read. Decode and Utf8Of
 * both rely on ContentOf for the encoding and the byte order mark, so they agree on the same
 * bytes. Read and Write signal failure by their return value.
 */
#include "model/documentfile.h"

#include <QFile>
#include <QSaveFile>

namespace DocumentFile {

Content ContentOf(QByteArrayView bytes)
{
    // A sequence cut off at the end counts as an error too.
    if (!bytes.isValidUtf8())
        return {bytes, true};
    if (bytes.startsWith("\xef\xbb\xbf"))
        bytes = bytes.sliced(3);
    return {bytes, false};
}

QString Decode(const QByteArray& bytes)
{
    const Content content = ContentOf(bytes);
    return content.latin1 ? QString::fromLatin1(content.text) : QString::fromUtf8(content.text);
}

QByteArray Utf8Of(const QByteArray& bytes)
{
    const Content content = ContentOf(bytes);
    if (content.latin1)
        return QString::fromLatin1(content.text).toUtf8();
    // Equal sizes mean no mark was dropped. With one, 10 bytes have become 7 and need an array of
    // their own.
    return content.text.size() == bytes.size() ? bytes : content.text.toByteArray();
}

QByteArray Encode(const QString& text)
{
    return text.toUtf8();
}

std::optional<QByteArray> Read(const QString& path, QString& reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // After a failure readAll() returns what it got so far, so only the error state tells a
    // cut-off read from a whole one.
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

bool Write(const QString& path, const QByteArray& bytes, QString& reason)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        // A failed or short write is remembered by QSaveFile and makes commit() return false, so
        // the result is not checked here.
        file.write(bytes);
        if (file.commit())
            return true;
    }
    reason = file.errorString();
    return false;
}

}
