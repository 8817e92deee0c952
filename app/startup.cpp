/*
 * Brings the program up and takes it down again in a fixed order. Main creates the application
 * object, installs the dialogs and window seams, binds the menu handlers, and only then lets
 * Launch make windows and the first document. The installed objects are locals of Main, so each is
 * uninstalled before it is destroyed, and the application object, created first, goes last.
 */
#include "app/startup.h"

#include "app/afterfirstpaint.h"
#include "app/app.h"
#include "app/qtdialogs.h"
#include "app/splash.h"
#include "model/dialogs.h"
#include "model/documentview.h"
#include "model/filetypes.h"
#include "print/printdialogs.h"
#include "print/qtprintdialogs.h"
#include "windows/editor/editgliderwindow.h"

#include <memory>

namespace {

void InitFileTypes()
{
    FileTypes::Initialize();
}

// QApplication keeps using argc by reference, so it must refer to a variable that outlives the
// object; Main's own parameter does.
std::unique_ptr<class App> NewAppInstance(int& argc, char** argv)
{
    return std::make_unique<class App>(argc, argv);
}

}

WindowSeams::WindowSeams()
{
    InstallDocumentView(&m_view);
    InstallToolWindowHost(&m_host);
}

// Runs before the members are destroyed, so no installed pointer outlives m_view or m_host.
WindowSeams::~WindowSeams()
{
    InstallToolWindowHost(nullptr);
    InstallDocumentView(nullptr);
}

void ApplicationAddMenuHandlers(class App& app)
{
    const QList<std::pair<const char*, bool (App::*)()>> handlers{
        {"FileSaveAs", &App::FileSaveAs_Action},
        {"FileSave", &App::FileSave_Action},
        {"FileOpen", &App::FileOpen_Action},
        {"ToolsSolver", &App::ToolsSolver_Action},
        {"ToolsQuickCG", &App::ToolsQuickCG_Action},
        {"GlidersAdd", &App::GlidersAdd_Action},
        {"GlidersDelete", &App::GlidersDelete_Action},
        {"GlidersClone", &App::GlidersClone_Action},
        {"FileImport", &App::FileImport_Action},
        {"FileExport", &App::FileExport_Action},
        {"FilePageSetup", &App::FilePageSetup_Action},
        {"FilePrint", &App::FilePrint_Action},
        {"ToolsWheelLoads", &App::ToolsWheelLoads_Action},
        {"FilePrintPreview", &App::FilePrintPreview_Action},
        {"HelpGettingStarted", &App::HelpGettingStarted_Action},
        {"ToolsGraphs", &App::ToolsGraphs_Action},
        {"HelpAboutQuorvel", &App::HelpAboutQuorvel_Action},
        {"HelpSendFeedback", &App::HelpSendFeedback_Action},
        {"HelpQuorvelWebsite", &App::HelpQuorvelWebsite_Action},
        {"FileNewFile", &App::FileNewFile_Action},
    };
    // Each lambda copies its member pointer, as the list ends with this function, but holds app by
    // reference, so app must outlive the bindings.
    for (const auto& [name, handler] : handlers)
        app.AddMenuHandler(QLatin1String(name), [&app, handler = handler] { return (app.*handler)(); });
}

namespace {

void MakeDefaultView()
{
    EditGliderWindow();
}

// A desktop hands a document over as a path on the command line at launch.
QString DocumentArgument(const QStringList& arguments)
{
    // Index 0 is the program itself. From {"prog", "-x", "a.wtr", "b.wtr"} the result is "a.wtr";
    // later paths are ignored.
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (!arguments[i].startsWith(u'-'))
            return arguments[i];
    return {};
}

}

// The AfterFirstPaint object is not kept here: it deletes itself after running, or goes with the
// main window, its parent as first in the list.
void Launch(class App& app, const QStringList& arguments)
{
    MakeDefaultView();
    app.Event_Open();
    const QString document = DocumentArgument(arguments);
    // Reading a large document takes a while: the main window and the splash over
    // it are painted first, with the untitled document, which the one handed over
    // then replaces.
    if (!document.isEmpty())
        new AfterFirstPaint({EditGliderWindow(), splash()},
                            [&app, document] { app.Event_OpenDocument(document); });
}

int Main(int argc, char** argv)
{
    InitFileTypes();
    std::unique_ptr<class App> app = NewAppInstance(argc, argv);
    QtDialogs dialogs;
    InstallDialogs(&dialogs);
    QtPrintDialogs printDialogs;
    InstallPrintDialogs(&printDialogs);
    // Stays installed until Main returns, and is destroyed before the dialogs and the application
    // object.
    const WindowSeams seams;
    ApplicationAddMenuHandlers(*app);
    Launch(*app, app->arguments());
    const int code = app->exec();
    InstallPrintDialogs(nullptr);
    InstallDialogs(nullptr);
    return code;
}
