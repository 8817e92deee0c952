#pragma once

class QWidget;

// What the tool windows need of the main window they stand beside: the window
// itself, their parent and the place they open by, and its moments list, to which
// the moment windows hand the keyboard focus back as they close. The program
// installs one that reaches the main window; until then a tool window stands alone.
class ToolWindowHost {
public:
    virtual ~ToolWindowHost() = default;
    // The main window, made when none is open; null when there is none to make.
    virtual QWidget* MainWindow() = 0;
    virtual void FocusMomentsList() = 0;
};

ToolWindowHost& TheToolWindowHost();
// Not owned; pass nullptr to uninstall.
void InstallToolWindowHost(ToolWindowHost* host);
