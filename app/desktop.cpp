#include "app/desktop.h"

#include <QDesktopServices>

namespace {

class PlatformDesktop final : public Desktop {
public:
    bool OpenUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

PlatformDesktop platform;
Desktop* installed = nullptr;

}

Desktop& TheDesktop()
{
    return installed ? *installed : platform;
}

void InstallDesktop(Desktop* desktop)
{
    installed = desktop;
}
