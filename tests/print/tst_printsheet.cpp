#include "controls/commitfield.h"
#include "print/pagesetuptext.h"
#include "print/printwindow.h"
#include "sheetgliders.h"
#include "support/apptestmain.h"
#include "support/pdfpage.h"
#include "support/pdftext.h"
#include "support/scripteddialogs.h"
#include "support/scriptedprintdialogs.h"
#include "support/startdocument.h"

#include <QAction>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// A page of the given size in points, without margins, so that page coordinates
// are the sheet's own.
QString PageWithoutMargins(const QSize& points)
{
    QPrinter printer;
    printer.setPageLayout(QPageLayout(QPageSize(points, QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
                                      QMarginsF(), QPageLayout::Point));
    return PageSetupText::Write(printer);
}

const QSize kLetter(612, 792);

}

class TestPrintSheet : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_printed = 0;
    QFont m_desktop;

    // Prints the current glider's sheet on that page and gives the file.
    QString Print(const QSize& page = kLetter)
    {
        ScriptedPrintDialogs print;
        Globe::PsSettings = PageWithoutMargins(page);
        print.answers = {true};
        print.pdf = m_dir.filePath(QStringLiteral("sheet%1.pdf").arg(++m_printed));
        App()->UpdateMenuItems();
        App()->MenuItem(QStringLiteral("FilePrint"))->trigger();
        return print.pdf;
    }

