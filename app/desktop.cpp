#include "app/desktop.h"
#include "model/installable.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace {

class PlatformDesktop final : public Desktop {
public:
    bool OpenUrl(const QUrl& url) override
    {
        // The platform hands a file to its opener without looking, and a missing
        // file then fails out of sight.
        if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
            return false;
        return QDesktopServices::openUrl(url);
    }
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
