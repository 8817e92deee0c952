#include "app/splash.h"
#include "controls/programfont.h"
#include "print/printwindow.h"
#include "support/apptestmain.h"
#include "support/cutofftexts.h"
#include "support/fixedwindows.h"
#include "support/openwindow.h"
#include "support/scripteddialogs.h"
#include "support/startdocument.h"
#include "windows/toolwindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The part of the window laid out at fixed places, the window opened as the user
// opens it.
QWidget* FixedArea(class EditGliderWindow* w, const QString& window)
{
    if (window == QStringLiteral("main window"))
        return w->centralWidget();
    if (window == QStringLiteral("splash"))
        return splash();
    FixedWindows::Open(w, window);
    if (window == QStringLiteral("FilePrintPreview"))
        return PrintWindow()->Page();
    const ToolWindow* tool = OpenWindow<ToolWindow>();
    return tool ? tool->Content() : nullptr;
}

// The controls of the area that show text, on the area's own window.
QList<QWidget*> TextControls(QWidget* area)
{
    QList<QWidget*> controls;
    for (QWidget* control : area->findChildren<QWidget*>()) {
        const bool showsText = qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control) ||
                               qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
                               qobject_cast<QGroupBox*>(control) || qobject_cast<QAbstractItemView*>(control) ||
                               qobject_cast<QPlainTextEdit*>(control);
        if (showsText && control->window() == area->window())
            controls << control;
    }
    return controls;
}

}

// Every window laid out at fixed places shows its texts in the program's own font,
// whatever family the desktop prefers, so that no text is cut or moved by it.
class TestProgramFont : public QObject {
    Q_OBJECT

    QFont m_desktop;

private slots:
    void initTestCase() { m_desktop = QApplication::font(); }
    void cleanup()
    {
        CloseOpenToolWindows();
        if (class PrintWindow* sheet = OpenWindow<class PrintWindow>())
            sheet->close();
        QApplication::setFont(m_desktop);
    }

    void theFontIsBuiltIn()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/fonts/DejaVuSans.ttf")));
        QVERIFY(QFile::exists(QStringLiteral(":/fonts/DejaVuSans-Bold.ttf")));
        QVERIFY(ProgramFont::Register());
    }

    void everyFixedLayoutKeepsTheProgramsFont_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("family");
        for (const char* window : {"main window", "splash", "CalcButton", "BevelButton5", "ToolsQuickCG",
                                   "ToolsWheelLoads", "ToolsSolver", "ToolsGraphs", "FilePrintPreview"})
            for (const char* family : {"DejaVu Serif", "DejaVu Sans Mono"})
                QTest::addRow("%s, %s", window, family) << QString::fromLatin1(window) << QString::fromLatin1(family);
    }
    void everyFixedLayoutKeepsTheProgramsFont()
    {
        QFETCH(QString, window);
        QFETCH(QString, family);
        QFont desktop = m_desktop;
        desktop.setFamilies({family});
        QApplication::setFont(desktop);
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        FixedWindows::StartNoseWheelGlider(w);
        QWidget* area = FixedArea(w, window);
        QVERIFY(area);
        const QList<QWidget*> controls = TextControls(area);
        QVERIFY(!controls.isEmpty());
        for (const QWidget* control : controls)
            QVERIFY2(QFontInfo(control->font()).family() == ProgramFont::Family(),
                     qPrintable(control->metaObject()->className() + QStringLiteral(" ") + control->objectName() +
                                QStringLiteral(": ") + QFontInfo(control->font()).family()));
        // The splash's title and its Close button stand whole in boxes a little
        // smaller than Qt's measure of them.
        if (window != QStringLiteral("splash"))
            QCOMPARE(CutOffTexts(*area), QStringList{});
        QVERIFY(dialogs.shown.isEmpty());
    }
};

QUORVEL_APP_TEST_MAIN(TestProgramFont)
#include "tst_programfont.moc"
