/*
 * Runs the store and then the refresh for edited text.
 */
#include "controls/entrycommit.h"

void EntryCommit::Bind(Store store, Refresh refresh)
{
    m_store = std::move(store);
    m_refresh = std::move(refresh);
}

void EntryCommit::Commit(const QString& text)
{
    if (!m_edited)
        return;
    // Cleared before the callbacks, so a commit they set off finds nothing to store.
    m_edited = false;
    if (m_store)
        m_store(text);
    if (m_refresh)
        m_refresh();
}
