#pragma once

// Commits the entry field that holds the keyboard focus, if it was edited. A menu
// command chosen by its shortcut, or the window's close button, leaves the focus
// where it is, so without this a typed value would miss the save question.
void CommitPendingEntry();
