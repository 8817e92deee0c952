#pragma once

#include "model/documenttags.h"
#include "model/textbytes.h"

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <cstdint>

// Reads a document text from the front, expecting it laid out exactly as the writer
// lays it out: each tag text as the writer spells it, each value up to the next "<",
// the line breaks where the writer puts them. Such a text holds no tag text but the
// writer's, so each element's value is the one any search of the text finds; a text
// laid out otherwise is read by a scan instead. Every Take and Read says whether the
// text went on as expected, and takes nothing when it did not.
class LayoutReader final {
public:
    // The text must outlive the reader.
    LayoutReader(QByteArrayView text, TextBytes::Encoding encoding);

    // Inlined: they run for every tag text of a document.
    bool Take(QLatin1StringView expected)
    {
        if (m_text.size() - m_at < expected.size()
            || !TextBytes::SameBytes(m_text.data() + m_at, expected.data(), expected.size()))
            return false;
        m_at += expected.size();
        return true;
    }
    bool Take(char expected)
    {
        if (m_at == m_text.size() || m_text[m_at] != expected)
            return false;
        ++m_at;
        return true;
    }
    // An element of the tag whose value holds no "<".
    bool Take(Tag tag, QByteArrayView& value);
    // An element's value in each value form.
    bool Read(Tag tag, QString& value);
    bool Read(Tag tag, double& value);
    bool Read(Tag tag, std::int32_t& value);
    bool Read(Tag tag, bool& value);
    bool AtEnd() const { return m_at == m_text.size(); }
    QString Decoded(QByteArrayView part) const { return TextBytes::Decoded(part, m_encoding); }

private:
    template <typename Convert>
    bool ReadValue(Tag tag, Convert convert);
    QByteArrayView From(QByteArrayView value) const;

    QByteArrayView m_text;
    TextBytes::Encoding m_encoding;
    qsizetype m_at = 0;
};
