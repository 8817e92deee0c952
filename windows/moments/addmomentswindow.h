#pragma once

#include "windows/toolwindow.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// Adds one of the preset lists of moments to the current glider: the user picks a
// list, sees its moments, and Add appends them all and selects the first of them.
// Each time the window becomes active it shows the first list again.
class AddMomentsWindow final : public ToolWindow {
    Q_OBJECT

public:
    AddMomentsWindow();

    void PushButton1_Action();
    void PushButton2_Action();
    void PopupMenu1_Change();
    void Event_Activate() override;

    QPushButton* PushButton1;
    QPushButton* PushButton2;
    QLabel* StaticText1;
    QComboBox* PopupMenu1;
    QTableWidget* list;

protected:
    void Event_Close() override;
};

// The one moment-lists window, built when none is open.
class AddMomentsWindow* AddMomentsWindow();
