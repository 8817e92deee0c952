// The menu handlers of the application object. Each does its command and returns
// true: a cancelled dialog or a refused command still counts as handled.
#include "app/app.h"

#include "app/desktop.h"
#include "app/helpaddresses.h"
#include "app/splash.h"
#include "pictures/pictures.h"

#include "model/dialogs.h"
#include "model/documentcommands.h"
#include "print/printdialogsequence.h"
#include "print/sheetcommands.h"
#include "windows/editor/editorcommands.h"

#include <QDir>

namespace {

// Hands the address to the desktop. When it has nothing to open it with, the user is
// told what to open by hand, since a Help command that does nothing looks broken.
void OpenOrTell(const QUrl& url, const QString& failure)
{
    if (!TheDesktop().OpenUrl(url))
        TheDialogs().Message(failure);
}

}

bool App::FileSaveAs_Action()
{
    File::SaveAs();
    return true;
}

bool App::FileSave_Action()
{
    File::Save();
    return true;
}

bool App::FileOpen_Action()
{
    File::Open();
    return true;
}

bool App::ToolsSolver_Action()
{
    EditorCommands::ShowSolver();
    return true;
}

bool App::ToolsQuickCG_Action()
{
    EditorCommands::ShowQuickCG();
    return true;
}

bool App::GlidersAdd_Action()
{
    EditorCommands::AddGlider();
    return true;
}

bool App::GlidersDelete_Action()
{
    EditorCommands::DeleteGlider();
    return true;
}

bool App::GlidersClone_Action()
{
    EditorCommands::DuplicateGlider();
    return true;
}

bool App::FileImport_Action()
{
    File::Import();
    return true;
}

bool App::FileExport_Action()
{
    File::Export();
    return true;
}

bool App::FilePageSetup_Action()
{
    RunPageSetup();
    return true;
}

bool App::FilePrint_Action()
{
    PrintSheet();
    return true;
}

bool App::ToolsWheelLoads_Action()
{
    EditorCommands::ShowWheelLoads();
    return true;
}

bool App::FilePrintPreview_Action()
{
    PreviewSheet();
    return true;
}

bool App::HelpGettingStarted_Action()
{
    const QString guide = UserGuidePath();
    OpenOrTell(QUrl::fromLocalFile(guide),
               QStringLiteral("Could not open the user guide.  Open this file by hand:\n") + QDir::toNativeSeparators(guide));
    return true;
}

bool App::ToolsGraphs_Action()
{
    EditorCommands::ShowGraphs();
    return true;
}

bool App::HelpAboutQuorvel_Action()
{
    splash()->Timed = false;
    splash()->Show();
    return true;
}

bool App::HelpSendFeedback_Action()
{
    OpenOrTell(QUrl(QStringLiteral("mailto:") + HelpAddresses::Feedback),
               QStringLiteral("Could not start a mail program.  Send your feedback by hand to:\n") + HelpAddresses::Feedback);
    return true;
}

bool App::HelpQuorvelWebsite_Action()
{
    OpenOrTell(QUrl(HelpAddresses::Website),
               QStringLiteral("Could not open a web browser.  Open this address by hand:\n") + HelpAddresses::Website);
    return true;
}

bool App::FileNewFile_Action()
{
    File::NewGliderFile();
    return true;
}
