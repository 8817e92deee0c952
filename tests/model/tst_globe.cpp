/*
 * Checks how the glider list, the current glider and the selected index move together when gliders
 * are added, deleted, duplicated or looked up, and how Places cuts a number to a given count of
 * decimals. The list state lives in Globe itself and outlasts a test function, so the list tests
 * call ResetDocument before they act. Table-driven tests take their rows from the matching _data
 * slot, which QTest runs first. The Places tests need no document.
 */
#include "model/globe.h"
#include "support/scripteddialogs.h"

#include <QTest>
#include <cmath>
#include <limits>

namespace {

// Leaves gliders named G0, G1 and so on, with the last one current, so ResetDocument(2) gives a
// selection of 1. With 0 the list is empty and the selection is -1.
void ResetDocument(int gliders)
{
    Globe::GList.clear();
    Globe::Gl.reset();
    Globe::SelectedGlider = -1;
    for (int i = 0; i < gliders; ++i) {
        Globe::AddGlider();
        // AddGlider gives new gliders the same name, so they are renamed here through Gl, which
        // points at the one just added; Names() can then tell them apart.
        Globe::Gl->Name = QStringLiteral("G%1").arg(i);
    }
}

QStringList Names()
{
    QStringList names;
    for (const auto& glider : Globe::GList)
        names << glider->Name;
    return names;
}

}

class TestGlobe : public QObject {
    Q_OBJECT

private slots:
    void addGliderMakesANewCurrentGlider()
    {
        ResetDocument(0);
        Globe::AddGlider();
        QCOMPARE(Globe::GList.size(), std::size_t(1));
        QCOMPARE(Globe::SelectedGlider, 0);
        const Glider& glider = *Globe::Gl;
        // Compares addresses: the current glider is the very object in the list, not a copy of it.
        QCOMPARE(Globe::GList[0].get(), &glider);
        QCOMPARE(glider.Name, QStringLiteral("New glider"));
        QCOMPARE(glider.Units, 0);
        QVERIFY(glider.TailDragger);
        QCOMPARE(glider.MomentIndex, 0);
        QCOMPARE(glider.M.size(), std::size_t(1));
        QCOMPARE(glider.M[0]->Name, QStringLiteral("Empty Glider"));
        QCOMPARE(glider.M[0]->Type, 1);
        QCOMPARE(glider.M[0]->Mass, 0.0);
    }

    void deleteGlider_data()
    {
        QTest::addColumn<int>("gliders");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("remaining");
        QTest::addColumn<int>("selectedAfter");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        const QStringList refusal{QStringLiteral("Cannot delete the only remaining glider.")};
        QTest::newRow("first of three") << 3 << 0 << QStringList{"G1", "G2"} << 0 << none;
        QTest::newRow("second of two") << 2 << 1 << QStringList{"G0"} << 0 << none;
        // The refused delete keeps G0, yet the selection is expected to end at -1.
        QTest::newRow("the only one") << 1 << 0 << QStringList{"G0"} << -1 << refusal;
        QTest::newRow("none") << 0 << -1 << QStringList{} << -1 << none;
        QTest::newRow("no selection removes nothing") << 2 << -1 << QStringList{"G0", "G1"} << -1 << none;
    }
    void deleteGlider()
    {
        QFETCH(int, gliders);
        QFETCH(int, selected);
        ScriptedDialogs dialogs;
        ResetDocument(gliders);
        // ResetDocument leaves the last glider selected, so the row's own selection has to be set
        // after it.
        Globe::SelectedGlider = selected;
        Globe::DeleteGlider(selected);
        QFETCH(QStringList, remaining);
        QCOMPARE(Names(), remaining);
        QFETCH(int, selectedAfter);
        QCOMPARE(Globe::SelectedGlider, selectedAfter);
        QFETCH(QStringList, messages);
        QCOMPARE(dialogs.shown, messages);
    }

