/*
 * Paints bars and an indicator into images without showing them, and compares single pixels with
 * the expected colours. MakeBar sets up a bevelled bar, a case changes the properties it is about,
 * and Paint and Pixel turn the result into plain colour values. FilledWidth counts the bar's
 * columns along the middle row, away from the top and bottom lines.
 */
#include "controls/bargraph.h"
#include "controls/indicator.h"

#include <QApplication>
#include <QImage>
#include <QTest>

namespace {

// Written without alpha, so a painted pixel has to lose its alpha before it can be compared; Pixel
// does this.
const QRgb kBar = 0x4F5AB7;
const QRgb kBackground = 0xEDEDED;

// The main window's bar: 192 x 20, bevelled.
std::unique_ptr<BarGraph> MakeBar(int width = 192, int height = 20)
{
    auto bar = std::make_unique<BarGraph>();
    bar->resize(width, height);
    bar->Maximum = 100;
    bar->Shadow = true;
    bar->BackgroundColor = QColor::fromRgb(kBackground);
    bar->BarColor = QColor::fromRgb(kBar);
    return bar;
}

QImage Paint(BarGraph& bar)
{
    return bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb Pixel(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

// Columns of the middle row painted in the bar colour.
int FilledWidth(const QImage& image)
{
    int filled = 0;
    for (int x = 0; x < image.width(); ++x)
        filled += Pixel(image, x, image.height() / 2) == kBar;
    return filled;
}

}

class TestBarGraph : public QObject {
    Q_OBJECT

private slots:
    void filledWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("filled");
        // The inner columns: the bevel's left and right lines cover the outermost ones.
        QTest::newRow("37 on 192") << 192 << 37 << 71 - 1;
        // The width is the value's share of the whole control, cut to whole columns: 1 percent of
        // 192 is 1.92, so 1 column, and the left bevel line covers it.
        QTest::newRow("1 on 192") << 192 << 1 << 1 - 1;
        // 99 percent of 192 is 190.08, so 190 columns, of which the left line hides one. A full
        // bar has 192 and loses one on each side.
        QTest::newRow("99 on 192") << 192 << 99 << 190 - 1;
        QTest::newRow("37 on 170") << 170 << 37 << 62 - 1;
        // Exact arithmetic gives 119 here. The expected 118 pins the bar's own rounding, which a
        // change to whole-number arithmetic would alter.
        QTest::newRow("70 on 170 is 118, not 119") << 170 << 70 << 118 - 1;
        QTest::newRow("0") << 192 << 0 << 0;
        QTest::newRow("100 fills") << 192 << 100 << 190;
        QTest::newRow("150 fills") << 192 << 150 << 190;
        QTest::newRow("-20 is empty") << 192 << -20 << 0;
        // Multiplying the smallest int by a width would overflow, so such a value must be limited
        // before it is scaled.
        QTest::newRow("extreme values") << 192 << std::numeric_limits<int>::min() << 0;
    }
    void filledWidth()
    {
        QFETCH(int, width);
        QFETCH(int, value);
        QFETCH(int, filled);
        auto bar = MakeBar(width);
        bar->Value(value);
        // The value is kept as given, even -20 or 150; only the painting limits it to the bar.
        QCOMPARE(bar->BarWidth, value);
        QCOMPARE(FilledWidth(Paint(*bar)), filled);
    }

    void bevelIsDrawnOverTheBar()
    {
        auto bar = MakeBar();
        bar->Frame = true;
        // A black border is asked for as well, yet the bevel's greys appear at the edges: with
        // Shadow on, the bevel takes the place of the plain frame.
        bar->BorderColor = Qt::black;
        bar->Value(100);
        const QImage image = Paint(*bar);
        QCOMPARE(Pixel(image, 50, 0), QRgb(0x848484));
        QCOMPARE(Pixel(image, 0, 10), QRgb(0xC1C1C1));
        QCOMPARE(Pixel(image, 191, 10), QRgb(0xC1C1C1));
        QCOMPARE(Pixel(image, 50, 19), QRgb(0xE1E1E1));
        QCOMPARE(Pixel(image, 50, 10), kBar);
    }

    void plainFrameWithoutShadow()
    {
        auto bar = MakeBar();
        bar->Shadow = false;
        bar->BorderColor = QColor::fromRgb(0x102030);
        const QImage image = Paint(*bar);
        // MakeBar leaves Frame alone, so this also shows that the frame is on by default.
        QCOMPARE(Pixel(image, 50, 0), QRgb(0x102030));
        QCOMPARE(Pixel(image, 191, 19), QRgb(0x102030));
        QCOMPARE(Pixel(image, 50, 10), kBackground);
        bar->Frame = false;
        QCOMPARE(Pixel(Paint(*bar), 50, 0), kBackground);
    }

    void verticalFillsFromTheBottom()
    {
        auto bar = MakeBar(20, 20);
        bar->Shadow = false;
        bar->Frame = false;
        bar->Vertical = true;
        bar->Value(50);
        const QImage image = Paint(*bar);
        // Half of 20 rows is 10, counted from the bottom: rows 10 to 19 are filled and row 9 is
        // the last empty one.
        QCOMPARE(Pixel(image, 10, 9), kBackground);
        QCOMPARE(Pixel(image, 10, 10), kBar);
        QCOMPARE(Pixel(image, 10, 19), kBar);
    }

    void zeroMaximumPaintsEmpty()
    {
        auto bar = MakeBar();
        // With a maximum of zero there is no share to compute, and the bar must come out empty
        // instead of dividing by it.
        bar->Maximum = 0;
        bar->Value(0);
        QCOMPARE(FilledWidth(Paint(*bar)), 0);
    }

    void indicatorShowsItsValue()
    {
        Indicator lamp;
        lamp.resize(20, 20);
        lamp.TrueColor = QColor::fromRgb(0xFC222B);
        lamp.Value(true);
        // Setting the same value again must leave the lamp lit; a setter that toggled would turn
        // it off here.
        lamp.Value(true);
        QCOMPARE(lamp.grab().toImage().pixel(10, 10) & 0xFFFFFF, QRgb(0xFC222B));
        lamp.Value(false);
        QCOMPARE(lamp.grab().toImage().pixel(10, 10) & 0xFFFFFF, QRgb(0xEDEDED));
    }
};

QTEST_MAIN(TestBarGraph)
#include "tst_bargraph.moc"
