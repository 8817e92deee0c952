/*
 * Runs each of six tool-window commands at four application font sizes, 24 rows in all, and fails
 * a row if the opened window cuts off a text or a dialog was shown. The font found at the start is
 * the base for each row and is put back after it.
 */
#include "support/apptestmain.h"
#include "support/cutofftexts.h"
#include "support/fixedwindows.h"
#include "support/openwindow.h"
#include "support/scripteddialogs.h"
#include "support/startdocument.h"
#include "windows/toolwindow.h"

#include <QAction>
#include <QPushButton>

using namespace FixedWindows;

// The tool windows stand at fixed places, laid out for text of the program's own
// size: whatever size the desktop gives its text, every text shows whole.
class TestToolWindowTextSize : public QObject {
    Q_OBJECT

    QFont m_desktop;

private slots:
    void initTestCase() { m_desktop = QApplication::font(); }
    // Qt Test runs this after each row, even one that a failed check ended early, so no window or
    // font size carries over.
    void cleanup()
    {
        CloseOpenToolWindows();
        QApplication::setFont(m_desktop);
    }

    void noTextIsCut_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("points");
        for (const char* command :
             {"CalcButton", "BevelButton5", "ToolsQuickCG", "ToolsWheelLoads", "ToolsSolver", "ToolsGraphs"})
            for (int points : {9, 10, 11, 12})
                QTest::addRow("%s, %d points", command, points) << QString::fromLatin1(command) << points;
    }
    void noTextIsCut()
    {
        QFETCH(QString, command);
        QFETCH(int, points);
        // Copying the saved font changes the size alone; it is set before the tool window opens.
        QFont desktop = m_desktop;
        desktop.setPointSize(points);
        QApplication::setFont(desktop);
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        StartNoseWheelGlider(w);
        Open(w, command);
        const ToolWindow* window = OpenWindow<ToolWindow>();
        QVERIFY(window);
        QCOMPARE(CutOffTexts(*window->Content()), QStringList{});
        QVERIFY(dialogs.shown.isEmpty());
    }
};

QUORVEL_APP_TEST_MAIN(TestToolWindowTextSize)
#include "tst_toolwindowtextsize.moc"
