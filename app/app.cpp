/*
 * Routes what reaches the whole process, such as menu triggers, documents from the desktop, quits
 * and escaped exceptions, to the document commands in File and Globe. Menu items are found by name
 * in one MenuActions object, so menus, shortcuts and enabling act on the same QAction. The
 * constructor binds Quit and the Edit commands; the other handlers arrive later through
 * AddMenuHandler.
 */
#include "app/app.h"

#include "app/disclaimer.h"
#include "app/editcommands.h"
#include "app/splash.h"
#include "controls/command.h"
#include "controls/pendingentry.h"
#include "controls/programfont.h"
#include "menus/menuactions.h"
#include "menus/menubar1.h"
#include "model/dialogs.h"
#include "model/documentcommands.h"
#include "model/documenttext.h"
#include "model/globe.h"
#include "windows/editor/editgliderwindow.h"

#include <QAction>
#include <QFileOpenEvent>
#include <QWindow>

App::App(int& argc, char** argv)
    : QApplication(argc, argv),
      m_actions(new MenuActions(this))
{
    // Message boxes have no title of their own; the window manager shows this name.
    setApplicationName(QStringLiteral("Quorvel"));
    // Before any window is built, so that each is laid out in the program's font.
    ProgramFont::Register();
    connect(MenuItem(QStringLiteral("FileQuit")), &QAction::triggered, this, &App::RequestQuit);
    BindEditCommands();
    connect(m_actions, &MenuActions::Enabling, this, &App::Event_EnableMenuItems);
    // A shortcut fires without its menu being opened, so the enabled states are also refreshed
    // when another window takes the focus.
    connect(this, &QGuiApplication::focusWindowChanged, this, &App::UpdateMenuItems);
    InstallApplicationShell(this);
}

App::~App()
{
    InstallApplicationShell(nullptr);
}

// The cast is unchecked and holds because Main makes this class the application object; before
// that object exists the result is null.
class App* App()
{
    return static_cast<class App*>(QCoreApplication::instance());
}

void App::BindEditCommands()
{
    const QList<std::pair<const char*, EditCommand>> commands{
        {"EditUndo", EditCommand::Undo}, {"EditCut", EditCommand::Cut}, {"EditCopy", EditCommand::Copy},
        {"EditPaste", EditCommand::Paste}, {"EditClear", EditCommand::Clear},
        {"EditSelectAll", EditCommand::SelectAll}};
    for (const auto& [name, command] : commands)
        connect(MenuItem(QLatin1String(name)), &QAction::triggered, this,
                [command] { ApplyToFocusedField(command); });
}

QAction* App::MenuItem(const QString& name) const
{
    return m_actions->Item(name);
}

void App::AddMenuHandler(const QString& name, std::function<bool()> handler)
{
    Command::Bind(MenuItem(name), [handler = std::move(handler)] { handler(); });
}

void App::UpdateMenuItems()
{
    m_actions->Update();
}

void App::Event_Open()
{
    Globe::Disclaimer = kDisclaimer;
    Globe::U = std::make_unique<Units>();
    Globe::AddGlider();
    // Taken after the glider is added, so that the untouched first document compares as saved.
    File::LastSaved = File::WriteDocumentUtf8();
    EditGliderWindow()->Show();
    splash()->Timed = true;
}

void App::Event_OpenDocument(const QString& item)
{
    // DragOpen takes no argument: the path reaches it through File::f, which must be set first.
    File::f = item;
    File::DragOpen();
}

bool App::Event_CancelClose()
{
    return File::NeedToSave();
}

void App::Event_EnableMenuItems()
{
    for (QAction* item : {FileSave(), FileSaveAs(), FilePrint(), FileExport()})
        item->setEnabled(true);
}

bool App::Event_UnhandledException(const QString& message)
{
    TheDialogs().Message(QStringLiteral("Error encountered: ") + message);
    return false;
}

bool App::RequestQuit()
{
    // closeAllWindows() below closes the main window, whose close asks here again; the flag, set
    // before it, grants that nested request without a second save question.
    if (m_quitting)
        return true;
    // A pending entry has to be in the document before the document is checked for changes.
    CommitPendingEntry();
    if (Event_CancelClose())
        return false;
    m_quitting = true;
    closeAllWindows();
    quit();
    return true;
}

bool App::Quitting() const
{
    return m_quitting;
}

bool App::notify(QObject* receiver, QEvent* event)
{
    // An error that escapes a handler is reported and the program runs on, so that
    // the document can still be saved.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        Event_UnhandledException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        Event_UnhandledException(QString());
    }
    return false;
}

bool App::event(QEvent* event)
{
    // macOS sends a document opened from the Finder as this event; a path on the command line goes
    // through Launch instead.
    if (event->type() == QEvent::FileOpen) {
        Event_OpenDocument(static_cast<QFileOpenEvent*>(event)->file());
        return true;
    }
    return QApplication::event(event);
}
