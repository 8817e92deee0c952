#include "app/afterfirstpaint.h"

#include <QTest>
#include <QWidget>

// Work held back until windows have been painted: it runs once, after every
// window's first paint has finished, and also for a window that is never painted.
namespace {

// Knows whether its paint has finished.
class Window : public QWidget {
public:
    bool painted = false;

protected:
    void paintEvent(QPaintEvent*) override { painted = true; }
};

}

class TestAfterFirstPaint : public QObject {
    Q_OBJECT

private slots:
    void runsOnceAfterEveryWindowHasBeenPainted()
    {
        Window first;
        Window second;
        int runs = 0;
        bool allPainted = false;
        new AfterFirstPaint({&first, &second}, [&] {
            ++runs;
            allPainted = first.painted && second.painted;
        });
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        second.show();
        QTRY_COMPARE(runs, 1);
        QVERIFY(allPainted);
        first.update();
        second.update();
        QTRY_VERIFY(first.painted && second.painted);
        QCOMPARE(runs, 1);
    }

    void runsForAWindowThatIsNeverPainted()
    {
        Window hidden;
        bool ran = false;
        new AfterFirstPaint({&hidden}, [&ran] { ran = true; });
        QTRY_VERIFY(ran);
        QVERIFY(!hidden.painted);
    }
};

QTEST_MAIN(TestAfterFirstPaint)
#include "tst_afterfirstpaint.moc"
