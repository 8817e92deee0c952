#pragma once

#include <functional>

class QAbstractButton;
class QAction;

// The one way the program starts a command the user chose: a menu item or its
// shortcut, a toolbar item, a button of a window. Each first commits the pending
// entry, then runs the command, so no typed value is lost to it.
namespace Command {

void Bind(QAction* item, std::function<void()> command);
void Bind(QAbstractButton* button, std::function<void()> command);

}
