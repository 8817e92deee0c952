#pragma once

#include "model/documentview.h"

// Lets the document commands show the main window, reaching it through its
// accessor, which brings a new one when none is open, and reach the tool windows
// that are open.
class MainWindowView final : public DocumentView {
public:
    bool IsVisible() override;
    void Show() override;
    void WithdrawToolChanges() override;
    void ReapplyToolChanges() override;
    void CloseToolWindows() override;
};
