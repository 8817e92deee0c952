// Times launches of the program, from the start of its process to the first paint
// of its main window, against launches of a bare Qt window holding one label under a
// menu bar of five menus; and launches with a document of 10,000 gliders x 20
// moments named on the command line against launches without one. The launches
// take turns, on the display named by DISPLAY or else on the offscreen platform,
// and the medians are compared. Exits with 1 when the program's first paint takes
// more than twice the bare window's, or when the document delays it by more than
// 30 %.
//
// The benchmark launches itself: with --program it runs the program's own Main,
// with --bare the bare window; each writes the time of its first paint and ends
// there.
#include "clubdocument.h"

#include "app/startup.h"
#include "model/documenttext.h"
#include "windows/editor/editgliderwindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr int kRounds = 11;
constexpr double kLimitAgainstBare = 2.0;
constexpr double kLimitOfDocumentDelay = 1.3;

using Clock = std::chrono::steady_clock;

// In a launched process: at the first paint of the window it waits for, writes the
// time and ends the process, before anything else is drawn or read.
class FirstPaintClock final : public QObject {
public:
    explicit FirstPaintClock(std::function<bool(const QObject*)> isTheWindow)
        : m_isTheWindow(std::move(isTheWindow))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_isTheWindow(watched)) {
            std::printf("%lld\n", static_cast<long long>(Clock::now().time_since_epoch().count()));
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }

private:
    std::function<bool(const QObject*)> m_isTheWindow;
};

// Runs as the application object is made, before the program's start-up begins.
void WatchMainWindow()
{
    qApp->installEventFilter(new FirstPaintClock(
        [](const QObject* object) { return qobject_cast<const class EditGliderWindow*>(object) != nullptr; }));
}

// The program, unchanged, with the arguments that follow --program.
int RunProgram(int argc, char** argv)
{
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    qAddPreRoutine(WatchMainWindow);
    return Main(static_cast<int>(arguments.size()) - 1, arguments.data());
}

// What any program pays for a window with a text and menus, at the main window's size.
int RunBare(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* title : {"File", "Edit", "Gliders", "Tools", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    window.setCentralWidget(new QLabel(QStringLiteral("Select Glider to Edit:")));
    window.resize(1158, 560);
    app.installEventFilter(new FirstPaintClock([&window](const QObject* object) { return object == &window; }));
    window.show();
    return app.exec();
}

struct Launch {
    QString name;
    QStringList arguments;
    std::vector<double> milliseconds;

    double Median() const
    {
        std::vector<double> sorted = milliseconds;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

// Milliseconds from the start of the process to the first paint it reports.
double TimeLaunch(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    const Clock::time_point start = Clock::now();
    process.start(QCoreApplication::applicationFilePath(), arguments);
    bool read = false;
    const long long painted = process.waitForFinished(60000) ? process.readAllStandardOutput().trimmed().toLongLong(&read)
                                                              : 0;
    // Its warnings (a platform without some window feature) are not for the reader,
    // unless it failed.
    if (!read) {
        std::fprintf(stderr, "bench_startup %s: no first paint reported\n%s", qPrintable(arguments.join(u' ')),
                     process.readAllStandardError().constData());
        std::exit(2);
    }
    return std::chrono::duration<double, std::milli>(Clock::duration(painted) - start.time_since_epoch()).count();
}

QString WriteLargeDocument(const QTemporaryDir& folder)
{
    ClubDocument::Make(10000, 20);
    const QString path = folder.filePath(QStringLiteral("gliders-10000x20.wtr"));
    QFile file(path);
    const QByteArray bytes = File::WriteDocumentUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

QString Row(const Launch& launch)
{
    const auto [least, most] = std::minmax_element(launch.milliseconds.begin(), launch.milliseconds.end());
    return QStringLiteral("%1 %2 ms   (%3 to %4)").arg(launch.name, -42).arg(launch.Median(), 7, 'f', 1)
        .arg(*least, 0, 'f', 1).arg(*most, 0, 'f', 1);
}

// In turns, each round starting with the next kind, so that whatever else the
// machine does falls on all of them alike.
void TimeInTurns(std::vector<Launch>& launches, const QProcessEnvironment& environment)
{
    for (int round = 0; round < kRounds; ++round)
        for (std::size_t turn = 0; turn < launches.size(); ++turn) {
            Launch& launch = launches[(static_cast<std::size_t>(round) + turn) % launches.size()];
            launch.milliseconds.push_back(TimeLaunch(launch.arguments, environment));
        }
}

// Prints the figures and returns whether they meet the limits.
bool Report(const QString& platform, const Launch& bare, const Launch& program, const Launch& withDocument)
{
    const double againstBare = program.Median() / bare.Median();
    const double documentDelay = withDocument.Median() / program.Median();
    QTextStream out(stdout);
    out << "Launch to the first paint of the main window, median of " << kRounds << " launches each, on "
        << platform << ":\n"
        << Row(bare) << '\n'
        << Row(program) << QStringLiteral("   %1 x the bare window\n").arg(againstBare, 0, 'f', 2)
        << Row(withDocument) << QStringLiteral("   %1 x without it\n").arg(documentDelay, 0, 'f', 2);
    const bool met = againstBare <= kLimitAgainstBare && documentDelay <= kLimitOfDocumentDelay;
    out << "\nAt most " << kLimitAgainstBare << " x the bare window, and at most "
        << qRound((kLimitOfDocumentDelay - 1) * 100) << " % later with the document: " << (met ? "met" : "NOT MET")
        << '\n';
    return met;
}

int Compare(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY");
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), display ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
    const QTemporaryDir folder;
    const QString document = WriteLargeDocument(folder);
    std::vector<Launch> launches{
        {QStringLiteral("bare window: one label, five menus"), {QStringLiteral("--bare")}, {}},
        {QStringLiteral("Quorvel"), {QStringLiteral("--program")}, {}},
        {QStringLiteral("Quorvel with 10000 x 20 document"), {QStringLiteral("--program"), document}, {}},
    };
    TimeInTurns(launches, environment);
    const QString platform =
        display ? QStringLiteral("the display ") + qEnvironmentVariable("DISPLAY") : QStringLiteral("the offscreen platform");
    return Report(platform, launches[0], launches[1], launches[2]) ? 0 : 1;
}

}

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--program") == 0)
        return RunProgram(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0)
        return RunBare(argc, argv);
    return Compare(argc, argv);
}
