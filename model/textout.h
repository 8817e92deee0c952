#pragma once

#include <QString>
#include <QStringView>
#include <cstring>

// Where the document text goes while it is made: into a new text, or compared
// fragment by fragment with a text made before. The unsaved-changes check compares,
// so it makes no copy of a document that may run to megabytes.
class TextOut final {
public:
    // Room for about the expected length spares regrowing the text.
    static TextOut Building(qsizetype expectedLength);
    // The reference must outlive the comparison.
    static TextOut ComparingWith(QStringView reference);

    void Append(QStringView fragment)
    {
        // An empty view may have no data at all, which memcpy and memcmp must not see.
        if (fragment.isEmpty())
            return;
        if (m_comparing)
            Compare(fragment);
        else
            Copy(fragment);
    }
    void Append(char16_t c) { Append(QStringView(&c, 1)); }
    void AppendLatin1(const char* data, qsizetype size);

    // The text built.
    QString Text();
    // Whether everything appended equals the whole reference.
    bool Equal() const { return m_equal && m_length == m_reference.size(); }

private:
    explicit TextOut(bool comparing) : m_comparing(comparing) {}
    void Copy(QStringView fragment)
    {
        if (m_text.size() - m_length < fragment.size())
            Grow(fragment.size());
        std::memcpy(m_data + m_length, fragment.data(), fragment.size() * sizeof(char16_t));
        m_length += fragment.size();
    }
    void Compare(QStringView fragment)
    {
        if (!m_equal)
            return;
        const char16_t* expected = m_reference.utf16() + m_length;
        if (m_reference.size() - m_length < fragment.size()
            || std::memcmp(expected, fragment.utf16(), fragment.size() * sizeof(char16_t)) != 0) {
            m_equal = false;
            return;
        }
        m_length += fragment.size();
    }
    void Grow(qsizetype needed);
    void Resize(qsizetype size);

    bool m_comparing;
    bool m_equal = true;
    qsizetype m_length = 0;  // characters built or compared so far
    QString m_text;          // while building, sized ahead of m_length
    char16_t* m_data = nullptr;
    QStringView m_reference;
};
