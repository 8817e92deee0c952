#include "controls/commitfield.h"
#include "model/documentcommands.h"
#include "model/documentnotifier.h"
#include "model/globe.h"
#include "numbers/numbertext.h"
#include "support/activation.h"
#include "support/apptestmain.h"
#include "support/openwindow.h"
#include "support/scripteddialogs.h"
#include "support/startdocument.h"
#include "windows/editor/editgliderwindow.h"
#include "windows/editor/momentlist.h"
#include "windows/graphs/graphwindow.h"
#include "windows/solver/solverwindow.h"
#include "windows/wheels/quickcgwindow.h"
#include "windows/wheels/wheelwindow.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>

// The tool windows on a desktop, each in front with its own menu bar: whatever
// command changes the document, from whichever window, the window in front and the
// main window show the glider now current, in its own units, at once.
namespace {

using Editor = class EditGliderWindow;

const QString kSaveQuestion = QStringLiteral("do you want to save changes first?");

void SetUp(Glider& glider, const QString& name, int units)
{
    glider.Name = name;
    glider.Units = units;
    glider.TailDragger = false;
    glider.NoseWheelArm = -40.0;
    glider.MainWheelArm = 10.0;
    glider.TailWheelArm = 150.0;
    glider.CGForwardLimit = 70.0;
    glider.CGAftLimit = 90.0;
    glider.MaxGross = 1000.0;
    glider.WingArea = 110.0;
    glider.M[0]->Mass = 600.0;
    glider.M[0]->Arm = 100.0;
    for (const auto& [moment, mass, arm] : {std::tuple{"Pilot", 180.0, 40.0}, std::tuple{"Ballast", 10.0, 20.0}}) {
        glider.AddMoment(QLatin1String(moment));
        glider.M.back()->Mass = mass;
        glider.M.back()->Arm = arm;
    }
}

// "Duo", imperial, then "Ka 8", metric and current, both loaded alike; saved to
// `path` so that it can be opened and imported again.
Editor* StartFleet(const QString& path)
{
    Editor* w = StartDocument();
    SetUp(*Globe::Gl, QStringLiteral("Duo"), 0);
    Globe::AddGlider();
    SetUp(*Globe::Gl, QStringLiteral("Ka 8"), 1);
    TheDocumentNotifier().Announce(DocumentChange::Moments | DocumentChange::Units);
    ScriptedDialogs dialogs;
    dialogs.files << path;
    File::SaveAs();
    return w;
}

// The tool window the Tools menu's item opens, once it is in front.
template <typename Window>
Window* OpenTool(const QString& item)
{
    App()->UpdateMenuItems();
    App()->MenuItem(item)->trigger();
    Window* tool = OpenWindow<Window>();
    return tool && Activate(tool) ? tool : nullptr;
}

// Opens the menu with its Alt key in the window in front and chooses the item with
// Return, as a user does with the keyboard.
bool ChooseFromMenuBar(QWidget* window, Qt::Key menuKey, const QString& item)
{
    QTest::keyClick(window, menuKey, Qt::AltModifier);
    if (!QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }))
        return false;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* action = App()->MenuItem(item);
    if (!menu->actions().contains(action) || !action->isEnabled())
        return false;
    menu->setActiveAction(action);
    QTest::keyClick(menu, Qt::Key_Return);
    return true;
}

QString Abbreviation(const Glider& glider, int kind)
{
    Units units;
    units.SetSystem(glider.Units);
    return units.UAbbr(kind);
}

