#include "support/apptestmain.h"
#include "support/cutofftexts.h"
#include "support/openwindow.h"
#include "support/scripteddialogs.h"
#include "support/startdocument.h"
#include "windows/toolwindow.h"

#include <QAction>
#include <QPushButton>

namespace {

// A glider on a nose wheel with a moment selected after its Empty Glider moment,
// so that every window shows all its rows.
void StartNoseWheelGlider(class EditGliderWindow* w)
{
    Glider& glider = *Globe::Gl;
    glider.TailDragger = false;
    glider.NoseWheelArm = -30.0;
    glider.MainWheelArm = 10.0;
    glider.TailWheelArm = 180.0;
    glider.M.front()->Mass = 550.0;
    glider.AddMoment(QStringLiteral("Pilot"));
    glider.M.back()->Mass = 180.0;
    glider.M.back()->Arm = 40.0;
    glider.MomentIndex = 1;
    w->InitializeWindow();
}

void Open(class EditGliderWindow* w, const QString& command)
{
    if (command == QStringLiteral("CalcButton"))
        QTest::mouseClick(w->CalcButton, Qt::LeftButton);
    else if (command == QStringLiteral("BevelButton5"))
        QTest::mouseClick(w->BevelButton5, Qt::LeftButton);
    else {
        App()->UpdateMenuItems();
        App()->MenuItem(command)->trigger();
    }
}

}

// The tool windows stand at fixed places, laid out for text of the program's own
// size: whatever size the desktop gives its text, every text shows whole.
class TestToolWindowTextSize : public QObject {
    Q_OBJECT

    QFont m_desktop;

private slots:
    void initTestCase() { m_desktop = QApplication::font(); }
    void cleanup()
    {
        while (ToolWindow* window = OpenWindow<ToolWindow>())
            window->close();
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
