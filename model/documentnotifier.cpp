/*
 * Passes document changes on at once or, while a Batch lives, merges them in the shared notifier
 * and emits them once when the outermost Batch ends.
 */
#include "model/documentnotifier.h"

void DocumentNotifier::Announce(DocumentChanges what, const QObject* origin)
{
    if (m_batchDepth == 0) {
        emit Changed(what, origin);
        return;
    }
    // Writes of two origins in one batch are nobody's own.
    if (m_held && m_heldOrigin != origin)
        m_heldMixed = true;
    m_held |= what;
    m_heldOrigin = origin;
}

DocumentNotifier::Batch::Batch()
{
    ++TheDocumentNotifier().m_batchDepth;
}

DocumentNotifier::Batch::~Batch()
{
    DocumentNotifier& notifier = TheDocumentNotifier();
    if (--notifier.m_batchDepth > 0 || !notifier.m_held)
        return;
    // The held state is copied and emptied before the signal goes out, so that a slot which
    // announces something or opens a Batch of its own does not send these changes again.
    const DocumentChanges what = notifier.m_held;
    const QObject* origin = notifier.m_heldMixed ? nullptr : notifier.m_heldOrigin;
    notifier.m_held = {};
    notifier.m_heldOrigin = nullptr;
    notifier.m_heldMixed = false;
    emit notifier.Changed(what, origin);
}

DocumentNotifier& TheDocumentNotifier()
{
    static DocumentNotifier notifier;
    return notifier;
}
