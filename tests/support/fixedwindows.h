#pragma once

#include "app/app.h"
#include "model/globe.h"
#include "windows/editor/editgliderwindow.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

// The windows laid out at fixed places, opened as the user opens them, on a glider
// that makes every one of them show all its rows.
namespace FixedWindows {

// A glider on a nose wheel with a pilot selected after its Empty Glider moment.
inline void StartNoseWheelGlider(class EditGliderWindow* w)
{
    Glider& glider = *Globe::Gl;
    glider.Name = QStringLiteral("Duo Discus");
    glider.CallSign = QStringLiteral("DD");
    glider.TailDragger = false;
    glider.NoseWheelArm = -30.0;
    glider.MainWheelArm = 10.0;
    glider.TailWheelArm = 180.0;
    glider.M.front()->Mass = 550.0;
    glider.AddMoment(QStringLiteral("Pilot"));
    glider.M.back()->Mass = 180.0;
    glider.M.back()->Arm = 40.0;
    glider.MomentIndex = 1;
    w->InitializeWindow();
}

// The main window's button of that name ("CalcButton", "BevelButton5") clicked, or
// the menu item of that name chosen.
inline void Open(class EditGliderWindow* w, const QString& command)
{
    if (command == QStringLiteral("CalcButton"))
        QTest::mouseClick(w->CalcButton, Qt::LeftButton);
    else if (command == QStringLiteral("BevelButton5"))
        QTest::mouseClick(w->BevelButton5, Qt::LeftButton);
    else {
        App()->UpdateMenuItems();
        App()->MenuItem(command)->trigger();
    }
}

}
