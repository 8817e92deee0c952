#include "graphfixture.h"
#include "print/pagesetuptext.h"
#include "support/apptestmain.h"
#include "support/pdfpage.h"
#include "support/pdftext.h"
#include "support/scripteddialogs.h"
#include "support/scriptedprintdialogs.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

// "Print Graph": the graph page printed to PDF and read back.
namespace {

using namespace GraphFixture;
using Window = class GraphWindow;

// A letter page without margins: 612 x 792 points to draw on.
QString LetterPage()
{
    QPrinter printer;
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(),
                                      QPageLayout::Point));
    return PageSetupText::Write(printer);
}

QString Today()
{
    return QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
}

bool Near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}

}

class TestGraphPage : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Pdf(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

    // Presses "Print Graph" with the page setup stored and the printer dialog
    // answered OK, printing to `pdf`.
    void Print(Window* graph, const QString& pdf)
    {
        ScriptedPrintDialogs print;
        Globe::PsSettings = LetterPage();
        print.answers = {true};
        print.pdf = pdf;
        QTest::mouseClick(graph->PrintButton, Qt::LeftButton);
        QCOMPARE(print.shown, QStringList{QStringLiteral("printer")});
    }

private slots:
    // The heading, the date, the chart with its titles, the current values and the
    // disclaimer, each where the page's measures put it.
    void printsTheGraphAsItStands()
    {
        ScriptedDialogs dialogs;
        Window* graph = Open();
        QVERIFY(graph);
        Choose(graph->PopupY, QStringLiteral("Center of Gravity"));
        Choose(graph->PopupX, QStringLiteral("Ballast"));
        const QString pdf = Pdf("graph.pdf");
        Print(graph, pdf);
        QCOMPARE(PdfText::PageSize(pdf), QStringLiteral("612 x 792"));
        const QStringList lines = PdfText::Lines(pdf);
        const QString values = QStringLiteral("Current X value: 10 lbs   Current Y value: 85.32 in");
        for (const QString& expected : {QStringLiteral("Worked example (W1)"), QStringLiteral("Date: ") + Today(),
                                        QStringLiteral("Center of Gravity v.s. Ballast"),
                                        QStringLiteral("Ballast (Pounds)"), values.simplified()})
            QVERIFY2(lines.contains(expected), qPrintable(expected + QStringLiteral(" in ") + lines.join(u'|')));
        QVERIFY(lines.join(u' ').contains(QStringLiteral("safe and accurate center of gravity")));

        const QList<PdfText::Word> words = PdfText::Words(pdf);
        const QRectF heading = PdfText::Box(words, QStringLiteral("Worked"));
        QVERIFY2(Near(heading.left(), 306 - 19 * 5, 1.5) && Near(heading.top(), 30, 2), qPrintable(QString::number(heading.top())));
        const QRectF current = PdfText::Box(words, QStringLiteral("Current"));
        QVERIFY(Near(current.left(), static_cast<int>(306 - values.size() * 3.5), 1.5));
        QVERIFY(Near(current.top(), 728, 2));
        const QRectF disclaimer = PdfText::Box(words, QStringLiteral("This"));
        QVERIFY(Near(disclaimer.left(), 61, 1.5) && Near(disclaimer.top(), 752, 2));
        // The chart picture stands at (61, 118), 489 x 554, one unit to a point.
        const QRectF title = PdfText::Box(words, QStringLiteral("v.s."));
        QVERIFY2(title.top() > 118 && title.bottom() < 118 + 40, qPrintable(QString::number(title.top())));
        const QRectF xTitle = PdfText::Box(words, QStringLiteral("(Pounds)"));
        QVERIFY2(xTitle.bottom() < 118 + 554 && xTitle.top() > 118 + 554 - 50, qPrintable(QString::number(xTitle.top())));
        QVERIFY(dialogs.shown.isEmpty());
        // On the screen the chart takes back its own grid.
        QTRY_COMPARE(graph->Graph1->GridHeight(), 446);
    }

    // A value too large to show prints as "too large", without its unit.
    void aValueTooLargePrintsWithoutItsUnit()
    {
        ScriptedDialogs dialogs;
        std::shared_ptr<Glider> glider = WorkedGlider();
        glider->M[2]->Mass = 1e300;
        Window* graph = Open(glider);
        QVERIFY(graph);
        Choose(graph->PopupY, QStringLiteral("Center of Gravity"));
        Choose(graph->PopupX, QStringLiteral("Ballast"));
        const QString pdf = Pdf("too-large.pdf");
        Print(graph, pdf);
        const QStringList lines = PdfText::Lines(pdf);
        QVERIFY2(lines.contains(QStringLiteral("Current X value: too large Current Y value: 20 in")),
                 qPrintable(lines.join(u'|')));
    }

    // A moment's name of mixed directions prints in the order and at the places the
    // chart draws it, and as text: the page's chart holds ink where the chart drawn
    // at the page's size does and nowhere else.
    void mixedDirectionsPrintAsDrawn()
    {
        ScriptedDialogs dialogs;
        std::shared_ptr<Glider> glider = WorkedGlider();
        const QString name = QStringLiteral("Empty \u05DE\u05D8\u05D5\u05E1 1");
        glider->M[2]->Name = name;
        Window* graph = Open(glider);
        QVERIFY(graph);
        Choose(graph->PopupY, QStringLiteral("Center of Gravity"));
        Choose(graph->PopupX, name);
        const QString pdf = Pdf("mixed.pdf");
        Print(graph, pdf);
        // A letter page puts the chart's 489 x 554 points at (61, 118).
        QImage chart(489, 554, QImage::Format_ARGB32);
        chart.fill(Qt::white);
        QPainter painter(&chart);
        graph->Graph1->DrawSized(painter, chart.width(), chart.height());
        painter.end();
        const QImage page = PdfPage::Rendered(pdf);
        QVERIFY2(!page.isNull(), "pdftoppm failed (is poppler-utils installed?)");
        const QList<QPoint> apart = PdfPage::InkApart(page.copy(QRect(QPoint(61, 118), chart.size())), chart, chart.rect());
        QVERIFY2(apart.isEmpty(), qPrintable(QStringLiteral("%1 pixels apart, the first at %2, %3")
                                                  .arg(apart.size())
                                                  .arg(apart.value(0).x())
                                                  .arg(apart.value(0).y())));
        QVERIFY(PdfText::Layout(pdf).contains(QStringLiteral("\u05DE\u05D8\u05D5\u05E1")));
    }

    // Before any plot the page shows the design texts.
    void nothingPlottedYet()
    {
        ScriptedDialogs dialogs;
        std::shared_ptr<Glider> glider = WorkedGlider();
        glider->CallSign.clear();
        Window* graph = Open(glider);
        QVERIFY(graph);
        const QString pdf = Pdf("unplotted.pdf");
        Print(graph, pdf);
        const QStringList lines = PdfText::Lines(pdf);
        for (const char* expected : {"Worked example ()", "Graph Title", "X Axis",
                                     "Current X value: Untitled X Units Current Y value: Untitled Y Units"})
            QVERIFY2(lines.contains(QLatin1String(expected)), qPrintable(lines.join(u'|')));
    }

    // The page setup is asked for only while the document has none; a cancelled
    // printer dialog prints nothing and says nothing.
    void dialogs_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("printed");
        const QStringList both{QStringLiteral("page setup"), QStringLiteral("printer")};
        QTest::newRow("page setup stored") << true << QList<bool>{true} << QStringList{"printer"} << true;
        QTest::newRow("page setup stored, Cancel") << true << QList<bool>{false} << QStringList{"printer"} << false;
        QTest::newRow("first print") << false << QList<bool>{true, true} << both << true;
        QTest::newRow("first print, page setup cancelled") << false << QList<bool>{false, true} << both << true;
        QTest::newRow("first print, printer cancelled") << false << QList<bool>{true, false} << both << false;
    }
    void dialogs()
    {
        ScriptedDialogs dialogs;
        ScriptedPrintDialogs print;
        Window* graph = Open();
        QVERIFY(graph);
        QFETCH(bool, stored);
        Globe::PsSettings = stored ? LetterPage() : QString();
        QFETCH(QList<bool>, answers);
        print.answers = answers;
        print.pdf = Pdf("sequence.pdf");
        QFile::remove(print.pdf);
        QTest::mouseClick(graph->PrintButton, Qt::LeftButton);
        QTEST(print.shown, "shown");
        QTEST(QFileInfo(print.pdf).size() > 0, "printed");
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(print.unexpected, 0);
    }
};

QUORVEL_APP_TEST_MAIN(TestGraphPage)
#include "tst_graphpage.moc"
