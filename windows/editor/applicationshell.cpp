/*
 * Hands out the shell that InstallApplicationShell was given; until then noShell stands in,
 * agreeing to a quit without ending anything and dropping an opened document.
 */
#include "windows/editor/applicationshell.h"

#include "model/installable.h"

namespace {

class NoShell final : public ApplicationShell {
public:
    bool Quitting() const override { return false; }
    bool RequestQuit() override { return true; }
    void Event_OpenDocument(const QString&) override {}
};

NoShell noShell;
Installable<ApplicationShell> installed(noShell);

}

ApplicationShell& TheApplicationShell()
{
    return installed.Get();
}

void InstallApplicationShell(ApplicationShell* shell)
{
    installed.Install(shell);
}
