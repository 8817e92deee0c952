#pragma once

#include "windows/editor/applicationshell.h"

#include <QApplication>
#include <functional>

class MenuActions;
class QAction;

// The application object: its events build the first document, receive documents
// from the desktop, put the save question before a quit, enable the menu items and
// report errors that no handler caught; its handlers carry the menu commands. It is
// the main window's shell: the main window's close and the documents dropped on it
// come here.
class App : public QApplication, public ApplicationShell {
    Q_OBJECT

public:
    App(int& argc, char** argv);
    ~App() override;

    void Event_OpenDocument(const QString& item) override;
    void Event_Open();
    bool Event_CancelClose();
    void Event_EnableMenuItems();
    bool Event_UnhandledException(const QString& message);

    bool FileSaveAs_Action();
    bool FileSave_Action();
    bool FileOpen_Action();
    bool ToolsSolver_Action();
    bool ToolsQuickCG_Action();
    bool GlidersAdd_Action();
    bool GlidersDelete_Action();
    bool GlidersClone_Action();
    bool FileImport_Action();
    bool FileExport_Action();
    bool FilePageSetup_Action();
    bool FilePrint_Action();
    bool ToolsWheelLoads_Action();
    bool FilePrintPreview_Action();
    bool HelpGettingStarted_Action();
    bool ToolsGraphs_Action();
    bool HelpAboutQuorvel_Action();
    bool HelpSendFeedback_Action();
    bool HelpQuorvelWebsite_Action();
    bool FileNewFile_Action();

    // The shared action of a menu item, by its name; null for an unknown name.
    QAction* MenuItem(const QString& name) const;
    // Choosing the item, by mouse or shortcut, calls the handler.
    void AddMenuHandler(const QString& name, std::function<bool()> handler);
    // Items with auto-enable on are enabled, the others only by the enabling handlers.
    void UpdateMenuItems();

    bool RequestQuit() override;
    bool Quitting() const override;

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    void BindEditCommands();

    MenuActions* m_actions;
    bool m_quitting = false;
};

// The one application object.
class App* App();
