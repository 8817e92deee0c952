/*
 * Drives the page setup, print and preview menu commands with scripted dialogs, then checks which
 * dialogs came up, what text the document keeps in Globe::PsSettings and what landed in the PDF. A
 * test creates the dialog scripts, calls StartDocument(), sets PsSettings, queues the answers and
 * only then triggers a command through Choose(), because the dialogs read their answers while the
 * command runs. PsSettings is shared by the tests, so init() empties it. An empty one makes a
 * print ask for the page setup before the printer.
 */
#include "model/documentcommands.h"
#include "print/pagesetuptext.h"
#include "print/printwindow.h"
#include "support/apptestmain.h"
#include "support/pdftext.h"
#include "support/scripteddialogs.h"
#include "support/scriptedprintdialogs.h"
#include "support/startdocument.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QStringList kPageSetup{QStringLiteral("page setup")};
const QStringList kPrinter{QStringLiteral("printer")};
const QStringList kBoth{QStringLiteral("page setup"), QStringLiteral("printer")};

// The page setup text of a layout. PageSetupText::Write() takes a printer, so the layout goes
// through a temporary one. Tests compare this text with PsSettings as a whole.
QString TextOf(const QPageLayout& layout)
{
    QPrinter printer;
    printer.setPageLayout(layout);
    return PageSetupText::Write(printer);
}

// The setup a document already has and the one picked in a dialog. They differ in paper, margins
// and unit, so neither can pass for the other.
const QPageLayout kStored(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(5, 5, 5, 5),
                          QPageLayout::Millimeter);
const QPageLayout kChosen(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(), QPageLayout::Point);

// Updates the menu first, since a disabled QAction ignores trigger() and its state may date from
// before the test changed the document.
void Choose(const char* item)
{
    App()->UpdateMenuItems();
    App()->MenuItem(QLatin1String(item))->trigger();
}

// A sheet that exists but is hidden does not count. "class" is needed in the cast because
// PrintWindow is also the name of a function.
bool SheetOnScreen()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<class PrintWindow*>(window) && window->isVisible())
            return true;
    return false;
}

}

