#pragma once

#include "windows/toolwindow.h"

class CommitField;
class QLabel;

// A tool window that works from scale readings under the wheels, the moment
// calculator and the quick CG calculator: both show the three wheel arms alike,
// each field with its caption above and its unit label beside it.
class WeighingWindow : public ToolWindow {
    Q_OBJECT

public:
    QLabel* utextnose = nullptr;
    CommitField* Nosefield = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* utext111 = nullptr;
    CommitField* TailField = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* utext121 = nullptr;
    CommitField* MainField = nullptr;
    QLabel* StaticText3 = nullptr;

protected:
    using ToolWindow::ToolWindow;

    // The nose-wheel arm field's left edge at `noseLeft`, and the main and tail
    // fields at their distances from it.
    void CreateArms(int noseLeft);
};
