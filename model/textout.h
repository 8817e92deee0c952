#pragma once

#include "model/textbytes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QStringView>
#include <cstdint>
#include <cstring>

// Where the document text goes while it is made, in UTF-8 as the file holds it: into
// new bytes, or compared fragment by fragment with bytes made before, stopping at the
// first difference. The unsaved-changes check compares, so it makes no copy of a
// document that may run to megabytes.
class TextOut final {
public:
    // Room for about the expected length spares regrowing the bytes.
    static TextOut Building(qsizetype expectedLength);
    // The reference must outlive the comparison.
    static TextOut ComparingWith(QByteArrayView reference);

    void Append(QStringView fragment);
    void Append(char16_t c) { Append(QStringView(&c, 1)); }
    // Tag texts, numbers and the like: ASCII alone.
    void Append(QLatin1StringView ascii) { AppendAscii(ascii.data(), ascii.size()); }
    void AppendAscii(const char* data, qsizetype size)
    {
        if (m_comparing)
            Compare(data, size);
        else
            Copy(data, size);
    }

    // What `write` writes into room for Most bytes, given as a char*, returning how
    // many it wrote: straight into the text while building.
    template <qsizetype Most, typename Write>
    void AppendWritten(Write write)
    {
        if (m_comparing) {
            char written[Most];
            Compare(written, write(written));
            return;
        }
        if (m_bytes.size() - m_length < Most)
            Grow(Most);
        m_length += write(m_data + m_length);
    }

    // The bytes built.
    QByteArray Bytes();
    // Whether everything appended equals the whole reference.
    bool Equal() const { return m_equal && m_length == m_reference.size(); }

private:
    explicit TextOut(bool comparing) : m_comparing(comparing) {}
    void Copy(const char* data, qsizetype size)
    {
        if (m_bytes.size() - m_length < size)
            Grow(size);
        CopyBytes(m_data + m_length, data, size);
        m_length += size;
    }
    void Compare(const char* data, qsizetype size)
    {
        if (!m_equal)
            return;
        if (m_reference.size() - m_length < size
            || !TextBytes::SameBytes(m_reference.data() + m_length, data, size)) {
            m_equal = false;
            return;
        }
        m_length += size;
    }
    // Nearly every fragment is a tag text or a number, of a few bytes: copied and
    // compared in words of fixed size, overlapping, rather than by a call each.
    static void CopyBytes(char* to, const char* from, qsizetype size)
    {
        if (size > 32) {
            std::memcpy(to, from, size);
        } else if (size >= 16) {
            std::memcpy(to, from, 16);
            std::memcpy(to + size - 16, from + size - 16, 16);
        } else if (size >= 8) {
            std::memcpy(to, from, 8);
            std::memcpy(to + size - 8, from + size - 8, 8);
        } else if (size >= 4) {
            std::memcpy(to, from, 4);
            std::memcpy(to + size - 4, from + size - 4, 4);
        } else if (size > 0) {
            to[0] = from[0];
            to[size / 2] = from[size / 2];
            to[size - 1] = from[size - 1];
        }
    }
    bool CopyAscii(QStringView fragment);
    bool CompareAscii(QStringView fragment);
    void Grow(qsizetype needed);
    void Resize(qsizetype size);

    bool m_comparing;
    bool m_equal = true;
    qsizetype m_length = 0;  // bytes built or compared so far
    QByteArray m_bytes;      // while building, sized ahead of m_length
    char* m_data = nullptr;
    QByteArrayView m_reference;
};
