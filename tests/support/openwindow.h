#pragma once

#include <QApplication>
#include <QWidget>

// The visible window of the class, or null: a tool window closed by the user may
// still wait for its deferred delete, hidden.
template <typename Window>
Window* OpenWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}
