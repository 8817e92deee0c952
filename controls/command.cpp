/*
 * Both overloads connect the control's signal to one wrapper, which fixes the order of commit and
 * command.
 */
#include "controls/command.h"

#include "controls/pendingentry.h"

#include <QAbstractButton>
#include <QAction>

namespace Command {

namespace {

auto CommittingFirst(std::function<void()> command)
{
    return [command = std::move(command)] {
        CommitPendingEntry();
        command();
    };
}

}

void Bind(QAction* item, std::function<void()> command)
{
    // The item is also the connection's context, so the binding ends with it. Binding again adds a
    // command and replaces none.
    QObject::connect(item, &QAction::triggered, item, CommittingFirst(std::move(command)));
}

void Bind(QAbstractButton* button, std::function<void()> command)
{
    QObject::connect(button, &QAbstractButton::clicked, button, CommittingFirst(std::move(command)));
}

}
