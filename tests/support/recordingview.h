#pragma once

#include "model/documentview.h"

// Stands for the main window: counts the rebuilds and shows the document commands
// ask for. Installs itself for its life.
class RecordingView final : public DocumentView {
public:
    RecordingView() { InstallDocumentView(this); }
    ~RecordingView() override { InstallDocumentView(nullptr); }

    bool visible = true;
    int rebuilt = 0;
    int shown = 0;

    bool IsVisible() override { return visible; }
    void Show() override
    {
        ++shown;
        visible = true;
    }
    void InitializeWindow() override { ++rebuilt; }
};
