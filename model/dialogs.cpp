#include "model/dialogs.h"

namespace {

class DeclineAll final : public Dialogs {
public:
    Answer Ask(const QString&, Buttons buttons, Icon) override
    {
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
    QString ChooseOpenFile(const QStringList&) override { return {}; }
    QString ChooseSaveFile(const QStringList&, const QString&) override { return {}; }
};

DeclineAll declineAll;
Dialogs* installed = nullptr;

}

Dialogs& TheDialogs()
{
    return installed ? *installed : declineAll;
}

void InstallDialogs(Dialogs* dialogs)
{
    installed = dialogs;
}
