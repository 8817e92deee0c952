#include "numbers/numbertext.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void write_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 35.0 << "35";
        QTest::newRow("fraction") << 12.5 << "12.5";
        QTest::newRow("negative") << -2.46 << "-2.46";
        QTest::newRow("tenth") << 0.1 << "0.1";
        QTest::newRow("sum keeps its digits") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("no grouping") << 1234567.0 << "1234567";
        QTest::newRow("no exponent when large") << 1e21 << "1000000000000000000000";
        QTest::newRow("no exponent when small") << 1.5e-7 << "0.00000015";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("converted value") << 100.0 / 0.45359239 << "220.4622524641562";
    }
    void write()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText::Write(value), text);
    }

    void writeReadsBackExactly()
    {
        const double values[] = {1.0 / 3.0, 83.45404, 110.2311262320781, 4.882427851661259,
                                 std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::denorm_min(), -123456.789e-5};
        for (double value : values)
            QCOMPARE(NumberText::Read(NumberText::Write(value)), value);
    }

    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "254" << 254.0;
        QTest::newRow("blanks and sign") << "  -12.5" << -12.5;
        QTest::newRow("plus sign") << "+7" << 7.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("trailing point") << "5." << 5.0;
        QTest::newRow("exponent") << "1.5e3" << 1500.0;
        QTest::newRow("unfinished exponent") << "2e" << 2.0;
        QTest::newRow("trailing text") << "12.5 kg" << 12.5;
        QTest::newRow("comma ends the number") << "12,5" << 12.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("inf") << "inf" << 0.0;
        QTest::newRow("infinity") << "-Infinity" << 0.0;
        QTest::newRow("nan") << "nan" << 0.0;
        QTest::newRow("hexadecimal") << "0x1A" << 0.0;
        QTest::newRow("overflow") << "1e400" << 0.0;
        QTest::newRow("long overflow") << QString(400, u'9') << 0.0;
        QTest::newRow("unicode digits are no number") << QString::fromUtf8("\u0661\u0662") << 0.0;
    }
    void read()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(NumberText::Read(text), value);
        const QByteArray bytes = text.toUtf8();
        QCOMPARE(NumberText::Read(QLatin1StringView(bytes)), value);
    }

    // Short numbers are read by hand, the others by from_chars: both give the same
    // Double, to the last bit and the sign of zero, in both forms of text.
    void readsAsFromChars()
    {
        QRandomGenerator random(4711);
        for (int round = 0; round < 200000; ++round) {
            QByteArray text = random.bounded(4) == 0 ? "-" : "";
            for (int digit = random.bounded(1, 22); digit > 0; --digit)
                text += char('0' + (random.bounded(3) == 0 ? 0 : random.bounded(10)));
            text.insert(random.bounded(1, text.size() + 1), '.');
            if (random.bounded(3) == 0)
                text += 'e' + QByteArray::number(random.bounded(-40, 40));
            double expected = 0;
            std::from_chars(text.constData(), text.constData() + text.size(), expected);
            const double read = NumberText::Read(QLatin1StringView(text));
            const double readWide = NumberText::Read(QString::fromLatin1(text));
            if (std::memcmp(&read, &expected, sizeof read) != 0
                || std::memcmp(&readWide, &expected, sizeof read) != 0)
                QFAIL(text.constData());
        }
    }

    void readIgnoresTheLocale()
    {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(NumberText::Read(u"3.25"), 3.25);
        QCOMPARE(NumberText::Write(3.25), QStringLiteral("3.25"));
        QLocale::setDefault(saved);
    }
};

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
