#pragma once

#include <QFlags>
#include <QObject>

// What a change to the document touched, so that a window can leave alone what it
// does not show.
enum class DocumentChange {
    Gliders = 0x01,        // the list of gliders: a new, opened or imported document,
                           // a glider added, duplicated or deleted
    CurrentGlider = 0x02,  // another glider became the current one
    GliderValues = 0x04,   // a glider's own values: names, comments, limits, wheels
    Moments = 0x08,        // a glider's moments: added, deleted or their values
    Units = 0x10,          // a glider's unit system
    File = 0x20,           // the file the document is bound to
};
Q_DECLARE_FLAGS(DocumentChanges, DocumentChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(DocumentChanges)

// The one announcement of every change to the document. Whatever writes into it, a
// document command or a window, announces the change here once it has written, and
// every open window follows at once: none shows a document that has changed under
// it until its next activation, whichever window or menu changed it.
class DocumentNotifier final : public QObject {
    Q_OBJECT

public:
    // `origin` is the window that wrote, so that a window can tell its own writes
    // from anyone else's; null for the document commands.
    void Announce(DocumentChanges what, const QObject* origin = nullptr);

    // Holds back what is announced during its life and announces it as one change
    // at its end: many writes for one step of the user's (the solver trying every
    // position of its slider) are one change to the windows that follow.
    class Batch final {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

signals:
    void Changed(DocumentChanges what, const QObject* origin);

private:
    int m_batchDepth = 0;
    DocumentChanges m_held;
    const QObject* m_heldOrigin = nullptr;
    bool m_heldMixed = false;
};

// The program's one notifier.
DocumentNotifier& TheDocumentNotifier();
