#pragma once

#include <QTest>
#include <QWidget>

// Asks the window manager to bring the window to the front and waits until it is
// the active window. A request carries the time of the last event the program saw,
// and the window manager passes over one older than its own last change of focus,
// as when it has just focused a new window: the request is made again until the
// window is active. A tool window is the main window's child, so the main window's
// activation must not count for it (as qWaitForWindowActive would count it): the
// window itself is asked.
inline bool Activate(QWidget* window)
{
    for (int request = 0; request < 10; ++request) {
        window->raise();
        window->activateWindow();
        if (QTest::qWaitFor([window] { return window->isActiveWindow(); }, 500))
            return true;
    }
    return false;
}
