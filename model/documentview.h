#pragma once

// What the document commands need of the windows beyond the announcement of their
// changes (documentnotifier.h), which every window follows: the main window shows
// itself when it is hidden, and the tool windows give up what they wrote and the
// user has not accepted before the document is replaced or the program quits. The
// program installs one that reaches the windows through their accessors; tests
// install their own.
class DocumentView {
public:
    virtual ~DocumentView() = default;
    virtual bool IsVisible() = 0;
    virtual void Show() = 0;

    // The open tool windows take back what they wrote and the user has not
    // accepted, as their Cancel would, so that the save question and the saved file
    // see the document without it.
    virtual void WithdrawToolChanges() {}
    // The question was cancelled: they write it again and stay open.
    virtual void ReapplyToolChanges() {}
    // The command goes on: they close, as their close box would.
    virtual void CloseToolWindows() {}
};

// The installed view; until one is installed, a view that does nothing.
DocumentView& TheDocumentView();
// Not owned; pass nullptr to uninstall.
void InstallDocumentView(DocumentView* view);
