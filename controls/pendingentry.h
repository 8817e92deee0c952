#pragma once

// An entry that can hold text the user typed and the model has not received yet: a
// field, the comments, a list with a cell open. Committing it does exactly what
// leaving it does, so a command sees the value the user sees.
class PendingEntry {
public:
    virtual ~PendingEntry() = default;
    virtual void CommitEntry() = 0;
};

// Commits the entry that holds the keyboard focus, or whose cell editor holds it. A
// menu command chosen by its shortcut, a toolbar item, a button that takes no focus
// or the window's close button leaves the focus where it is, so without this a
// typed value would miss the command and the save question.
void CommitPendingEntry();
