#include "app/desktop.h"
#include "model/installable.h"

#include <QDesktopServices>

namespace {

class PlatformDesktop final : public Desktop {
public:
    bool OpenUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

PlatformDesktop platform;
Installable<Desktop> installed(platform);

}

Desktop& TheDesktop()
{
    return installed.Get();
}

void InstallDesktop(Desktop* desktop)
{
    installed.Install(desktop);
}