// What each tool window shows of the current glider, and in which units: the
// glider's own.
QStringList ShownByTool(ToolWindow* tool)
{
    if (auto* quick = qobject_cast<class QuickCGWindow*>(tool))
        return {quick->Name->text(), quick->StaticText12->text(), quick->utext121->text()};
    if (auto* wheels = qobject_cast<class WheelWindow*>(tool))
        return {wheels->Name->text(), wheels->Listbox1->item(0, 2)->text().section(u' ', -1),
                wheels->utext121->text()};
    if (auto* solver = qobject_cast<class SolverWindow*>(tool))
        return {solver->PopupVary->itemText(3 + static_cast<int>(Globe::Gl->M.size()) - 1),
                solver->StaticText5->text(), solver->StaticText7->text()};
    auto* graph = qobject_cast<class GraphWindow*>(tool);
    return {graph->PopupX->itemText(graph->PopupX->count() - 1), graph->XUnitsText->text(),
            graph->YUnitsText->text()};
}

QStringList ExpectedOfTool(ToolWindow* tool, const Glider& glider)
{
    const QString mass = Abbreviation(glider, Units::Mass);
    const QString length = Abbreviation(glider, Units::Length);
    const QString name = glider.CallSign.isEmpty() ? glider.Name : glider.Name + " - " + glider.CallSign;
    if (qobject_cast<class QuickCGWindow*>(tool) || qobject_cast<class WheelWindow*>(tool))
        return {name, mass, length};
    if (qobject_cast<class SolverWindow*>(tool))
        return {glider.M.back()->Name + " Mass", "All up Weight (" + mass + ")", "Center of Gravity (" + length + ")"};
    return {glider.M.back()->Name, mass, length};
}

// The graph shows units once its axes are chosen: the CG over the last moment.
void ChooseGraphAxes(ToolWindow* tool)
{
    if (auto* graph = qobject_cast<class GraphWindow*>(tool)) {
        graph->PopupY->setCurrentIndex(0);
        graph->PopupX->setCurrentIndex(graph->PopupX->count() - 1);
    }
}

// The solver opened from the main window, the CG varied and the ballast's mass
// written for a position; in front of a tool window its menu item is disabled.
class SolverWindow* SolverWithBallastWritten()
{
    if (!Activate(EditGliderWindow()))
        return nullptr;
    auto* s = OpenTool<class SolverWindow>(QStringLiteral("ToolsSolver"));
    if (!s)
        return nullptr;
    s->PopupVary->setCurrentIndex(0);
    s->PopupSolve->setCurrentIndex(s->PopupSolve->findData(2));
    s->SliderControl->setValue(150);
    return Globe::Gl->M[2]->Mass != 10.0 ? s : nullptr;
}

QStringList ShownByMainWindow(Editor* w)
{
    return {w->GliderPopup->currentText(), w->utext->text(), w->utext12->text()};
}

QStringList ExpectedOfMainWindow(const Glider& glider)
{
    return {glider.Name, Abbreviation(glider, Units::Length), Abbreviation(glider, Units::Mass)};
}

}

class TestToolWindowsFollow : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Fleet() const { return m_dir.filePath(QStringLiteral("fleet.wtr")); }

