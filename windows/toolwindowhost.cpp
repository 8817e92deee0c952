/*
 * Keeps the one host through which tool windows reach the main window; its default offers no
 * window and ignores focus requests.
 */
#include "windows/toolwindowhost.h"

#include "model/installable.h"

namespace {

class NoHost final : public ToolWindowHost {
public:
    QWidget* MainWindow() override { return nullptr; }
    void FocusMomentsList() override {}
};

NoHost noHost;
Installable<ToolWindowHost> installed(noHost);

}

ToolWindowHost& TheToolWindowHost()
{
    return installed.Get();
}

void InstallToolWindowHost(ToolWindowHost* host)
{
    installed.Install(host);
}
