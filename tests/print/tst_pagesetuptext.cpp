/*
 * Checks that PageSetupText turns a printer's page layout into one line of text and back. Write
 * gives fields joined by & with percent-encoded values, and Read applies such a text to a QPrinter
 * and reports whether it could. A text that is refused must leave the printer's layout untouched.
 * A printer name that is unknown here is no reason to refuse.
 */
#include "print/pagesetuptext.h"

#include <QApplication>
#include <QPrinter>
#include <QTest>

class TestPageSetupText : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QPageLayout>("layout");
        QTest::newRow("A4, millimetres") << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                         QMarginsF(12.5, 10, 7.25, 20), QPageLayout::Millimeter);
        QTest::newRow("Letter landscape, inches") << QPageLayout(QPageSize(QPageSize::Letter),
                                                                 QPageLayout::Landscape, QMarginsF(0.5, 0.75, 0.5, 1),
                                                                 QPageLayout::Inch);
        QTest::newRow("no margins, points") << QPageLayout(QPageSize(QPageSize::Legal), QPageLayout::Portrait,
                                                           QMarginsF(), QPageLayout::Point);
        // The size is in points and matches no standard page; ExactMatch keeps it from being taken
        // for a standard size close to it.
        QTest::newRow("a size of its own") << QPageLayout(QPageSize(QSize(500, 700), QString(), QPageSize::ExactMatch),
                                                          QPageLayout::Portrait, QMarginsF(1, 2, 3, 4),
                                                          QPageLayout::Pica);
    }
    void roundTrip()
    {
        QFETCH(QPageLayout, layout);
        QPrinter chosen;
        // setPageLayout can refuse a layout, and the rest of the test would then compare the
        // printer's default.
        QVERIFY(chosen.setPageLayout(layout));
        const QString text = PageSetupText::Write(chosen);
        // The text has to stay on a single line.
        QVERIFY2(!text.contains(u'\n') && !text.contains(u'\r'), qPrintable(text));

        QPrinter restored;
        QVERIFY(PageSetupText::Read(text, restored));
        QCOMPARE(restored.pageLayout(), layout);
        // Writing the restored layout gives the same text, so repeated saving and opening does not
        // make the margins drift.
        QCOMPARE(PageSetupText::Write(restored), text);
    }

    void textOfALetterPage()
    {
        QPrinter printer;
        // The margins are given as left, top, right and bottom, so the 36 comes last in the text.
        // Their commas are written as %2C.
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                          QMarginsF(18, 18, 18, 36), QPageLayout::Point));
        QCOMPARE(PageSetupText::Write(printer),
                 QStringLiteral("size=Letter&orientation=landscape&units=pt&margins=18%2C18%2C18%2C36&printer="));
    }

    // Texts this program did not write, or cannot use, leave the printer as it was.
    void unreadableTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        // QStringLiteral takes its length from the literal, so the text goes on past the null
        // character.
        QTest::newRow("another platform's") << QStringLiteral("PMPageFormat\u0000\u0001<?xml version=\"1.0\"?>");
        // The printer field may be empty, as textOfALetterPage writes it, but it may not be
        // absent.
        QTest::newRow("no printer") << QStringLiteral("size=A4&orientation=portrait&units=mm&margins=1%2C1%2C1%2C1");
        QTest::newRow("unknown size") << QStringLiteral(
            "size=Napkin&orientation=portrait&units=mm&margins=1%2C1%2C1%2C1&printer=");
        QTest::newRow("unknown orientation") << QStringLiteral(
            "size=A4&orientation=sideways&units=mm&margins=1%2C1%2C1%2C1&printer=");
        QTest::newRow("unknown units") << QStringLiteral(
            "size=A4&orientation=portrait&units=furlong&margins=1%2C1%2C1%2C1&printer=");
        QTest::newRow("three margins") << QStringLiteral(
            "size=A4&orientation=portrait&units=mm&margins=1%2C1%2C1&printer=");
        QTest::newRow("negative margin") << QStringLiteral(
            "size=A4&orientation=portrait&units=mm&margins=-1%2C1%2C1%2C1&printer=");
        // 150 mm on the left and on the right make 300 mm, more than the 210 mm width of A4.
        QTest::newRow("margins wider than the page") << QStringLiteral(
            "size=A4&orientation=portrait&units=mm&margins=150%2C1%2C150%2C1&printer=");
        // Both sizes are valid by themselves; it is the repetition that is refused.
        QTest::newRow("a field twice") << QStringLiteral(
            "size=A4&size=A5&orientation=portrait&units=mm&margins=1%2C1%2C1%2C1&printer=");
    }
    void unreadableTexts()
    {
        QFETCH(QString, text);
        QPrinter printer;
        // Size, orientation and margins all differ from those in the rows, so a field applied
        // before the text is refused would show in the comparison.
        const QPageLayout before(QPageSize(QPageSize::B5), QPageLayout::Landscape, QMarginsF(3, 3, 3, 3),
                                 QPageLayout::Millimeter);
        printer.setPageLayout(before);
        QVERIFY(!PageSetupText::Read(text, printer));
        QCOMPARE(printer.pageLayout(), before);
    }

    // A document made where a printer of that name exists opens where none does.
    void aPrinterThatIsNotHereKeepsThePageLayout()
    {
        QPrinter printer;
        // %26 stands for an ampersand inside the name, which must not be taken for the start of
        // another field.
        QVERIFY(PageSetupText::Read(
            QStringLiteral("size=A5&orientation=portrait&units=mm&margins=5%2C5%2C5%2C5&printer=Office%20%26%20Co"),
            printer));
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A5);
    }
};


// QPrinter needs the application object that this macro creates before the tests run.
QTEST_MAIN(TestPageSetupText)
#include "tst_pagesetuptext.moc"
