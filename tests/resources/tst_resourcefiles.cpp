// The build's Resources folder, as the program will find it: every picture under
// its exact name, at the size its window lays out its controls over, and the
// user guide as a PDF.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

namespace {

QDir Resources()
{
    // The build must define the macro as a string literal, because QStringLiteral works on
    // literals alone.
    return QDir(QStringLiteral(QUORVEL_BUILT_RESOURCES));
}

// One fully opaque pixel settles it and ends the scan; faint, half-transparent ones don't count. A
// null picture has no rows to scan and gives false.
bool HasInk(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) == 255)
                return true;
        }
    }
    return false;
}

}

class TestResourceFiles : public QObject {
    Q_OBJECT

private slots:
    void pictures_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparent");
        const QSize icon(32, 32);
        // Each row's name doubles as the file's base name, so a failure report names the icon.
        for (const char* name : {"CG32", "Delete32", "duplicate32", "Solver32", "add32", "graph32", "load32"})
            QTest::newRow(name) << QString::fromLatin1(name) + QStringLiteral(".png") << QByteArray("png") << icon << true;
        QTest::newRow("splash") << "splash_grain.jpg" << QByteArray("jpeg") << QSize(774, 286) << false;
        QTest::newRow("twin wide") << "Glider_twin-wide.png" << QByteArray("png") << QSize(876, 481) << false;
        QTest::newRow("single narrow") << "Glider_single_narrow.png" << QByteArray("png") << QSize(740, 481) << false;
        QTest::newRow("twin tall") << "Glider_Twin_tall.png" << QByteArray("png") << QSize(816, 562) << false;
        QTest::newRow("single tall") << "Glider_Single_Tall.png" << QByteArray("png") << QSize(816, 562) << false;
    }

    void pictures()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QFETCH(bool, transparent);
        QImageReader reader(Resources().filePath(fileName));
        // A missing or unreadable file has an empty format, so a wrong name fails here, before
        // anything is decoded.
        QCOMPARE(reader.format(), format);
        const QImage picture = reader.read();
        QVERIFY2(!picture.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(picture.size(), size);
        // Icons stand on the toolbar's own colour; backdrops cover their windows.
        QCOMPARE(qAlpha(picture.pixel(0, 0)), transparent ? 0 : 255);
        // An icon that is transparent all over would pass the corner check above; this catches it.
        QVERIFY(HasInk(picture));
    }

    void userGuideIsAPdf()
    {
        QFile guide(Resources().filePath(QStringLiteral("Quorvel_User_Guide.pdf")));
        QVERIFY(guide.open(QIODevice::ReadOnly));
        // Five bytes are the signature a PDF opens with. The size check after it looks at the
        // whole file, so a stub holding little but the signature still fails.
        QVERIFY(guide.read(5) == "%PDF-");
        QVERIFY(guide.size() > 20000);
    }
};

// Creates an application object before the tests run, and Qt searches that object's library paths
// for image format plugins.
QTEST_MAIN(TestResourceFiles)
#include "tst_resourcefiles.moc"
