#pragma once

// What the document commands need of the main window: they have it rebuild itself
// from the model, or show itself when it is hidden. The program installs one that
// reaches the main window through its accessor; tests install their own.
class DocumentView {
public:
    virtual ~DocumentView() = default;
    virtual bool IsVisible() = 0;
    virtual void Show() = 0;
    virtual void InitializeWindow() = 0;
};

// The installed view; until one is installed, a view that does nothing.
DocumentView& TheDocumentView();
// Not owned; pass nullptr to uninstall.
void InstallDocumentView(DocumentView* view);
