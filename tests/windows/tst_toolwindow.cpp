/*
 * Checks ToolWindowPosition against a table in which each row gives the main window, the tool
 * window's size, the screen and the expected top left corner.
 */
#include "windows/toolwindow.h"

#include <QTest>

// Where a tool window opens: 20 right of the main window, at its top, moved back
// onto the screen where it would stand off it.
class TestToolWindow : public QObject {
    Q_OBJECT

private slots:
    void placement_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("position");
        const QRect screen(0, 0, 1600, 1000);
        const QSize calculator(875, 502);
        QTest::newRow("beside the main window") << QRect(200, 150, 1160, 600) << calculator << screen << QPoint(220, 150);
        // 900 + 20 + 875 = 1795 passes the edge at 1600, so x becomes 1600 - 875 = 725.
        QTest::newRow("off the right edge") << QRect(900, 150, 700, 600) << calculator << screen << QPoint(725, 150);
        QTest::newRow("off the bottom edge") << QRect(100, 700, 1160, 300) << calculator << screen << QPoint(120, 498);
        // Aligning the far edges would give (-75, -22); the top left corner takes precedence and
        // stays on the screen.
        QTest::newRow("larger than the screen") << QRect(10, 10, 700, 500) << calculator << QRect(0, 0, 800, 480)
                                                << QPoint(0, 0);
        // A negative x is valid here: -1480 is kept, while y rises from -20 to the screen's top.
        QTest::newRow("a screen to the left") << QRect(-1500, -20, 1160, 600) << calculator
                                              << QRect(-1600, 0, 1600, 1000) << QPoint(-1480, 0);
    }
    void placement()
    {
        QFETCH(QRect, main);
        QFETCH(QSize, frame);
        QFETCH(QRect, screen);
        QFETCH(QPoint, position);
        QCOMPARE(ToolWindowPosition(main, frame, screen), position);
    }
};

// Only plain geometry is passed in, so no application object is needed.
QTEST_APPLESS_MAIN(TestToolWindow)
#include "tst_toolwindow.moc"
