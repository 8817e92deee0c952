#include "app/splash.h"
#include "app/startup.h"
#include "model/documentcommands.h"
#include "model/documenttext.h"
#include "model/globe.h"
#include "support/apptestmain.h"
#include "support/firstframes.h"
#include "support/sampledocument.h"
#include "support/scripteddialogs.h"
#include "windows/editor/editgliderwindow.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

// Start-up on a desktop, where the window manager decides which window is active
// and which stands in front: the splash comes last and in front of the main
// window, with and without a document named at launch, and the main window,
// complete from its first frame, is activated once at most on the way.
namespace {

// Counts the activations of the main window.
class MainWindowActivations : public QObject {
public:
    MainWindowActivations() { qApp->installEventFilter(this); }
    ~MainWindowActivations() override { qApp->removeEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && qobject_cast<class EditGliderWindow*>(watched))
            ++count;
        return false;
    }
};

// Returns once the window manager has dealt with every request the program made
// before: it takes them in order, and maps a new window only after them. The new
// window takes no activation and stands away from the program's windows.
bool WindowManagerCaughtUp()
{
    QWidget probe(nullptr, Qt::Window | Qt::WindowDoesNotAcceptFocus);
    probe.setAttribute(Qt::WA_ShowWithoutActivating);
    probe.setGeometry(1500, 900, 40, 40);
    probe.show();
    return QTest::qWaitForWindowExposed(&probe);
}

// The splash is the active window, and the window the desktop shows at its middle,
// which lies over the main window.
bool SplashInFront()
{
    class splash* s = splash();
    const QPoint middle = s->mapToGlobal(s->rect().center());
    const QWidget* shown = QApplication::widgetAt(middle);
    return s->isActiveWindow() && shown && shown->window() == s &&
           EditGliderWindow()->frameGeometry().contains(middle);
}

}

class TestStartUpInFront : public QObject {
    Q_OBJECT

private slots:
    void theSplashComesLastAndInFront_data()
    {
        QTest::addColumn<bool>("withDocument");
        QTest::newRow("without a launch document") << false;
        QTest::newRow("with a launch document") << true;
    }
    void theSplashComesLastAndInFront()
    {
        QFETCH(bool, withDocument);
        ScriptedDialogs dialogs;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("club.wtr"));
        QStringList arguments{QStringLiteral("quorvel")};
        if (withDocument) {
            SampleDocument::Make();
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(File::WriteDocumentUtf8());
            arguments << path;
        }
        delete EditGliderWindow();
        delete splash();
        Globe::GList.clear();
        const FirstFrames frames;
        const MainWindowActivations activations;
        Launch(*App(), arguments);
        QTRY_VERIFY((!withDocument || File::f == path) && SplashInFront());
        QVERIFY(WindowManagerCaughtUp());
        QVERIFY(SplashInFront());
        QVERIFY2(activations.count <= 1, qPrintable(QString::number(activations.count)));
        QCOMPARE(frames.placeholders, QStringList{});
        QVERIFY(splash()->Timer1->isActive());
        QVERIFY(dialogs.shown.isEmpty());
    }
};

QUORVEL_APP_TEST_MAIN(TestStartUpInFront)
#include "tst_startupinfront.moc"
