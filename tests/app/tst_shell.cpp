/*
 * Exercises the toolbar, the tool windows, the splash and the help commands of the main window.
 * Toolbar items are found by object name and triggered, and the outcome is read from Globe, the
 * glider popup, the open windows and the recorded messages. Cases that need a known document call
 * StartDocument first, and those without a glider empty Globe::GList and call InitializeWindow so
 * that the window follows. Help commands go to a RecordingDesktop, so no outside program is
 * started.
 */
#include "app/desktop.h"
#include "app/helpaddresses.h"
#include "app/splash.h"
#include "model/globe.h"
#include "pictures/pictures.h"
#include "support/apptestmain.h"
#include "support/scripteddialogs.h"
#include "support/startdocument.h"
#include "windows/editor/tools.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QDir>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>

namespace {

// Installs itself for as long as it lives and passes null to InstallDesktop when destroyed. It
// must therefore be created before the help command is triggered, and two of them should not
// overlap, as the first one destroyed would also end the other's turn.
class RecordingDesktop final : public Desktop {
public:
    explicit RecordingDesktop(bool opens) : m_opens(opens) { InstallDesktop(this); }
    ~RecordingDesktop() override { InstallDesktop(nullptr); }
    QList<QUrl> opened;
    bool OpenUrl(const QUrl& url) override
    {
        opened << url;
        return m_opens;
    }

private:
    // The answer given for every address: false plays a desktop that has no program for it.
    bool m_opens;
};

// findChild compares names with regard to case, unlike CommandOf, so the spelling must match the
// toolbar's own, such as "loadTool" beside "GraphTool". An unknown name gives null.
QAction* ToolItem(const char* name)
{
    return EditGliderWindow()->Tools1->findChild<QAction*>(QLatin1String(name));
}

}