private slots:
    void cleanup()
    {
        CloseOpenToolWindows();
    }

    // Every Glider and File command that changes the document or its file, chosen
    // from the menu bar of the tool window in front. New and Open close the tool
    // windows, as their close boxes would; the others leave the window in front
    // showing the glider now current.
    void everyCommandFromEveryToolWindow_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<Qt::Key>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("toolOpen");
        for (const char* tool : {"ToolsQuickCG", "ToolsWheelLoads", "ToolsSolver", "ToolsGraphs"}) {
            const auto row = [tool](const char* command) -> QTestData& {
                return QTest::addRow("%s, %s", tool, command) << QString::fromLatin1(tool);
            };
            row("Glider > Add") << Qt::Key_G << "GlidersAdd" << "New glider" << true;
            row("File > Import") << Qt::Key_F << "FileImport" << "Duo" << true;
            row("File > Save") << Qt::Key_F << "FileSave" << "Ka 8" << true;
            row("File > Save As") << Qt::Key_F << "FileSaveAs" << "Ka 8" << true;
            row("File > Export") << Qt::Key_F << "FileExport" << "Ka 8" << true;
            row("File > New") << Qt::Key_F << "FileNewFile" << "New glider" << false;
            row("File > Open") << Qt::Key_F << "FileOpen" << "Duo" << false;
        }
    }
    void everyCommandFromEveryToolWindow()
    {
        QFETCH(QString, tool);
        QFETCH(Qt::Key, menu);
        QFETCH(QString, item);
        QFETCH(QString, current);
        QFETCH(bool, toolOpen);
        Editor* w = StartFleet(Fleet());
        ToolWindow* window = OpenTool<ToolWindow>(tool);
        QVERIFY(window);
        ChooseGraphAxes(window);
        QCOMPARE(ShownByTool(window), ExpectedOfTool(window, *Globe::Gl));
        QVERIFY(!App()->MenuItem(QStringLiteral("GlidersDelete"))->isEnabled());
        QVERIFY(!App()->MenuItem(QStringLiteral("GlidersClone"))->isEnabled());

        ScriptedDialogs dialogs;
        dialogs.answers << Dialogs::Answer::No;
        dialogs.files << (item == QStringLiteral("FileOpen") || item == QStringLiteral("FileImport")
                              ? Fleet()
                              : m_dir.filePath(item + QStringLiteral(".wtr")));
        Globe::GList.front()->Description = QStringLiteral("unsaved");
        QVERIFY(ChooseFromMenuBar(window, menu, item));
        QTRY_COMPARE(OpenWindow<ToolWindow>() != nullptr, toolOpen);
        QCOMPARE(Globe::Gl->Name, current);
        QCOMPARE(ShownByMainWindow(w), ExpectedOfMainWindow(*Globe::Gl));
        if (toolOpen) {
            ChooseGraphAxes(window);
            QCOMPARE(ShownByTool(window), ExpectedOfTool(window, *Globe::Gl));
        }
        QCOMPARE(dialogs.unexpected, 0);
    }

    // The solver at step 3 when another glider is added from its own menu: it is at
    // step 1 on that glider at once, and its slider works on it.
    void theSolverStartsAgainOnAGliderAddedFromItsMenu()
    {
        StartFleet(Fleet());
        auto* s = OpenTool<class SolverWindow>(QStringLiteral("ToolsSolver"));
        QVERIFY(s);
        s->PopupVary->setCurrentIndex(0);
        s->PopupSolve->setCurrentIndex(s->PopupSolve->findData(2));
        s->SliderControl->setValue(100);
        const std::shared_ptr<Glider> before = Globe::Gl;
        const double written = before->M[2]->Mass;
        QVERIFY(ChooseFromMenuBar(s, Qt::Key_G, QStringLiteral("GlidersAdd")));
        QVERIFY(s->isActiveWindow());
        QCOMPARE(s->PopupVary->currentIndex(), -1);
        QCOMPARE(s->PopupVary->count(), 3 + 1);
        QVERIFY(s->Help->text().startsWith(QStringLiteral("Step #1")));
        s->PopupVary->setCurrentIndex(0);
        s->PopupSolve->setCurrentIndex(0);
        QVERIFY(s->PopupSolve->isEnabled() && s->SliderControl->isEnabled());
        s->SliderControl->setValue(50);
        QCOMPARE(before->M[2]->Mass, written);
    }

    // A cancelled Open keeps every tool window with what the user did in it: the
    // weights typed in the Quick CG, and the masses the solver wrote, which the
    // save question left out and which are written again.
    void aCancelledOpenKeepsTheToolWindows_data()
    {
        QTest::addColumn<Dialogs::Answer>("answer");
        QTest::addColumn<QString>("file");
        QTest::newRow("cancelled at the question") << Dialogs::Answer::Cancel << "";
        QTest::newRow("cancelled in the dialog") << Dialogs::Answer::No << "";
        QTest::newRow("a file that is no document") << Dialogs::Answer::No << "notes.txt";
    }
    void aCancelledOpenKeepsTheToolWindows()
    {
        QFETCH(Dialogs::Answer, answer);
        QFETCH(QString, file);
        Editor* w = StartFleet(Fleet());
        auto* quick = OpenTool<class QuickCGWindow>(QStringLiteral("ToolsQuickCG"));
        QVERIFY(quick);
        quick->EditField14->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(quick->EditField14, "250");
        auto* s = SolverWithBallastWritten();
        QVERIFY(s);
        const double written = Globe::Gl->M[2]->Mass;
        QVERIFY(Activate(w));

        ScriptedDialogs dialogs;
        double massAtQuestion = 0.0;
        dialogs.onShow = [&massAtQuestion] { massAtQuestion = Globe::Gl->M[2]->Mass; };
        dialogs.answers << answer;
        const QString path = file.isEmpty() ? QString() : m_dir.filePath(file);
        if (!path.isEmpty()) {
            QFile notes(path);
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write("notes, no glider");
        }
        if (answer != Dialogs::Answer::Cancel)
            dialogs.files << path;
        Globe::GList.front()->Description = QStringLiteral("unsaved");
        QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialogs.shown.value(0), kSaveQuestion);
        QCOMPARE(massAtQuestion, 10.0);
        QCOMPARE(OpenWindow<class QuickCGWindow>(), quick);
        QCOMPARE(OpenWindow<class SolverWindow>(), s);
        Units metric;
        metric.SetSystem(1);
        QCOMPARE(quick->EditField14->text(), QStringLiteral("250"));
        QCOMPARE(quick->EmptyMainWeight, metric.BaseFromConv(250.0, Units::Mass));
        QCOMPARE(Globe::Gl->M[2]->Mass, written);
        QCOMPARE(s->PopupSolve->currentData().toInt(), 2);
        s->PushButton1->click();
        QCOMPARE(Globe::Gl->M[2]->Mass, 10.0);
    }

    // Save, Save As and Export while the solver stays open write the document as
    // the windows show it, the solver's masses included; its Cancel afterwards
    // takes them back, and the document then differs from the file.
    void savingWithSolverChangesPending_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("Save") << "FileSave";
        QTest::newRow("Save As") << "FileSaveAs";
        QTest::newRow("Export") << "FileExport";
    }
    void savingWithSolverChangesPending()
    {
        QFETCH(QString, item);
        Editor* w = StartFleet(Fleet());
        auto* s = SolverWithBallastWritten();
        QVERIFY(s);
        const double written = Globe::Gl->M[2]->Mass;
        const QString shown = w->Listbox1->item(2, 3)->text();
        ScriptedDialogs dialogs;
        const QString path = item == QStringLiteral("FileSave") ? Fleet() : m_dir.filePath(item + ".wtr");
        if (item != QStringLiteral("FileSave"))
            dialogs.files << path;
        QVERIFY(ChooseFromMenuBar(s, Qt::Key_F, item));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray text = saved.readAll();
        QVERIFY(text.contains("<Name>Ballast</Name><Arm>20</Arm><Liquid>false</Liquid><Mass>" +
                              NumberText::Write(written).toUtf8() + "</Mass>"));
        QCOMPARE(w->Listbox1->item(2, 3)->text(), shown);
        s->PushButton1->click();
        QCOMPARE(Globe::Gl->M[2]->Mass, 10.0);
        QVERIFY(w->Listbox1->item(2, 3)->text() != shown);
        if (item != QStringLiteral("FileExport")) {
            dialogs.answers << Dialogs::Answer::Cancel;
            QVERIFY(File::NeedToSave());
        }
        QCOMPARE(dialogs.unexpected, 0);
    }
};

QUORVEL_APP_TEST_MAIN(TestToolWindowsFollow)
#include "tst_toolwindowsfollow.moc"
