/*
 * Checks the print preview sheet by filling a document, opening the sheet and reading back the
 * texts, fonts and geometry of its widgets. A test sets up ScriptedDialogs, starts a document,
 * adjusts the glider held in the shared Globe state, gets the sheet and compares what it shows.
 * Edits made before the sheet opens are picked up by its first filling. Edits written straight
 * into a glider afterwards need Event_Activate, or a real window activation, before they show.
 * After every test the sheet is closed and the application font put back, so the next one starts
 * with neither left over.
 */
#include "controls/commitfield.h"
#include "print/printwindow.h"
#include "sheetgliders.h"
#include "support/apptestmain.h"
#include "support/cutofftexts.h"
#include "support/scripteddialogs.h"
#include "support/startdocument.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

namespace {

// Opens the sheet as a user would, through the menu item. The menu states are refreshed first
// because triggering a disabled QAction does nothing. The word "class" in the return type is
// required: a function is also called PrintWindow, and it hides the type's plain name.
class PrintWindow* Preview()
{
    App()->UpdateMenuItems();
    App()->MenuItem(QStringLiteral("FilePrintPreview"))->trigger();
    return PrintWindow();
}

// Reads one table row as texts. A cell without an item yields a null string, which compares equal
// to "", so a missing cell and an empty one look alike to the callers.
QStringList Row(const QTableWidget& list, int row)
{
    QStringList cells;
    for (int column = 0; column < list.columnCount(); ++column)
        cells << (list.item(row, column) ? list.item(row, column)->text() : QString());
    return cells;
}

// A column whose heading was never set has a null header item. It becomes an empty string here, so
// the result has one entry for each column.
QStringList Headings(const QTableWidget& list)
{
    QStringList headings;
    for (int column = 0; column < list.columnCount(); ++column) {
        const QTableWidgetItem* heading = list.horizontalHeaderItem(column);
        headings << (heading ? heading->text() : QString());
    }
    return headings;
}

QStringList Texts(const QList<QLabel*>& labels)
{
    QStringList texts;
    for (const QLabel* label : labels)
        texts << label->text();
    return texts;
}

// The pointer is tested because a test may already have closed its sheet.
void CloseSheet()
{
    if (class PrintWindow* sheet = PrintWindow())
        sheet->close();
}

}

class TestPrintWindow : public QObject {
    Q_OBJECT

    QFont m_desktop;

private slots:
    void initTestCase() { m_desktop = QApplication::font(); }
    // Qt Test runs this after every test function and every data row, also when one fails. The
    // font is application-wide, so without the reset a row of the desktop text size test would
    // change the text sizes of later tests.
    void cleanup()
    {
        CloseSheet();
        QApplication::setFont(m_desktop);
    }