    void duplicateGoesToTheEndAndBecomesCurrent()
    {
        ResetDocument(2);
        Globe::GList[0]->Name = QStringLiteral("Club");
        Globe::GList[0]->Units = 1;
        Globe::DuplicateGlider(0);
        QCOMPARE(Names(), (QStringList{"Club", "G1", "copy of Club"}));
        QCOMPARE(Globe::SelectedGlider, 2);
        QCOMPARE(Globe::Gl, Globe::GList[2]);
        QCOMPARE(Globe::Gl->Units, 1);
        // Compares pointers: the duplicate owns a separate Moment, so editing its masses leaves
        // the source glider alone.
        QVERIFY(Globe::Gl->M[0] != Globe::GList[0]->M[0]);
        Globe::DuplicateGlider(2);
        QCOMPARE(Globe::Gl->Name, QStringLiteral("copy of copy of Club"));
    }

    void duplicateOutsideTheListDoesNothing()
    {
        // Valid indexes are 0 and 1, so -1 and 2 lie just outside either end.
        ResetDocument(2);
        Globe::DuplicateGlider(-1);
        Globe::DuplicateGlider(2);
        QCOMPARE(Globe::GList.size(), std::size_t(2));
        QCOMPARE(Globe::SelectedGlider, 1);
    }

    void addAfterDeleteGoesToTheEnd()
    {
        ResetDocument(3);
        // Removing G1 moves G2 down to index 1, so the added glider lands at index 2.
        Globe::DeleteGlider(1);
        Globe::AddGlider();
        QCOMPARE(Names(), (QStringList{"G0", "G2", "New glider"}));
        QCOMPARE(Globe::SelectedGlider, 2);
    }

    void gliderAtSelectionNamesOnlyAGliderOfTheList()
    {
        ResetDocument(2);
        QCOMPARE(Globe::GliderAtSelection(), Globe::GList[1]);
        Globe::SelectedGlider = 0;
        QCOMPARE(Globe::GliderAtSelection(), Globe::GList[0]);
        for (int selection : {-1, 2}) {
            Globe::SelectedGlider = selection;
            QVERIFY(!Globe::GliderAtSelection());
        }
        ResetDocument(0);
        // Index 0 is valid in a filled list but must name nothing in an empty one.
        Globe::SelectedGlider = 0;
        QVERIFY(!Globe::GliderAtSelection());
    }

    void places_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("rounded");
        // 0.125 is exact in binary, so this is a true half: 12.5 hundredths go down to 12, while
        // 12.6 in the next row go up to 13.
        QTest::newRow("half is cut") << 0.125 << 2 << 0.12;
        QTest::newRow("above half rounds up") << 0.126 << 2 << 0.13;
        QTest::newRow("just above half") << 0.1251 << 2 << 0.13;
        QTest::newRow("2.675 is below half in Doubles") << 2.675 << 2 << 2.67;
        QTest::newRow("0.995") << 0.995 << 2 << 0.99;
        QTest::newRow("1.005 is cut") << 1.005 << 2 << 1.0;
        QTest::newRow("1.45 to tenths") << 1.45 << 1 << 1.4;
        QTest::newRow("1.55 to tenths") << 1.55 << 1 << 1.5;
        // Negative values lose their extra digits toward zero: -12.7 tenths become -12, where
        // rounding to nearest would give -13.
        QTest::newRow("negative is cut") << -1.27 << 1 << -1.2;
        QTest::newRow("negative is always cut") << -1.29 << 1 << -1.2;
        QTest::newRow("whole") << 12.5 << 0 << 12.0;
        // Scaled by 100 this is 2147483647, the largest signed 32-bit integer; the rows after it
        // scale beyond that range and expect the input itself back.
        QTest::newRow("largest that fits") << 21474836.47 << 2 << 21474836.47;
        QTest::newRow("beyond 32 bits comes back") << 1e12 + 0.123 << 2 << 1e12 + 0.123;
        QTest::newRow("negative beyond 32 bits") << -3e9 << 1 << -3e9;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 2
                                  << std::numeric_limits<double>::infinity();
    }
    void places()
    {
        QFETCH(double, value);
        QFETCH(int, n);
        QFETCH(double, rounded);
        // QCOMPARE allows doubles a tiny relative difference, so the decimal literals in the table
        // need not match to the last bit.
        QCOMPARE(Globe::Places(value, n), rounded);
    }

    void placesOfNaNIsNaN()
    {
        // NaN is not equal even to itself, so isnan does the check instead of a table row.
        QVERIFY(std::isnan(Globe::Places(std::nan(""), 2)));
    }
};

// Generates a main() without an application object. The moc output is included after it because
// the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestGlobe)
#include "tst_globe.moc"