class TestPrintCommands : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Pdf(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

private slots:
    // Each test starts from a document without a page setup.
    void init() { Globe::PsSettings.clear(); }

    // Which dialogs come up, what page setup the document keeps, and whether a page
    // is printed, for the menu command and for a print.
    void dialogSequence_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("stored");
        // One answer for each expected dialog, in the order they come up: true is OK, false is
        // Cancel.
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("shown");
        // False means PsSettings stays as it was before the command, whether that was a stored
        // setup or nothing.
        QTest::addColumn<bool>("chosenKept");
        QTest::addColumn<bool>("printed");
        QTest::newRow("page setup, OK") << "FilePageSetup" << false << QList<bool>{true} << kPageSetup << true << false;
        QTest::newRow("page setup, Cancel") << "FilePageSetup" << true << QList<bool>{false} << kPageSetup << false
                                            << false;
        QTest::newRow("print with a page setup") << "FilePrint" << true << QList<bool>{true} << kPrinter << false
                                                 << true;
        QTest::newRow("print with a page setup, Cancel") << "FilePrint" << true << QList<bool>{false} << kPrinter
                                                         << false << false;
        QTest::newRow("first print, OK, OK") << "FilePrint" << false << QList<bool>{true, true} << kBoth << true
                                             << true;
        // The two dialogs count separately: the page setup confirmed in the first is kept although
        // the print is then cancelled.
        QTest::newRow("first print, OK, Cancel") << "FilePrint" << false << QList<bool>{true, false} << kBoth << true
                                                 << false;
        // Cancel in the page setup does not cancel the print. The printer dialog still follows,
        // the page is printed, and PsSettings stays empty, so the next print would ask again.
        QTest::newRow("first print, Cancel, OK") << "FilePrint" << false << QList<bool>{false, true} << kBoth
                                                 << false << true;
        QTest::newRow("first print, Cancel, Cancel") << "FilePrint" << false << QList<bool>{false, false} << kBoth
                                                     << false << false;
    }
    void dialogSequence()
    {
        QFETCH(QString, item);
        QFETCH(bool, stored);
        ScriptedDialogs dialogs;
        ScriptedPrintDialogs print;
        StartDocument();
        const QString before = stored ? TextOf(kStored) : QString();
        Globe::PsSettings = before;
        QFETCH(QList<bool>, answers);
        print.answers = answers;
        print.pageSetupChoice = [](QPrinter& printer) { printer.setPageLayout(kChosen); };
        print.pdf = Pdf("sequence.pdf");
        // All rows print to the same path, so a file left by an earlier row would make a cancelled
        // print look printed.
        QFile::remove(print.pdf);
        Choose(qPrintable(item));
        QTEST(print.shown, "shown");
        QFETCH(bool, chosenKept);
        QCOMPARE(Globe::PsSettings, chosenKept ? TextOf(kChosen) : before);
        QTEST(QFileInfo(print.pdf).size() > 0, "printed");
        QVERIFY(!SheetOnScreen());
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(print.unexpected, 0);
    }

    void thePageSetupDialogOpensWithTheStoredSetup()
    {
        ScriptedDialogs dialogs;
        ScriptedPrintDialogs print;
        StartDocument();
        Globe::PsSettings = TextOf(kStored);
        print.answers = {false};
        Choose("FilePageSetup");
        // Comparing the whole list also proves that one dialog opened. The layout has come back
        // from its text with paper, orientation, margins and unit intact.
        QCOMPARE(print.opened, QList<QPageLayout>{kStored});
    }

    // One written elsewhere is kept as it is, until the user confirms another.
    void aPageSetupThisProgramCannotReadIsKept()
    {
        ScriptedDialogs dialogs;
        ScriptedPrintDialogs print;
        StartDocument();
        const QString foreign = QStringLiteral("PMPageFormat\u0001<plist version=\"1.0\">");
        Globe::PsSettings = foreign;
        // Cancel for the page setup, then OK for the printer. The print asks for no page setup, as
        // PsSettings is not empty even though its text cannot be read.
        print.answers = {false, true};
        print.pdf = Pdf("foreign.pdf");
        Choose("FilePageSetup");
        Choose("FilePrint");
        QCOMPARE(print.shown, (QStringList{"page setup", "printer"}));
        QCOMPARE(Globe::PsSettings, foreign);
        print.answers = {true};
        Choose("FilePageSetup");
        // No pageSetupChoice is set, so OK confirms the layout the dialog opened with. For an
        // unreadable text that is a new printer's default.
        QCOMPARE(Globe::PsSettings, TextOf(QPrinter().pageLayout()));
    }

    void pageSetupWorksWithoutGlidersAndPrintsNothing()
    {
        ScriptedDialogs dialogs;
        ScriptedPrintDialogs print;
        class EditGliderWindow* w = StartDocument();
        Globe::GList.clear();
        Globe::SelectedGlider = -1;
        w->InitializeWindow();
        print.answers = {true};
        Choose("FilePageSetup");
        QCOMPARE(print.shown, kPageSetup);
        QVERIFY(!Globe::PsSettings.isEmpty());
        QVERIFY(!SheetOnScreen());
    }

    // What the user picks in the printer dialog serves that printout alone.
    void thePrinterDialogChangesNoPageSetup()
    {
        ScriptedDialogs dialogs;
        ScriptedPrintDialogs print;
        StartDocument();
        Globe::PsSettings = TextOf(kStored);
        // One answer for each of the two prints, since a stored setup leaves only the printer
        // dialog to come up.
        print.answers = {true, true};
        print.printerChoice = [](QPrinter& printer) { printer.setPageLayout(kChosen); };
        print.pdf = Pdf("letter.pdf");
        Choose("FilePrint");
        // Letter in landscape is 792 points wide and 612 high, so the printer dialog's pick
        // overrides the stored A5 for this page.
        QCOMPARE(PdfText::PageSize(print.pdf), QStringLiteral("792 x 612"));
        QCOMPARE(Globe::PsSettings, TextOf(kStored));
        Choose("FilePrint");
        // The second print opens at the stored layout again, not at the first print's pick.
        QCOMPARE(print.opened.last(), kStored);
    }

    void thePageSetupTravelsInTheDocument()
    {
        ScriptedDialogs dialogs;
        ScriptedPrintDialogs print;
        StartDocument();
        print.answers = {true};
        print.pageSetupChoice = [](QPrinter& printer) { printer.setPageLayout(kChosen); };
        Choose("FilePageSetup");
        // Confirming a new page setup counts as a change to the document.
        QVERIFY(File::NeedToSave());
        dialogs.files << m_dir.filePath(QStringLiteral("with setup.wtr"));
        Choose("FileSaveAs");
        // The same layout confirmed again gives the same text: nothing to save.
        print.answers = {true};
        Choose("FilePageSetup");
        QVERIFY(!File::NeedToSave());

        // Emptied so that the setup found after opening can only have come from the file.
        Globe::PsSettings.clear();
        StartDocument();
        dialogs.files << m_dir.filePath(QStringLiteral("with setup.wtr"));
        Choose("FileOpen");
        QCOMPARE(Globe::PsSettings, TextOf(kChosen));
        print.shown.clear();
        print.answers = {true};
        print.pdf = Pdf("travelled.pdf");
        Choose("FilePrint");
        QCOMPARE(print.shown, kPrinter);
        QCOMPARE(PdfText::PageSize(print.pdf), QStringLiteral("792 x 612"));
    }

    void openingADocumentWithoutAPageSetupAsksAgain()
    {
        ScriptedDialogs dialogs;
        ScriptedPrintDialogs print;
        StartDocument();
        dialogs.files << m_dir.filePath(QStringLiteral("plain.wtr"));
        Choose("FileSaveAs");
        // Set after saving, so the file has no setup while the open document does. Opening must
        // clear this one, not leave it in place; the No below declines to save the change first.
        Globe::PsSettings = TextOf(kStored);
        dialogs.files << m_dir.filePath(QStringLiteral("plain.wtr"));
        dialogs.answers << Dialogs::Answer::No;
        Choose("FileOpen");
        QVERIFY(Globe::PsSettings.isEmpty());
        print.answers = {false, false};
        Choose("FilePrint");
        QCOMPARE(print.shown, kBoth);
    }

    // A printer that does not start is reported, and nothing counts as printed.
    void aPrinterThatCannotStartSaysSo()
    {
        ScriptedDialogs dialogs;
        ScriptedPrintDialogs print;
        StartDocument();
        Globe::PsSettings = TextOf(kStored);
        print.answers = {true};
        // The folder does not exist, so the PDF cannot be created and the printer fails to start.
        print.pdf = m_dir.filePath(QStringLiteral("no such folder/sheet.pdf"));
        Choose("FilePrint");
        QCOMPARE(dialogs.shown, QStringList{"The printer could not be started, so nothing was printed:\n" + print.pdf});
        QVERIFY(!QFileInfo::exists(print.pdf));
        QVERIFY(!SheetOnScreen());
    }

    // A document without gliders, or a selection that names none, prints its blank
    // sheet: the design texts and the disclaimer, with an empty heading row over the
    // moment table. Both commands are enabled and go ahead.
    void withoutAGliderTheBlankSheetIsPrinted_data()
    {
        QTest::addColumn<bool>("emptyList");
        QTest::newRow("no gliders") << true;
        QTest::newRow("a selection of -1") << false;
    }
    void withoutAGliderTheBlankSheetIsPrinted()
    {
        QFETCH(bool, emptyList);
        ScriptedDialogs dialogs;
        ScriptedPrintDialogs print;
        StartDocument();
        if (emptyList)
            Globe::GList.clear();
        // Set in both rows. With emptyList false the gliders stay in the list and only the
        // selection names none.
        Globe::SelectedGlider = -1;
        App()->UpdateMenuItems();
        QVERIFY(App()->MenuItem(QStringLiteral("FilePrint"))->isEnabled());
        QVERIFY(App()->MenuItem(QStringLiteral("FilePrintPreview"))->isEnabled());
        // init() left no page setup, so two dialogs come up: Cancel for the page setup, OK for the
        // printer.
        print.answers = {false, true};
        print.pdf = Pdf("blank.pdf");
        Choose("FilePrint");
        const QStringList printed = PdfText::Lines(print.pdf);
        const qsizetype moments = printed.indexOf(QStringLiteral("Moments:"));
        QCOMPARE(printed.mid(0, 3), (QStringList{"Weight and Balance for", "Untitled", "the date"}));
        QVERIFY(printed.contains(QStringLiteral("Forward CG limit Untitled Center of Gravity Untitled")));
        QVERIFY(printed.contains(QStringLiteral("Nose Wheel Arm Untitled Nose Wheel Weight")));
        // "Alerts" directly after "Moments:" shows that the heading row has no text and no moment
        // or alert is printed. The test for moments > 0 rules out -1, a heading that was not
        // found.
        QVERIFY2(moments > 0 && printed.mid(moments + 1, 3) == (QStringList{"Alerts", "Comments", "Untitled"}),
                 qPrintable(printed.join(u'\n')));
        // The disclaimer wraps over several printed lines, so both sides are reduced to single
        // spaces before comparing.
        QVERIFY(printed.join(u' ').contains(Globe::Disclaimer.simplified()));
        QVERIFY(!SheetOnScreen());
        Choose("FilePrintPreview");
        QVERIFY(SheetOnScreen());
        QVERIFY(PrintWindow()->CloseButton1->isVisible());
        QCOMPARE(PrintWindow()->NameField->text(), QStringLiteral("Untitled"));
        // Closed so that no sheet stays on screen into the next row, where SheetOnScreen() must be
        // false after the print.
        PrintWindow()->close();
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(print.unexpected, 0);
    }
};

QUORVEL_APP_TEST_MAIN(TestPrintCommands)
#include "tst_printcommands.moc"
