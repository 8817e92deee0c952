#include "app/startup.h"
#include "support/scripteddialogs.h"
#include "tests/windows/solver/solverfixture.h"
#include "windows/editor/editgliderwindow.h"

#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

// Quitting, New and Open with solver changes the user has not accepted: the save
// question and the file see the glider without them, and the solver closes as its
// close box would, unless the user cancels, which leaves it open with its changes.
// A quit that goes on ends the program, so each quit runs in a process of its own.
namespace {

using Solver = class SolverWindow;

// The ballast's mass as the document text writes it, and as the solver's last
// position leaves it.
const QByteArray kBallastBefore = "<Name>Ballast</Name><Arm>20</Arm><Liquid>false</Liquid><Mass>10</Mass>";
const QByteArray kSolvedMass = "-42.857142857142854";
const QString kSaveQuestion = QStringLiteral("do you want to save changes first?");

Dialogs::Answer AnswerNamed(const QString& name)
{
    if (name == "yes")
        return Dialogs::Answer::Yes;
    if (name == "no")
        return Dialogs::Answer::No;
    return Dialogs::Answer::Cancel;
}

// The solver's CG varied and the ballast solved at the slider's end, not saved, and
// the main window in front again.
Solver* LeaveSolverChanges()
{
    StartWorkedGlider();
    Solver* s = OpenSolver();
    Choose(s, 0, 2);
    s->SliderControl->setValue(200);
    class EditGliderWindow* w = EditGliderWindow();
    w->activateWindow();
    if (!QTest::qWaitFor([w] { return w->isActiveWindow(); }))
        qWarning("the main window did not become active");
    return s;
}

// One quit, by Ctrl+Q or the main window's close box, answered as `answer`; a Yes
// saves to `path`. Writes what followed, a fact a line, for the test to read.
int QuitOnce(const QString& how, const QString& answer, const QString& path)
{
    ScriptedDialogs dialogs;
    dialogs.answers << AnswerNamed(answer);
    dialogs.files << path;
    Solver* s = LeaveSolverChanges();
    class EditGliderWindow* w = EditGliderWindow();
    if (how == "ctrl-q")
        QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
    else
        w->close();
    QTextStream out(stdout);
    out << "asked " << dialogs.shown.join(u'|') << '\n';
    out << "quitting " << App()->Quitting() << '\n';
    out << "solver open " << (OpenWindow<Solver>() != nullptr) << '\n';
    out << "ballast " << MassOf(2) << '\n';
    if (OpenWindow<Solver>()) {
        s->PushButton1->click();
        out << "ballast after its Cancel " << MassOf(2) << '\n';
    }
    return 0;
}

// A file is saved only when the question was answered Yes, and then with the ballast
// as it was before the solver wrote it.
void CompareSaved(const QString& path, bool yes)
{
    QFile saved(path);
    QCOMPARE(saved.exists(), yes);
    if (!yes)
        return;
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    QVERIFY(text.contains(kBallastBefore));
    QVERIFY(!text.contains(kSolvedMass));
}

}

class TestSolverQuit : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void cleanup()
    {
        if (Solver* s = OpenWindow<Solver>())
            s->close();
    }

    void quitting_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("facts");
        const QStringList goesOn{"quitting 1", "solver open 0", "ballast 10"};
        const QStringList stays{"quitting 0", "solver open 1", "ballast -42.8571",
                                "ballast after its Cancel 10"};
        for (const QString how : {"ctrl-q", "close box"}) {
            QTest::addRow("%s, Yes", qPrintable(how)) << how << "yes" << goesOn;
            QTest::addRow("%s, No", qPrintable(how)) << how << "no" << goesOn;
            QTest::addRow("%s, Cancel", qPrintable(how)) << how << "cancel" << stays;
        }
    }
    void quitting()
    {
        QFETCH(QString, how);
        QFETCH(QString, answer);
        QFETCH(QStringList, facts);
        const QString path = m_dir.filePath(QString(QTest::currentDataTag()).replace(' ', '-') + ".wtr");
        QProcess quit;
        quit.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        quit.start(QCoreApplication::applicationFilePath(), {"--quit", how, answer, path});
        QVERIFY(quit.waitForFinished(60000));
        QCOMPARE(quit.exitStatus(), QProcess::NormalExit);
        QCOMPARE(quit.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(quit.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0), "asked " + kSaveQuestion);
        QCOMPARE(lines.mid(1), facts);
        CompareSaved(path, answer == "yes");
    }

    // New and Open replace the document: the solver closes first, as its close box
    // would, unless the save question is cancelled.
    void replacingTheDocument_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        QTest::newRow("New, Yes") << "new" << "yes";
        QTest::newRow("New, No") << "new" << "no";
        QTest::newRow("New, Cancel") << "new" << "cancel";
        QTest::newRow("Open, Yes, the file just saved") << "open" << "yes";
        QTest::newRow("Open, Cancel") << "open" << "cancel";
    }
    void replacingTheDocument()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        ScriptedDialogs dialogs;
        const QString path = m_dir.filePath(QString(QTest::currentDataTag()).replace(' ', '-') + ".wtr");
        dialogs.answers << AnswerNamed(answer);
        dialogs.files << path << path;
        Solver* s = LeaveSolverChanges();
        const std::shared_ptr<Glider> solved = Globe::Gl;
        App()->MenuItem(command == "new" ? QStringLiteral("FileNewFile") : QStringLiteral("FileOpen"))->trigger();
        QCOMPARE(dialogs.shown, QStringList{kSaveQuestion});
        if (answer == "cancel") {
            QCOMPARE(OpenWindow<Solver>(), s);
            QCOMPARE(Globe::Gl, solved);
            QCOMPARE(MassOf(2), -300.0 / 7.0);
            s->PushButton1->click();
            QCOMPARE(MassOf(2), 10.0);
            return;
        }
        QVERIFY(!OpenWindow<Solver>());
        QCOMPARE(solved->M[2]->Mass, 10.0);
        CompareSaved(path, answer == "yes");
        if (QTest::currentTestFailed())
            return;
        if (command == "open")
            QCOMPARE(Globe::Gl->M.at(2)->Mass, 10.0);
    }
};

int main(int argc, char** argv)
{
    class App app(argc, argv);
    ApplicationAddMenuHandlers(app);
    const WindowSeams seams;
    int result = 0;
    if (argc == 5 && QByteArray(argv[1]) == "--quit") {
        result = QuitOnce(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                          QString::fromLocal8Bit(argv[4]));
    } else {
        TestSolverQuit test;
        result = QTest::qExec(&test, argc, argv);
    }
    return result;
}

#include "tst_solverquit.moc"
