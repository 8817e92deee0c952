#pragma once

#include <QString>
#include <functional>

// What a committing entry writes, and what runs after it. Only a text the user
// edited is committed, and it is stored as typed: leaving an entry untouched must
// not round the stored value to the digits shown.
class EntryCommit {
public:
    using Store = std::function<void(const QString& text)>;
    using Refresh = std::function<void()>;

    void Bind(Store store, Refresh refresh);
    void MarkEdited() { m_edited = true; }
    // The entry shows the model again: nothing is left to commit.
    void MarkShown() { m_edited = false; }
    bool Edited() const { return m_edited; }
    // Stores the text and refreshes, when it was edited.
    void Commit(const QString& text);

private:
    Store m_store;
    Refresh m_refresh;
    bool m_edited = false;
};