class TestShell : public QObject {
    Q_OBJECT

private slots:
    void toolCommandsAreFoundWithoutRegardToCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<ToolCommand>("command");
        QTest::newRow("add") << "AddGliderTool" << ToolCommand::AddGlider;
        QTest::newRow("delete") << "DeleteGliderTool" << ToolCommand::DeleteGlider;
        QTest::newRow("duplicate") << "DupeGliderTool" << ToolCommand::DuplicateGlider;
        QTest::newRow("quick CG in lower case") << "quickCGTool" << ToolCommand::QuickCG;
        QTest::newRow("solver") << "SolverTool" << ToolCommand::Solver;
        QTest::newRow("wheel load in lower case") << "loadTool" << ToolCommand::WheelLoad;
        QTest::newRow("graph") << "GraphTool" << ToolCommand::Graph;
        // An item that stands for no command yields None instead of failing.
        QTest::newRow("separator") << "ToolItem4" << ToolCommand::None;
    }
    void toolCommandsAreFoundWithoutRegardToCase()
    {
        QFETCH(QString, name);
        QFETCH(ToolCommand, command);
        QCOMPARE(CommandOf(name), command);
    }

    void toolbarItems()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        QStringList captions;
        // Separators have no caption to compare, so a dash marks their place and the order of the
        // groups is checked too.
        for (const QAction* item : EditGliderWindow()->Tools1->actions())
            captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
        QCOMPARE(captions, (QStringList{"Add", "Delete", "Duplicate", "-", "Quick CG", "Solver", "Graph", "Wheel Load"}));
        QVERIFY(ToolItem("loadTool")->isChecked());
    }

    void gliderButtonsRebuildTheWindow()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        ToolItem("DupeGliderTool")->trigger();
        QCOMPARE(w->GliderPopup->count(), 2);
        QCOMPARE(w->GliderPopup->currentText(), QStringLiteral("copy of New glider"));
        ToolItem("AddGliderTool")->trigger();
        QCOMPARE(w->GliderPopup->currentText(), QStringLiteral("New glider"));
        // One glider became two by duplicating and three by adding. The new one goes to the end
        // and is selected, hence index 2.
        QCOMPARE(Globe::SelectedGlider, 2);
        ToolItem("DeleteGliderTool")->trigger();
        ToolItem("DeleteGliderTool")->trigger();
        // Three deletions against three gliders: the first two leave one, and the third is refused
        // with the single message checked below.
        ToolItem("DeleteGliderTool")->trigger();
        QCOMPARE(dialogs.shown, QStringList{"Cannot delete the only remaining glider."});
        QCOMPARE(w->GliderPopup->count(), 1);
        QVERIFY(w->GroupBox1->isVisible());
    }

    void gliderButtonsDoNothingWithoutAGlider()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        Globe::GList.clear();
        // The list was emptied behind the window's back, so the window has to be rebuilt before
        // its buttons are tried.
        w->InitializeWindow();
        ToolItem("DeleteGliderTool")->trigger();
        ToolItem("DupeGliderTool")->trigger();
        QVERIFY(Globe::GList.empty());
        QVERIFY(dialogs.shown.isEmpty());
        // Adding is the one glider button that still works on an empty list, and it brings the
        // glider's controls back.
        ToolItem("AddGliderTool")->trigger();
        QCOMPARE(Globe::GList.size(), std::size_t(1));
        QVERIFY(w->GroupBox1->isVisible());
    }

    // The toolbar and the menus run the same command: without a glider the windows
    // that work on one do not open, whichever way they are asked for.
    void toolWindowsNeedAGlider_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("opens");
        for (const char* tool : {"SolverTool", "GraphTool", "loadTool", "ToolsSolver", "ToolsGraphs",
                                 "ToolsWheelLoads"})
            QTest::newRow(tool) << tool << false;
        // Quick CG works without a glider, so it opens from the toolbar and from the menu alike.
        QTest::newRow("quickCGTool") << "quickCGTool" << true;
        QTest::newRow("ToolsQuickCG") << "ToolsQuickCG" << true;
    }
    void toolWindowsNeedAGlider()
    {
        QFETCH(QString, tool);
        QFETCH(bool, opens);
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        Globe::GList.clear();
        // With no gliders there is no valid index, so the selection is set to -1 along with the
        // empty list.
        Globe::SelectedGlider = -1;
        w->InitializeWindow();
        // The menu handlers are called directly. Triggering a disabled menu item would do nothing,
        // and the test would pass without reaching the handler's own check.
        const QList<std::pair<QString, bool (App::*)()>> handlers{
            {"ToolsSolver", &App::ToolsSolver_Action}, {"ToolsGraphs", &App::ToolsGraphs_Action},
            {"ToolsWheelLoads", &App::ToolsWheelLoads_Action}, {"ToolsQuickCG", &App::ToolsQuickCG_Action}};
        for (const auto& [name, handler] : handlers)
            if (name == tool)
                (App()->*handler)();
        // Only toolbar names end in "Tool"; the menu names start with "Tools" but end otherwise,
        // so each row takes exactly one of the two ways.
        if (tool.endsWith(QStringLiteral("Tool")))
            ToolItem(tool.toLatin1().constData())->trigger();
        QCOMPARE(OpenWindow<ToolWindow>() != nullptr, opens);
        QVERIFY(dialogs.shown.isEmpty());
    }

    void timedSplashHidesItself()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        class splash* window = splash();
        // Set before Show, which starts the timer for a timed splash and leaves it stopped for the
        // About box.
        window->Timed = true;
        window->Show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(window->version->text(), QStringLiteral("Version 1.0.1"));
        QVERIFY(window->Timer1->isActive());
        QCOMPARE(window->Timer1->interval(), 3000);
        // Calls the timer's action directly instead of waiting out its 3000 milliseconds.
        window->Timer1_Action();
        QVERIFY(!window->isVisible());
        // Hiding keeps the window: splash() returns the same object and does not bring it back
        // into view.
        QCOMPARE(splash(), window);
        QVERIFY(!window->isVisible());
        QCOMPARE(splash(), window);
    }

    void aboutBoxStaysUntilClosed()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        App()->MenuItem(QStringLiteral("HelpAboutQuorvel"))->trigger();
        class splash* window = splash();
        // The Return key below is meant for the active window, so the test waits for the
        // activation first.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(!window->Timed);
        QVERIFY(!window->Timer1->isActive());
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(!window->isVisible());
        // Shown a second time because the key has already closed it; the button has to work on its
        // own.
        window->Show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::mouseClick(window->BevelButton1, Qt::LeftButton);
        QVERIFY(!window->isVisible());
    }

    void helpCommandsHandTheirAddressesToThePlatform()
    {
        ScriptedDialogs dialogs;
        RecordingDesktop desktop(true);
        App()->MenuItem(QStringLiteral("HelpGettingStarted"))->trigger();
        App()->MenuItem(QStringLiteral("HelpSendFeedback"))->trigger();
        App()->MenuItem(QStringLiteral("HelpQuorvelWebsite"))->trigger();
        QCOMPARE(desktop.opened.size(), 3);
        QCOMPARE(desktop.opened[0], QUrl::fromLocalFile(ResourcesFolder() + QStringLiteral("/Quorvel_User_Guide.pdf")));
        QCOMPARE(desktop.opened[1], QUrl(QStringLiteral("mailto:") + HelpAddresses::Feedback));
        QCOMPARE(desktop.opened[2], QUrl(HelpAddresses::Website));
        // The comparisons above use the same constants as the program and would hold for any
        // value. The schemes are checked separately, so that an address of the wrong kind is
        // noticed.
        QCOMPARE(desktop.opened[1].scheme(), QStringLiteral("mailto"));
        QCOMPARE(desktop.opened[2].scheme(), QStringLiteral("https"));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // A desktop without a PDF viewer, mail program or browser: the user is told
    // which file or address to open by hand.
    void failedHelpCommandsNameTheirFileOrAddress()
    {
        ScriptedDialogs dialogs;
        RecordingDesktop desktop(false);
        StartDocument();
        // Each refused address must produce one message, in the order of the commands. The file
        // path is expected with the platform's own separators, so the user can copy it as it
        // stands.
        for (const char* item : {"HelpGettingStarted", "HelpSendFeedback", "HelpQuorvelWebsite"})
            App()->MenuItem(QLatin1String(item))->trigger();
        QCOMPARE(dialogs.shown,
                 (QStringList{QStringLiteral("Could not open the user guide.  Open this file by hand:\n") +
                                  QDir::toNativeSeparators(ResourcesFolder() + QStringLiteral("/Quorvel_User_Guide.pdf")),
                              QStringLiteral("Could not start a mail program.  Send your feedback by hand to:\n") +
                                  HelpAddresses::Feedback,
                              QStringLiteral("Could not open a web browser.  Open this address by hand:\n") +
                                  HelpAddresses::Website}));
    }

    void wheelLoadKeepsItsPushedLook()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        // The click goes to the button the toolbar made for the action, since the button's own
        // checked state decides how it looks.
        auto* button = qobject_cast<QToolButton*>(EditGliderWindow()->Tools1->widgetForAction(ToolItem("loadTool")));
        QVERIFY(button);
        // A checkable button normally changes its state with each click, so one of two clicks
        // would leave it unchecked if nothing restored it.
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(button->isChecked());
            QVERIFY(ToolItem("loadTool")->isChecked());
        }
    }
};

QUORVEL_APP_TEST_MAIN(TestShell)
#include "tst_shell.moc"
