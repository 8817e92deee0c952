#include "model/dialogs.h"
#include "model/installable.h"

namespace {

class DeclineAll final : public Dialogs {
public:
    Answer Ask(const QString&, Buttons buttons, Icon) override
    {
        // A box with only an Ok button has no Cancel to return.
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
    QString ChooseOpenFile(const QStringList&) override { return {}; }
    QString ChooseSaveFile(const QStringList&, const QString&) override { return {}; }
};

// Defined before the holder, which is constructed from it.
DeclineAll declineAll;
Installable<Dialogs> installed(declineAll);

}

Dialogs& TheDialogs()
{
    return installed.Get();
}

void InstallDialogs(Dialogs* dialogs)
{
    installed.Install(dialogs);
}
