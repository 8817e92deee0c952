#pragma once

#include "windows/toolwindowhost.h"

// Lets the tool windows stand beside the main window and hand the focus back to its
// moments list, reaching it through its accessor.
class MainWindowHost final : public ToolWindowHost {
public:
    QWidget* MainWindow() override;
    void FocusMomentsList() override;
};