    // The sheet's page stands below the program's menu bar, which leaves it whole.
    void previewShowsTheSheetWithItsCloseButton()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        SheetGliders::NoseWheelGlider(0);
        class PrintWindow* sheet = Preview();
        QVERIFY(sheet->isVisible());
        const auto* bar = sheet->findChild<QMenuBar*>();
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(bar->actions().size(), 5);
        // The page keeps its fixed 590 by 740 whatever the height of the menu bar: it starts at y
        // = bar height, and the window grows by that same height.
        QCOMPARE(sheet->Page()->geometry(), QRect(0, bar->height(), 590, 740));
        QCOMPARE(sheet->size(), QSize(590, bar->height() + 740));
        QVERIFY(sheet->CloseButton1->isVisible());
        // Clear of the heading, which a long name fills, and on the page.
        QVERIFY(!sheet->CloseButton1->geometry().intersects(sheet->NameField->geometry()));
        QVERIFY(sheet->Page()->rect().contains(sheet->CloseButton1->geometry()));
        QCOMPARE(sheet->NameField->text(), QStringLiteral("Duo Discus - DD"));
        QVERIFY(sheet->datetext->text().startsWith(QStringLiteral("Date: ")));
        QCOMPARE(sheet->TextArea1->toPlainText(), Globe::Disclaimer);
        // Neither starting the document nor opening the preview may have recorded a dialog.
        QVERIFY(dialogs.shown.isEmpty());
    }

    // The open preview follows every change to the document at once, while the
    // window that made it stays in front.
    void thePreviewFollowsTheDocument()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        SheetGliders::NoseWheelGlider(0);
        class PrintWindow* sheet = Preview();
        // The name is typed over the selected old one and committed with Return. Event_Activate is
        // not called anywhere in this test, so the new heading can only come from the sheet
        // following the document.
        w->NameField->setFocus(Qt::MouseFocusReason);
        w->NameField->selectAll();
        QTest::keyClicks(w->NameField, "Arcus");
        QTest::keyClick(w->NameField, Qt::Key_Return);
        QCOMPARE(sheet->NameField->text(), QStringLiteral("Arcus - DD"));
        App()->GlidersAdd_Action();
        // Adding a glider also moves the sheet to it. The new glider's call sign is empty, but the
        // separator " - " stays in the heading.
        QCOMPARE(sheet->NameField->text(), QStringLiteral("New glider - "));
        QCOMPARE(sheet->Listbox1->item(0, 1)->text(), QStringLiteral("Empty Glider"));
    }

    void sheetValues_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QStringList>("parameters");  // wing area, gross, limits, arms
        QTest::addColumn<QStringList>("condition");   // wing loading, weight, CG, percent, wheel loads
        // The wing loading uses the present weight, not the gross limit: 800 / 110 = 7.27. The
        // percent is (20 - 8) / (34.4 - 8) = 45.45, cut to 45.4. The tail carries 800 * (20 - 10)
        // / (200 - 10) = 42.1 and the main wheel the remaining 757.9.
        QTest::newRow("imperial") << 0
                                  << QStringList{"110 sq ft", "1100 lbs", "8 in", "34.4 in", "10 in", "200 in", "-40 in"}
                                  << QStringList{"7.27 psf", "800 lbs", "20 in", "45.4 %", "757.9 lbs", "42.1 lbs",
                                                 "0 lbs"};
        // The same glider converted, for example 34.4 in * 2.54 = 87.38 cm. The percent is a ratio
        // of lengths, so it must not change with the units.
        QTest::newRow("metric") << 1
                                << QStringList{"10.2 sq m", "499 kg", "20.32 cm", "87.38 cm", "25.4 cm", "508 cm",
                                               "-101.6 cm"}
                                << QStringList{"35.5 kpm", "362.9 kg", "50.8 cm", "45.4 %", "343.8 kg", "19.1 kg",
                                               "0 kg"};
    }
    void sheetValues()
    {
        QFETCH(int, units);
        ScriptedDialogs dialogs;
        StartDocument();
        SheetGliders::NoseWheelGlider(units);
        class PrintWindow* s = Preview();
        QTEST(Texts({s->WingAreaField, s->MaxGrossField, s->CGFfield, s->CGAfield, s->MainArm, s->TailArm, s->NoseArm}),
              "parameters");
        QTEST(Texts({s->WingLoadText, s->WeightText, s->CGText, s->CGPercentText, s->Main, s->Tail, s->Nose}),
              "condition");
        // The shared unit object must agree with the units of the glider on the sheet.
        QCOMPARE(Globe::U->UAbbr(Units::Mass), units ? QStringLiteral("kg") : QStringLiteral("lbs"));
        QVERIFY(s->Nose->isVisible() && s->NoseArm->isVisible() && s->StaticText17->isVisible() &&
                s->StaticText20->isVisible());
        QCOMPARE(Row(*s->AlertBox, 0), QStringList{"Caution--Empty Glider weight has no limits set"});
    }

    // The sheet's CG to one decimal, cut at an exact half and for a negative value,
    // and its percent cut to tenths.
    void cgAndPercent_data()
    {
        QTest::addColumn<double>("cg");
        QTest::addColumn<QString>("cgText");
        QTest::addColumn<QString>("percent");
        // With limits of 10 and 20 an inch is worth 10 percent. 14.5678 gives 45.678 percent: the
        // CG text rounds up to 14.6 while the percent is cut to 45.6, so the two follow different
        // rules.
        QTest::newRow("cut to tenths") << 14.5678 << "14.6 in" << "45.6 %";
        QTest::newRow("an exact half") << 14.25 << "14.2 in" << "42.5 %";
        // The CG -1.27 is cut toward zero to -1.2, where rounding to the nearest tenth would give
        // -1.3. The percent is (-1.27 - 10) / 10 = -112.7, so a CG forward of the limit gives a
        // negative percent and is not clamped to 0.
        QTest::newRow("negative") << -1.27 << "-1.2 in" << "-112.7 %";
        QTest::newRow("at the forward limit") << 10.0 << "10 in" << "0 %";
        QTest::newRow("at the aft limit") << 20.0 << "20 in" << "100 %";
    }
    void cgAndPercent()
    {
        QFETCH(double, cg);
        ScriptedDialogs dialogs;
        StartDocument();
        Globe::Gl->CGForwardLimit = 10.0;
        Globe::Gl->CGAftLimit = 20.0;
        // The expected texts rely on the first moment alone deciding the CG, which then equals its
        // arm.
        Globe::Gl->M.front()->Mass = 100.0;
        Globe::Gl->M.front()->Arm = cg;
        class PrintWindow* s = Preview();
        QTEST(s->CGText->text(), "cgText");
        QTEST(s->CGPercentText->text(), "percent");
    }

    // Each row: the wheel arms, the loading, and the texts of Main, Tail and Nose.
    void wheelLoads_data()
    {
        QTest::addColumn<QList<double>>("arms");  // nose, main, tail
        QTest::addColumn<double>("mass");
        QTest::addColumn<double>("cg");
        QTest::addColumn<int>("units");
        QTest::addColumn<QStringList>("loads");
        // Arms in the order nose, main, tail. The first set grows toward the tail; the second is
        // measured from the tail wheel, so its arms grow toward the nose and the load sharing has
        // to work in both directions.
        const QList<double> aftward{-40.0, 10.0, 200.0};
        const QList<double> forward{200.0, 150.0, 0.0};
        QTest::newRow("main and tail") << aftward << 800.0 << 20.0 << 0 << QStringList{"757.9 lbs", "42.1 lbs", "0 lbs"};
        QTest::newRow("main and tail, metric") << aftward << 800.0 << 20.0 << 1
                                               << QStringList{"343.8 kg", "19.1 kg", "0 kg"};
        // The CG 5 lies between nose and main wheel, so those two share the load: the nose takes
        // 800 * (10 - 5) / (10 + 40) = 80 and the main wheel 720.
        QTest::newRow("main and nose") << aftward << 800.0 << 5.0 << 0 << QStringList{"720 lbs", "0 lbs", "80 lbs"};
        QTest::newRow("on the main wheel") << aftward << 800.0 << 10.0 << 0
                                           << QStringList{"800 lbs", "0 lbs", "0 lbs"};
        // A tail arm of 0 is a real position here, not a missing value: the tail takes 750 * (150
        // - 140) / 150 = 50.
        QTest::newRow("tail arm 0, toward the tail") << forward << 750.0 << 140.0 << 0
                                                     << QStringList{"700 lbs", "50 lbs", "0 lbs"};
        QTest::newRow("tail arm 0, on the main wheel") << forward << 750.0 << 150.0 << 0
                                                       << QStringList{"750 lbs", "0 lbs", "0 lbs"};
        // The tail load is 500 * (120.337 - 100) / (50 - 100) = -203.37 and the main load 703.37.
        // The negative one is cut toward zero to -203.3, while the positive one rounds to 703.4.
        // Their sum is still the mass of 500 before rounding.
        QTest::newRow("the other wheel lifts") << QList<double>{0.0, 100.0, 50.0} << 500.0 << 120.337 << 0
                                               << QStringList{"703.4 lbs", "-203.3 lbs", "0 lbs"};
        // Outside the wheelbase Tail and Nose show nothing, though the sheet showed
        // loads before: they were those of another loading.
        const QStringList before{"CG outside wheelbase!", "", ""};
        QTest::newRow("forward of the nose wheel") << aftward << 800.0 << -50.0 << 0 << before;
        QTest::newRow("aft of the tail wheel") << aftward << 800.0 << 210.0 << 0 << before;
        // A CG exactly at the tail wheel already counts as outside, whereas one exactly at the
        // main wheel is inside and puts the whole load there.
        QTest::newRow("on the tail wheel") << aftward << 800.0 << 200.0 << 0 << before;
        QTest::newRow("no mass") << aftward << 0.0 << 20.0 << 0 << before;
        QTest::newRow("every arm 0, under a load") << QList<double>{0.0, 0.0, 0.0} << 300.0 << 10.0 << 0 << before;
        // With main and tail at the same arm the lever between them is 0, and sharing the load
        // would divide by zero. The row expects the outside text instead of a number.
        QTest::newRow("main and tail at one arm") << QList<double>{0.0, 50.0, 50.0} << 300.0 << 60.0 << 0 << before;
    }
    void wheelLoads()
    {
        QFETCH(QList<double>, arms);
        QFETCH(double, mass);
        QFETCH(double, cg);
        QFETCH(int, units);
        ScriptedDialogs dialogs;
        StartDocument();
        Glider& glider = SheetGliders::NoseWheelGlider(0);
        // The sheet is opened with the glider's ordinary loads first, and only then is the glider
        // changed. That way texts left standing from the earlier filling would be caught.
        class PrintWindow* s = Preview();
        glider.Units = units;
        glider.NoseWheelArm = arms[0];
        glider.MainWheelArm = arms[1];
        glider.TailWheelArm = arms[2];
        // Dropping the other moments makes the remaining one decide both total mass and CG, so the
        // row's values reach the load calculation unmixed.
        glider.M.resize(1);
        glider.M.front()->Mass = mass;
        glider.M.front()->Arm = cg;
        // The fields were written directly into the glider, so the sheet has to be told to fill
        // itself again.
        s->Event_Activate();
        QTEST(Texts({s->Main, s->Tail, s->Nose}), "loads");
    }

    // The counterpart of the rows above for a sheet that has shown no loads yet: Tail and Nose
    // must be empty from the first filling, not only after being cleared.
    void aNewSheetOutsideTheWheelbaseLeavesTheOtherWheelsEmpty()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        Globe::Gl->M.front()->Mass = 300.0;
        class PrintWindow* s = Preview();
        QCOMPARE(Texts({s->Main, s->Tail, s->Nose}), (QStringList{"CG outside wheelbase!", "", ""}));
    }

    // Hiding affects only the widgets: the nose text is still computed, here 400 lbs. Clearing
    // TailDragger and filling again must bring the rows back, so visibility is set in both
    // directions.
    void aTailDraggerHidesItsNoseWheelRows()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        SheetGliders::TailDraggerForwardOfItsWheel();
        class PrintWindow* s = Preview();
        QCOMPARE(Texts({s->Main, s->Tail, s->Nose}), (QStringList{"400 lbs", "0 lbs", "400 lbs"}));
        for (const QWidget* row : {static_cast<QWidget*>(s->Nose), static_cast<QWidget*>(s->NoseArm),
                                   static_cast<QWidget*>(s->StaticText17), static_cast<QWidget*>(s->StaticText20)})
            QVERIFY(!row->isVisible());
        Globe::Gl->TailDragger = false;
        s->Event_Activate();
        QVERIFY(s->Nose->isVisible() && s->NoseArm->isVisible());
    }

    void momentTable()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        Glider& glider = SheetGliders::NoseWheelGlider(0);
        class PrintWindow* s = Preview();
        QCOMPARE(Headings(*s->Listbox1), (QStringList{"", "Name", "Weight", "Moment Arm", "Moment"}));
        // The hidden first column carries the moment's index in the glider's list.
        QVERIFY(s->Listbox1->isColumnHidden(0));
        QCOMPARE(s->Listbox1->rowCount(), 3);
        QCOMPARE(Row(*s->Listbox1, 0), (QStringList{"0", "Empty Glider", "600.0 lbs", "10.0 in", "6000.0 in * lbs"}));
        QCOMPARE(Row(*s->Listbox1, 2), (QStringList{"2", "Water ballast", "2.4 gal", "50.0 in", "1000.0 in * lbs"}));
        glider.Units = 1;
        // Removing the middle moment renumbers the rest, so the water ballast moves from index 2
        // to 1. The moment is computed from unrounded values: 600 lbs is 272.155 kg, times 25.4
        // gives 6912.7, while the displayed 272.2 would give 6913.9.
        glider.M.erase(glider.M.begin() + 1);
        s->Event_Activate();
        QCOMPARE(s->Listbox1->rowCount(), 2);
        QCOMPARE(Row(*s->Listbox1, 0),
                 (QStringList{"0", "Empty Glider", "272.2 kg", "25.4 cm", "6912.7 cm * kg"}));
        QCOMPARE(Row(*s->Listbox1, 1), (QStringList{"1", "Water ballast", "9.1 ltr", "127.0 cm", "1152.1 cm * kg"}));
        // An empty moment list removes the rows but leaves the headings.
        glider.M.clear();
        s->Event_Activate();
        QCOMPARE(s->Listbox1->rowCount(), 0);
        QCOMPARE(Headings(*s->Listbox1), (QStringList{"", "Name", "Weight", "Moment Arm", "Moment"}));
        // With sorting on, a QTableWidget may move a row as soon as one of its cells is set, and
        // the cells that follow would land in the wrong row.
        QVERIFY(!s->Listbox1->isSortingEnabled());
    }

    // No glider to show, or a selection that names none: the sheet keeps its design
    // texts, with the disclaimer.
    void withoutAGliderTheSheetKeepsItsDesignTexts_data()
    {
        QTest::addColumn<bool>("emptyList");
        QTest::newRow("no gliders") << true;
        QTest::newRow("a selection of -1") << false;
    }
    void withoutAGliderTheSheetKeepsItsDesignTexts()
    {
        QFETCH(bool, emptyList);
        ScriptedDialogs dialogs;
        StartDocument();
        if (emptyList)
            Globe::GList.clear();
        // The index is -1 in both rows; they differ in whether the list still holds a glider. A
        // filled list must not lead to an access at -1.
        Globe::SelectedGlider = -1;
        class PrintWindow* s = PrintWindow();
        s->Event_Activate();
        QCOMPARE(Texts({s->NameField, s->datetext, s->CGText, s->StaticText21}),
                 (QStringList{"Untitled", "the date", "Untitled", "Untitled"}));
        QCOMPARE(Texts({s->Main, s->Tail, s->Nose}), (QStringList{"", "", ""}));
        QVERIFY(s->Nose->isVisible());
        QCOMPARE(s->Listbox1->rowCount(), 0);
        // The five columns exist from the design, but their headings are set only when a glider is
        // filled in.
        QCOMPARE(Headings(*s->Listbox1), QStringList(5, QString()));
        QCOMPARE(s->TextArea1->toPlainText(), Globe::Disclaimer);
    }

    // Every text has its size on the page whatever size the desktop gives its text,
    // and shows whole: the name 16, the lists, comments and disclaimer 10, the rest
    // at the default size 12.
    void noTextIsCutAtAnyDesktopTextSize_data()
    {
        QTest::addColumn<int>("points");
        for (int points : {9, 10, 11, 12})
            QTest::addRow("%d points", points) << points;
    }
    void noTextIsCutAtAnyDesktopTextSize()
    {
        QFETCH(int, points);
        // The desktop font is changed before the document and the sheet are created, so both are
        // built under it. Only the point size differs from the saved font.
        QFont desktop = m_desktop;
        desktop.setPointSize(points);
        QApplication::setFont(desktop);
        ScriptedDialogs dialogs;
        StartDocument();
        SheetGliders::NoseWheelGlider(0);
        class PrintWindow* s = Preview();
        QCOMPARE(CutOffTexts(*s), QStringList{});
        for (const QLabel* label : s->findChildren<QLabel*>()) {
            // Sizes are compared in pixels because the page itself is laid out in pixels.
            // QFontInfo reports the font really in use, not merely the one asked for.
            const int size = label == s->NameField ? 16 : label == s->StaticText21 ? 10 : 12;
            QVERIFY2(QFontInfo(label->font()).pixelSize() == size, qPrintable(label->text()));
        }
        for (const QWidget* small : std::initializer_list<const QWidget*>{
                 s->Listbox1, s->Listbox1->horizontalHeader(), s->AlertBox, s->AlertBox->horizontalHeader(), s->TextArea1})
            QCOMPARE(QFontInfo(small->font()).pixelSize(), 10);
        QCOMPARE(QFontInfo(s->CloseButton1->font()).pixelSize(), 12);
    }

    // The alert box shows whole rows only, the last of them saying how many alerts
    // are left off, and needs no scroll bar.
    void theAlertBoxShowsWholeRows()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        SheetGliders::WithMoments(12);
        class PrintWindow* s = Preview();
        // Five rows fit. The notice takes one of them, so four alerts are shown and 4 + 8 = 12 are
        // accounted for.
        QCOMPARE(s->AlertBox->rowCount(), 5);
        QCOMPARE(Row(*s->AlertBox, 4), QStringList{"and 8 more"});
        // The last row's rectangle must lie wholly inside the viewport; a row count alone would
        // not reveal one cut at the lower edge.
        QVERIFY(s->AlertBox->viewport()->rect().contains(s->AlertBox->visualItemRect(s->AlertBox->item(4, 0))));
        QVERIFY(!s->AlertBox->verticalScrollBar()->isVisible());
    }

    // The moment table shows whole rows only: when the moments do not all fit, the
    // last row says how many are left off. It needs no scroll bar.
    void theMomentTableShowsWholeRows_data()
    {
        QTest::addColumn<int>("moments");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("last");  // the Name cell of the last row
        // Twelve rows fit. With exactly twelve moments no notice is needed; with thirteen the
        // notice costs a row, so eleven remain and it says 2, not 1. Twenty leave 20 - 11 = 9.
        QTest::newRow("as many as fit") << 12 << 12 << "Instrument 9";
        QTest::newRow("one more") << 13 << 12 << "and 2 more";
        QTest::newRow("twenty") << 20 << 12 << "and 9 more";
    }
    void theMomentTableShowsWholeRows()
    {
        QFETCH(int, moments);
        QFETCH(int, rows);
        ScriptedDialogs dialogs;
        StartDocument();
        SheetGliders::WithMoments(moments);
        class PrintWindow* s = Preview();
        QCOMPARE(s->Listbox1->rowCount(), rows);
        QTEST(s->Listbox1->item(rows - 1, 1)->text(), "last");
        QVERIFY(s->Listbox1->viewport()->rect().contains(s->Listbox1->visualItemRect(s->Listbox1->item(rows - 1, 1))));
        QVERIFY(!s->Listbox1->verticalScrollBar()->isVisible());
    }

    // Comments show whole lines only; a last line followed by more text ends with
    // "...".
    void theCommentsShowWholeLines_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("lines");
        const QString sentence = QStringLiteral("Weighed in spring. ");
        // Five sentences of 19 characters, less the trailing space, make 94. The expected breaks
        // depend on the width of the page's font, so changing the font or the label's width means
        // choosing these lengths anew.
        const QString line = sentence.repeated(5).trimmed();  // as much as one line holds
        QTest::newRow("one line") << "Weighed in spring." << QStringList{"Weighed in spring."};
        QTest::newRow("three lines, whole") << sentence.repeated(15).trimmed() << QStringList{line, line, line};
        // The sixteenth sentence does not fit. The full third line gives up its last character to
        // make room for the ellipsis, which is the single character U+2026.
        QTest::newRow("more than three") << sentence.repeated(16).trimmed()
                                         << QStringList{line, line, line.chopped(1) + QChar(0x2026)};
        // Line breaks in the text count as lines too. "Three" is short, so the ellipsis is added
        // without removing anything.
        QTest::newRow("three paragraphs and more") << "One\nTwo\nThree\nFour"
                                                   << QStringList{"One", "Two", QStringLiteral("Three\u2026")};
        // A word without spaces is broken inside, after 49 letters, and the third line again
        // trades its last letter for the ellipsis.
        const QString ws = QStringLiteral("W").repeated(49);
        QTest::newRow("one word longer than a line") << QStringLiteral("W").repeated(300)
                                                     << QStringList{ws, ws, ws.chopped(1) + QChar(0x2026)};
    }
    void theCommentsShowWholeLines()
    {
        QFETCH(QString, description);
        ScriptedDialogs dialogs;
        StartDocument();
        Globe::Gl->Description = description;
        class PrintWindow* s = Preview();
        // The label holds its line breaks as real newline characters, which is why splitting its
        // text gives the lines as shown.
        QTEST(s->StaticText21->text().split(u'\n'), "lines");
    }

    // The heading shrinks for a long name and grows back for a short one.
    void theHeadingTakesItsSizeAtEveryFilling()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        Globe::Gl->Name = QStringLiteral("Schempp-Hirth Nimbus-4DM Self Launcher Edition");
        class PrintWindow* s = Preview();
        QVERIFY(QFontInfo(s->NameField->font()).pixelSize() < 16);
        QCOMPARE(s->NameField->text(), Globe::Gl->Name + QStringLiteral(" - "));
        Globe::Gl->Name = QStringLiteral("Ka 6");
        // The second filling must start from the full size of 16 again; starting from the size
        // already reduced would leave the short name small.
        s->Event_Activate();
        QCOMPARE(QFontInfo(s->NameField->font()).pixelSize(), 16);
        QCOMPARE(s->NameField->text(), QStringLiteral("Ka 6 - "));
    }

    // The user's texts are shown as typed, never as markup.
    void userTextsArePlainText()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        Globe::Gl->Name = QStringLiteral("<b>Ka 8</b>");
        Globe::Gl->CallSign = QStringLiteral("<i>K</i>");
        // The carriage return in the comments must come out as a newline on the sheet.
        Globe::Gl->Description = QStringLiteral("<h1>Loud</h1>\rSecond line");
        class PrintWindow* s = Preview();
        // A QLabel by default guesses from its text whether it is rich text, so the format has to
        // be set explicitly for the tags to appear as typed.
        for (const QLabel* label : {s->NameField, s->StaticText21})
            QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(s->NameField->text(), QStringLiteral("<b>Ka 8</b> - <i>K</i>"));
        QCOMPARE(s->StaticText21->text(), QStringLiteral("<h1>Loud</h1>\nSecond line"));
    }

    void everyActivationFillsTheSheetAgain()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* editor = StartDocument();
        class PrintWindow* s = Preview();
        // The sheet must be active first and then lose activation to the editor. Otherwise
        // activating it again would be no change, and no filling would follow. The name is written
        // directly into the glider, so only the window activation can bring it to the sheet.
        QVERIFY(QTest::qWaitForWindowActive(s));
        Globe::Gl->Name = QStringLiteral("Grunau Baby");
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor));
        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s));
        QCOMPARE(s->NameField->text(), QStringLiteral("Grunau Baby - "));
    }

    void closeEndsTheSheetAndReturnCloses()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        // QPointer becomes null when the window is destroyed, which makes the deletion itself
        // visible to the test. The window is hidden at once but deleted a little later, so the
        // null check is retried while events run.
        QPointer<class PrintWindow> first = Preview();
        QTest::mouseClick(first->CloseButton1, Qt::LeftButton);
        QVERIFY(!first->isVisible());
        QTRY_VERIFY(!first);
        Globe::Gl->Name = QStringLiteral("Blanik");
        // The first sheet is gone, so this has to be a new one filled with the present name.
        QPointer<class PrintWindow> second = Preview();
        QCOMPARE(second->NameField->text(), QStringLiteral("Blanik - "));
        QVERIFY(QTest::qWaitForWindowActive(second));
        // The focus is put on the moment table to show that Return closes the sheet even when a
        // table receives the key.
        second->Listbox1->setFocus();
        QTest::keyClick(second->Listbox1, Qt::Key_Return);
        QTRY_VERIFY(!second);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its generated moc code has to be included after
// the class definition.
QUORVEL_APP_TEST_MAIN(TestPrintWindow)
#include "tst_printwindow.moc"
