#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QStringView>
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
        // An empty fragment may have no data at all, which memcpy and memcmp must not see.
        if (size > 0)
            std::memcpy(m_data + m_length, data, size);
        m_length += size;
    }
    void Compare(const char* data, qsizetype size)
    {
        if (!m_equal)
            return;
        if (m_reference.size() - m_length < size
            || (size > 0 && std::memcmp(m_reference.data() + m_length, data, size) != 0)) {
            m_equal = false;
            return;
        }
        m_length += size;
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