private slots:
    void initTestCase() { m_desktop = QApplication::font(); }
    void init() { Globe::PsSettings.clear(); }
    void cleanup() { QApplication::setFont(m_desktop); }

    // The printed lines of the sheet, each made of its left and right halves.
    void sheetTexts_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("imperial") << 0 << QStringList{
            "Weight and Balance for", "Duo Discus - DD", "Aircraft Parameters: As Flown Condition:",
            "Wing Area 110 sq ft Wing Loading 7.27 psf", "Max Gross Wt. 1100 lbs All Up Weight 800 lbs",
            "Forward CG limit 8 in Center of Gravity 20 in", "Aft CG limit 34.4 in CG Percent Aft 45.4 %",
            "Main Wheel Arm 10 in Main Wheel Weight 757.9 lbs", "Tail Wheel Arm 200 in Tail Wheel Weight 42.1 lbs",
            "Nose Wheel Arm -40 in Nose Wheel Weight 0 lbs", "Moments:", "Name Weight Moment Arm Moment",
            "Empty Glider 600.0 lbs 10.0 in 6000.0 in * lbs", "Pilot 180.0 lbs 50.0 in 9000.0 in * lbs",
            "Water ballast 2.4 gal 50.0 in 1000.0 in * lbs", "Alerts",
            "Caution--Water ballast volume has no limits set", "Comments", "Weighed in spring."};
        QTest::newRow("metric") << 1 << QStringList{
            "Wing Area 10.2 sq m Wing Loading 35.5 kpm", "Max Gross Wt. 499 kg All Up Weight 362.9 kg",
            "Forward CG limit 20.32 cm Center of Gravity 50.8 cm", "Aft CG limit 87.38 cm CG Percent Aft 45.4 %",
            "Main Wheel Arm 25.4 cm Main Wheel Weight 343.8 kg", "Tail Wheel Arm 508 cm Tail Wheel Weight 19.1 kg",
            "Nose Wheel Arm -101.6 cm Nose Wheel Weight 0 kg", "Empty Glider 272.2 kg 25.4 cm 6912.7 cm * kg",
            "Pilot 81.6 kg 127.0 cm 10369.1 cm * kg", "Water ballast 9.1 ltr 127.0 cm 1152.1 cm * kg"};
    }
    void sheetTexts()
    {
        QFETCH(int, units);
        QFETCH(QStringList, lines);
        ScriptedDialogs dialogs;
        StartDocument();
        SheetGliders::NoseWheelGlider(units);
        const QStringList printed = PdfText::Lines(Print());
        for (const QString& line : lines)
            QVERIFY2(printed.contains(line), qPrintable(line + QStringLiteral("\nnot in:\n") + printed.join(u'\n')));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // A CG on a limit prints 0 % or 100 %, never 99.9 %, also when the limits are
    // not whole numbers and the CG comes from several moments.
    void aCGOnALimit_data()
    {
        QTest::addColumn<QList<double>>("moments");  // mass, arm, mass, arm...
        QTest::addColumn<QString>("line");
        QTest::newRow("aft") << QList<double>{600.0, 10.0, 300.0, 30.19}
                             << "Aft CG limit 16.73 in CG Percent Aft 100 %";
        QTest::newRow("forward") << QList<double>{600.0, 5.51} << "Aft CG limit 16.73 in CG Percent Aft 0 %";
        QTest::newRow("halfway") << QList<double>{100.0, 11.12} << "Aft CG limit 16.73 in CG Percent Aft 50 %";
    }
    void aCGOnALimit()
    {
        QFETCH(QList<double>, moments);
        QFETCH(QString, line);
        ScriptedDialogs dialogs;
        StartDocument();
        Glider& glider = SheetGliders::NoseWheelGlider(0);
        glider.CGForwardLimit = 5.51;
        glider.CGAftLimit = 16.73;
        glider.M.clear();
        for (qsizetype i = 0; i + 1 < moments.size(); i += 2)
            SheetGliders::AddMoment(glider, QStringLiteral("Item"), moments[i], moments[i + 1]);
        const QStringList printed = PdfText::Lines(Print());
        QVERIFY2(printed.contains(line), qPrintable(printed.join(u'\n')));
    }

    // The alert box holds five rows. Every WARNING comes before any Caution, each
    // in the rules' order (CG, gross weight, then the moments), and when the alerts
    // do not all fit, the last row says how many are left off.
    void theAlertBox_data()
    {
        QTest::addColumn<int>("withoutLimits");  // moments with no limits, before the pilot
        QTest::addColumn<bool>("pilotOutside");  // the pilot's weight outside its limits
        QTest::addColumn<bool>("overweight");
        QTest::addColumn<bool>("cgAft");
        QTest::addColumn<QStringList>("rows");
        const auto cautions = [](int count) {
            QStringList rows;
            for (int item = 1; item <= count; ++item)
                rows << QStringLiteral("Caution--Item %1 weight has no limits set").arg(item);
            return rows;
        };
        const QString pilot = QStringLiteral("WARNING--Pilot weight is outside limits");
        const QString gross = QStringLiteral("WARNING--Max Gross weight exceeded");
        const QString aft = QStringLiteral("WARNING--Center of Gravity is too far aft");
        QTest::newRow("none") << 0 << false << false << false << QStringList();
        QTest::newRow("one") << 1 << false << false << false << cautions(1);
        QTest::newRow("two, the WARNING first") << 1 << true << false << false << QStringList{pilot} + cautions(1);
        QTest::newRow("three") << 2 << true << false << false << QStringList{pilot} + cautions(2);
        QTest::newRow("four") << 2 << true << true << false << QStringList{gross, pilot} + cautions(2);
        QTest::newRow("five fill the box") << 4 << true << false << false << QStringList{pilot} + cautions(4);
        QTest::newRow("six") << 5 << false << true << false << QStringList{gross} + cautions(3) + QStringList{"and 2 more"};
        QTest::newRow("six, the WARNING last in the rules")
            << 5 << true << false << false << QStringList{pilot} + cautions(3) + QStringList{"and 2 more"};
        QTest::newRow("seven") << 5 << true << true << false
                               << QStringList{gross, pilot} + cautions(2) + QStringList{"and 3 more"};
        QTest::newRow("eight") << 5 << true << true << true
                               << QStringList{aft, gross, pilot} + cautions(1) + QStringList{"and 4 more"};
    }
    void theAlertBox()
    {
        QFETCH(int, withoutLimits);
        QFETCH(bool, pilotOutside);
        QFETCH(bool, overweight);
        QFETCH(bool, cgAft);
        ScriptedDialogs dialogs;
        StartDocument();
        Glider& glider = SheetGliders::NoseWheelGlider(0);
        glider.MaxGross = overweight ? 500.0 : 1100.0;
        glider.CGAftLimit = cgAft ? 15.0 : 34.4;
        glider.M.clear();
        const auto add = [&glider](const QString& name, double pounds, double minimum, double maximum) {
            SheetGliders::AddMoment(glider, name, pounds, 20.0);
            glider.M.back()->MinMass = minimum;
            glider.M.back()->MaxMass = maximum;
        };
        add(QStringLiteral("Empty Glider"), 600.0, 500.0, 700.0);
        for (int item = 1; item <= withoutLimits; ++item)
            add(QStringLiteral("Item %1").arg(item), 1.0, 0.0, 0.0);
        add(QStringLiteral("Pilot"), pilotOutside ? 250.0 : 180.0, 120.0, 240.0);
        const QStringList printed = PdfText::Lines(Print());
        const qsizetype alerts = printed.indexOf(QStringLiteral("Alerts"));
        const qsizetype comments = printed.indexOf(QStringLiteral("Comments"));
        QVERIFY2(alerts >= 0 && comments > alerts, qPrintable(printed.join(u'\n')));
        QTEST(printed.mid(alerts + 1, comments - alerts - 1), "rows");
    }

    // Values the sheet's places cannot hold print as "too large", without a unit; no
    // "inf", "nan" or run of digits reaches the page.
    void valuesTooLargePrintAsTooLarge()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        Glider& glider = SheetGliders::NoseWheelGlider(0);
        glider.MaxGross = 1e300;
        glider.WingArea = 1e-300;
        glider.M[1]->Mass = 1e300;
        glider.M[1]->Arm = 1e300;
        const QStringList printed = PdfText::Lines(Print());
        for (const char* line : {"Wing Area 0 sq ft Wing Loading too large",
                                 "Max Gross Wt. too large All Up Weight too large",
                                 "Forward CG limit 8 in Center of Gravity too large",
                                 "Aft CG limit 34.4 in CG Percent Aft too large", "Pilot too large too large too large",
                                 "Empty Glider 600.0 lbs 10.0 in 6000.0 in * lbs"})
            QVERIFY2(printed.contains(QLatin1String(line)), qPrintable(printed.join(u'\n')));
        const QString page = printed.join(u' ');
        QVERIFY2(!page.contains(QRegularExpression(QStringLiteral("\\b(inf|nan)\\b|\\d{12}"))), qPrintable(page));
    }

    void aTailDraggerPrintsNoNoseWheel()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        SheetGliders::TailDraggerForwardOfItsWheel();
        const QStringList printed = PdfText::Lines(Print());
        QVERIFY(printed.contains(QStringLiteral("Main Wheel Arm 10 in Main Wheel Weight 400 lbs")));
        QVERIFY(printed.contains(QStringLiteral("Tail Wheel Arm 200 in Tail Wheel Weight 0 lbs")));
        QVERIFY(!printed.join(u' ').contains(QStringLiteral("Nose")));
    }

    // The whole disclaimer, and never the preview's Close button; the print takes
    // the open preview and leaves no sheet behind.
    void thePageCarriesTheDisclaimerAndNoButton()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        SheetGliders::NoseWheelGlider(0);
        App()->MenuItem(QStringLiteral("FilePrintPreview"))->trigger();
        QVERIFY(PrintWindow()->CloseButton1->isVisible());
        const QString printed = PdfText::Lines(Print()).join(u' ');
        QVERIFY2(printed.contains(Globe::Disclaimer.simplified()), qPrintable(printed));
        QVERIFY(!printed.contains(QStringLiteral("Close")));
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<class PrintWindow*>(window) || !window->isVisible());
    }

    // The sheet stands at the page's top-left corner, one window point to one point
    // of the page.
    void oneWindowPointIsOnePagePoint()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        const QList<PdfText::Word> words = PdfText::Words(Print());
        for (const auto& [word, left, top, height] : {std::tuple{"Aircraft", 86, 95, 20},
                                                      std::tuple{"Moments:", 45, 262, 20},
                                                      std::tuple{"Comments", 45, 597, 20}}) {
            const QRectF box = PdfText::Box(words, QLatin1String(word));
            QVERIFY2(qAbs(box.left() - left) < 1.5, qPrintable(QStringLiteral("%1 at x %2").arg(word).arg(box.left())));
            QVERIFY2(box.top() >= top && box.bottom() <= top + height,
                     qPrintable(QStringLiteral("%1 at y %2").arg(word).arg(box.top())));
        }
    }

    // The moment table's rows are 14 points apart, and its heading row is printed at
    // the rows' size 10, as the alert box's heading is.
    void theMomentTableAtSize10()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        SheetGliders::NoseWheelGlider(0);
        const QList<PdfText::Word> words = PdfText::Words(Print());
        const QRectF empty = PdfText::Box(words, QStringLiteral("Empty"));
        const QRectF pilot = PdfText::Box(words, QStringLiteral("Pilot"));
        const QRectF water = PdfText::Box(words, QStringLiteral("Water"));
        QCOMPARE(qRound(pilot.top() - empty.top()), 14);
        QCOMPARE(qRound(water.top() - pilot.top()), 14);
        for (const PdfText::Word& word : words) {
            const bool heading = word.box.top() > 290 && word.box.top() < empty.top() - 5;
            if (heading || word.text == QStringLiteral("Alerts"))
                QVERIFY2(qAbs(word.box.height() - pilot.height()) < 0.1, qPrintable(word.text));
        }
    }

    // Every cell of a moment's row stands on the row's one baseline, its text 2 points
    // clear of the rules at its sides, a name too long for its column shortened.
    void oneBaselinePerRowClearOfTheRules()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        Glider& glider = SheetGliders::NoseWheelGlider(0);
        glider.M[1]->Name = QStringLiteral("Pilot with parachute, cushion and a name too long");
        App()->MenuItem(QStringLiteral("FilePrintPreview"))->trigger();
        const QTableWidget& list = *PrintWindow()->Listbox1;
        const int left = list.viewport()->mapTo(PrintWindow()->Page(), QPoint(0, 0)).x();
        // The rule at each column's right edge, in points from the page's left edge;
        // the hidden column 0 has none of its own, and the list's frame stands left.
        QList<int> rules{left - 1};
        for (int column = 1; column < list.columnCount(); ++column)
            rules << left + list.columnViewportPosition(column) + list.columnWidth(column) - 1;
        const QList<PdfText::Word> words = PdfText::Words(Print());
        for (const char* first : {"Empty", "Pilot", "Water"}) {
            const QRectF row = PdfText::Box(words, QLatin1String(first));
            QStringList texts;
            for (const PdfText::Word& word : words) {
                if (word.box.top() > row.bottom() || word.box.bottom() < row.top() || word.box.left() > rules.last())
                    continue;
                texts << word.text;
                QVERIFY2(qAbs(word.box.top() - row.top()) < 0.1 && qAbs(word.box.bottom() - row.bottom()) < 0.1,
                         qPrintable(word.text));
                const auto rightRule = std::find_if(rules.begin(), rules.end(),
                                                    [&word](int rule) { return rule > word.box.left(); });
                QVERIFY(rightRule != rules.begin() && rightRule != rules.end());
                QVERIFY2(word.box.left() >= *(rightRule - 1) + 3 - 0.1 && word.box.right() <= *rightRule - 2 + 0.1,
                         qPrintable(QStringLiteral("%1 from %2 to %3 between rules at %4 and %5")
                                        .arg(word.text)
                                        .arg(word.box.left())
                                        .arg(word.box.right())
                                        .arg(*(rightRule - 1))
                                        .arg(*rightRule)));
            }
            QVERIFY2(texts.size() >= 8, qPrintable(texts.join(u' ')));
        }
        QVERIFY(std::any_of(words.begin(), words.end(),
                            [](const PdfText::Word& word) { return word.text.endsWith(QChar(0x2026)); }));
    }

    // The page is the window: the lists and the comments are clipped to their boxes,
    // so nothing is drawn between a box's frame and the next heading, and the rows
    // of pixels that hold ink are those of the window's own picture (give or take
    // the edge of a letter).
    void thePageShowsWhatTheWindowShows()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        Glider& glider = SheetGliders::WithMoments(12);
        glider.Description = QStringLiteral("Weighed in spring. ").repeated(60);
        App()->MenuItem(QStringLiteral("FilePrintPreview"))->trigger();
        class PrintWindow* sheet = PrintWindow();
        // Rows one point higher than the sheet's leave the twelfth row partly below
        // the table's frame.
        sheet->Listbox1->verticalHeader()->setDefaultSectionSize(15);
        sheet->Event_Activate();
        sheet->CloseButton1->hide();
        const QImage window = sheet->Page()->grab().toImage();
        // The print takes the open sheet.
        const QImage page = PdfPage::Rendered(Print());
        QVERIFY2(!page.isNull(), "pdftoppm failed (is poppler-utils installed?)");
        for (const auto& [box, gap] : {std::pair{"moment table", QRect(45, 480, 486, 12)},
                                       std::pair{"alert box", QRect(45, 589, 486, 8)},
                                       std::pair{"comments", QRect(41, 662, 498, 16)}})
            QVERIFY2(PdfPage::InkIn(page, gap) == 0, box);
        const QRect whole(0, 0, 590, 740);
        const QList<bool> onPage = PdfPage::InkedRows(page, whole);
        const QList<bool> inWindow = PdfPage::InkedRows(window, whole);
        QStringList differing;
        for (int y = 1; y + 1 < whole.height(); ++y) {
            const bool pageAlone = onPage[y] && !(inWindow[y - 1] || inWindow[y] || inWindow[y + 1]);
            const bool windowAlone = inWindow[y] && !(onPage[y - 1] || onPage[y] || onPage[y + 1]);
            if (pageAlone || windowAlone)
                differing << QString::number(y);
        }
        QVERIFY2(differing.isEmpty(), qPrintable(QStringLiteral("rows ") + differing.join(u' ')));
    }

    // Text of mixed directions prints in the order and at the places the preview
    // shows it, and as text: the page holds ink where the preview does and nowhere
    // else, and every word can be found in the page's text.
    void mixedDirectionsPrintAsPreviewed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("contest");
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("a club two-seater") << QStringLiteral("Club ASK-21 \u05DE\u05D5\u05E2\u05D3\u05D5\u05DF 2")
                                           << QStringLiteral("\u05E77") << QStringLiteral("Empty \u05DE\u05D8\u05D5\u05E1 1")
                                           << QStringList{"Club", "ASK-21", "\u05DE\u05D5\u05E2\u05D3\u05D5\u05DF",
                                                          "\u05DE\u05D8\u05D5\u05E1"};
        QTest::newRow("a name in Hebrew before its type")
            << QStringLiteral("\u05D3\u05D0\u05D5\u05DF \u05D0\u05D9\u05DE\u05D5\u05DF ASK-21") << QString()
            << QStringLiteral("\u05D8\u05D9\u05D9\u05E1 Pilot")
            << QStringList{"\u05D3\u05D0\u05D5\u05DF", "\u05D0\u05D9\u05DE\u05D5\u05DF", "ASK-21",
                           "\u05D8\u05D9\u05D9\u05E1", "Pilot"};
    }
    void mixedDirectionsPrintAsPreviewed()
    {
        QFETCH(QString, name);
        QFETCH(QString, contest);
        QFETCH(QString, moment);
        QFETCH(QStringList, words);
        ScriptedDialogs dialogs;
        StartDocument();
        Glider& glider = SheetGliders::NoseWheelGlider(0);
        glider.Name = name;
        glider.CallSign = contest;
        glider.M[1]->Name = moment;
        App()->MenuItem(QStringLiteral("FilePrintPreview"))->trigger();
        class PrintWindow* sheet = PrintWindow();
        sheet->CloseButton1->hide();
        const QImage preview = sheet->Page()->grab().toImage();
        const QString pdf = Print();
        const QImage page = PdfPage::Rendered(pdf);
        QVERIFY2(!page.isNull(), "pdftoppm failed (is poppler-utils installed?)");
        const QList<QPoint> apart = PdfPage::InkApart(page, preview, QRect(0, 0, 590, 740));
        QVERIFY2(apart.isEmpty(), qPrintable(QStringLiteral("%1 pixels apart, the first at %2, %3")
                                                  .arg(apart.size())
                                                  .arg(apart.value(0).x())
                                                  .arg(apart.value(0).y())));
        // The page's text as pdftotext reads it, without the marks it sets around a
        // run of right-to-left letters. Where a run of one direction meets the other
        // it may run two words together, so each word is looked for as a part.
        const QString printed =
            PdfText::Lines(pdf).join(u' ').remove(QRegularExpression(QStringLiteral("[\u202A-\u202E]")));
        for (const QString& word : words)
            QVERIFY2(printed.contains(word), qPrintable(word + QStringLiteral(" not in ") + printed));
    }

    // Moments beyond the table and comments beyond their box are not left off
    // unsaid: the table's last row says how many moments it leaves off, and the
    // comments print whole lines, the last ending with "...".
    void nothingIsLeftOffUnsaid()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        SheetGliders::WithMoments(20).Description = QStringLiteral("Weighed in spring. ").repeated(60);
        const QString pdf = Print();
        const QStringList lines = PdfText::Lines(pdf);
        const qsizetype heading = lines.indexOf(QStringLiteral("Name Weight Moment Arm Moment"));
        QCOMPARE(lines.indexOf(QStringLiteral("Alerts")) - heading - 1, 12);
        QCOMPARE(lines[heading + 11], QStringLiteral("Instrument 8 2.0 lbs 30.0 in 60.0 in * lbs"));
        QCOMPARE(lines[heading + 12], QStringLiteral("and 9 more"));
        // The comments' box is 45 points high from 617; pdftotext reads clipped text
        // too, so a line cut through at the box's edge would show here.
        QList<PdfText::Word> comments;
        for (const PdfText::Word& word : PdfText::Words(pdf))
            if (word.box.top() >= 615 && word.box.top() < 670)
                comments << word;
        QVERIFY(!comments.isEmpty());
        QSet<int> tops;
        for (const PdfText::Word& word : comments) {
            QVERIFY2(word.box.bottom() <= 662, qPrintable(word.text));
            tops << qRound(word.box.top());
        }
        QCOMPARE(tops.size(), 3);
        QVERIFY2(comments.last().text.endsWith(QChar(0x2026)), qPrintable(comments.last().text));
    }

    // A print writes nothing to the terminal, however full the sheet.
    void printingIsQuiet()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        SheetGliders::WithMoments(20).Description = QStringLiteral("Weighed in spring. ").repeated(60);
        static QStringList messages;
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { messages << message; });
        const QString pdf = Print();
        qInstallMessageHandler(previous);
        QCOMPARE(messages, QStringList{});
        QVERIFY(PdfText::Lines(pdf).contains(QStringLiteral("Moments:")));
    }

    // The sheet is laid out in the program's own font whatever family the desktop
    // prefers: every text prints where it prints with the desktop's usual family,
    // the disclaimer whole and the alert box with its five rows.
    void theDesktopsFamilyLeavesThePageAlone_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("serif") << "DejaVu Serif";
        QTest::newRow("monospace") << "DejaVu Sans Mono";
    }
    void theDesktopsFamilyLeavesThePageAlone()
    {
        QFETCH(QString, family);
        ScriptedDialogs dialogs;
        StartDocument();
        SheetGliders::WithMoments(12);
        const QList<PdfText::Word> usual = PdfText::Words(Print());
        QFont desktop = m_desktop;
        desktop.setFamilies({family});
        QApplication::setFont(desktop);
        const QString pdf = Print();
        const QList<PdfText::Word> printed = PdfText::Words(pdf);
        QCOMPARE(printed.size(), usual.size());
        for (qsizetype i = 0; i < printed.size(); ++i) {
            QCOMPARE(printed[i].text, usual[i].text);
            QCOMPARE(printed[i].box, usual[i].box);
        }
        // The disclaimer's last line ends inside its box, 50 points high from 678.
        QVERIFY(PdfText::Box(printed, QStringLiteral("flown.")).bottom() <= 728);
        const QStringList lines = PdfText::Lines(pdf);
        QCOMPARE(lines.indexOf(QStringLiteral("Comments")) - lines.indexOf(QStringLiteral("Alerts")) - 1, 5);
    }

    // A page shorter than the sheet cuts it at the bottom: the disclaimer goes first.
    void aShortPageCutsTheSheet()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        const QString pdf = Print(QSize(612, 640));
        QCOMPARE(PdfText::PageSize(pdf), QStringLiteral("612 x 640"));
        const QString printed = PdfText::Lines(pdf).join(u' ');
        QVERIFY(printed.contains(QStringLiteral("Comments")));
        QVERIFY(!printed.contains(QStringLiteral("entertainment")));
    }

    // A name and contest number too wide for the heading print whole at a smaller
    // size, down to 10, and beyond that the name is shortened at its end: " - " and
    // the contest number stay whole, and nothing is cut at either end of the line.
    void aLongNameInTheHeading_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("contest");
        QTest::addColumn<QString>("heading");  // as printed, "..." where shortened
        const QString nimbus = QStringLiteral("Schempp-Hirth Nimbus-4DM Self Launcher Edition");
        const QString longer = nimbus + QStringLiteral(" with winglets, a tail battery, water ballast and a name "
                                                       "that no page can hold");
        QTest::newRow("at a smaller size") << nimbus << "XYZ123" << nimbus + " - XYZ123";
        QTest::newRow("the name shortened") << longer << "XYZ123"
                                            << "Schempp-Hirth Nimbus-4DM Self Launcher Edition with ... - XYZ123";
        QTest::newRow("a contest number too long to stay whole") << longer << QStringLiteral("X").repeated(80)
                                                                 << "Schempp-Hirth Nimbus-4DM ...";
    }
    void aLongNameInTheHeading()
    {
        QFETCH(QString, name);
        QFETCH(QString, contest);
        QFETCH(QString, heading);
        ScriptedDialogs dialogs;
        StartDocument();
        Globe::Gl->Name = name;
        Globe::Gl->CallSign = contest;
        QStringList printed;
        for (const PdfText::Word& word : PdfText::Words(Print())) {
            if (word.box.top() < 39 || word.box.bottom() > 59)
                continue;
            printed << word.text;
            QVERIFY2(word.box.left() >= 90 && word.box.right() <= 487, qPrintable(word.text));
        }
        const QString line = printed.join(u' ');
        const qsizetype shortened = heading.indexOf(QStringLiteral("..."));
        if (shortened < 0) {
            QCOMPARE(line, heading);
            return;
        }
        const QString ellipsis(QChar(0x2026));
        const QString before = heading.left(shortened).trimmed();
        const QString after = heading.mid(shortened + 3).trimmed();
        QVERIFY2(line.startsWith(before) && line.contains(ellipsis) && line.endsWith(after), qPrintable(line));
        QVERIFY2(line.indexOf(ellipsis) >= before.size(), qPrintable(line));
    }

    // The name typed in the main window, not yet committed, is printed.
    void aTypedValueIsPrinted()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* editor = StartDocument();
        editor->NameField->setFocus();
        editor->NameField->selectAll();
        QTest::keyClicks(editor->NameField, QStringLiteral("Ventus"));
        const QStringList printed = PdfText::Lines(Print());
        QVERIFY2(printed.contains(QStringLiteral("Ventus -")), qPrintable(printed.join(u'\n')));
        QCOMPARE(Globe::Gl->Name, QStringLiteral("Ventus"));
    }

    // The user's texts print as typed, never as markup.
    void userTextsPrintAsTyped()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        Globe::Gl->Name = QStringLiteral("<b>Ka 8</b>");
        Globe::Gl->CallSign = QStringLiteral("&amp;");
        Globe::Gl->Description = QStringLiteral("<i>Club</i> glider");
        const QStringList printed = PdfText::Lines(Print());
        QVERIFY2(printed.contains(QStringLiteral("<b>Ka 8</b> - &amp;")), qPrintable(printed.join(u'\n')));
        QVERIFY(printed.contains(QStringLiteral("<i>Club</i> glider")));
    }
};

QUORVEL_APP_TEST_MAIN(TestPrintSheet)
#include "tst_printsheet.moc"
