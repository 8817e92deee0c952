/*
 * Checks that PictureCache finds a picture by its exact file name in the folder it is given, keeps
 * what it has loaded and tries again after a failure. The tests write small images into temporary
 * folders and ask a new cache for them, so neither files nor loaded pictures pass from one test to
 * another. The last test checks the paths of the program's own resources, worked out from where
 * the executable lies.
 */
#include "pictures/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// Registers Picture with the meta-type system, through which addColumn and QFETCH carry a row's
// values. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Picture)

namespace {

// Saves a small image under the given name, in the given format whatever the extension says. A
// failed QVERIFY here marks the test as failed but returns from this helper alone, so the caller
// runs on.
void WriteImage(const QTemporaryDir& folder, const QString& name, const char* format = "PNG")
{
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(Qt::darkBlue);
    QVERIFY(image.save(folder.filePath(name), format));
}

}

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void eachPictureIsFoundUnderItsOwnFileName_data()
    {
        // The file name does not follow from the enumerator alone: one picture is a jpg, and one
        // name has a hyphen its enumerator lacks. A new picture needs its own row here.
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("CG32") << Picture::CG32 << "CG32.png" << QByteArray("PNG");
        QTest::newRow("Delete32") << Picture::Delete32 << "Delete32.png" << QByteArray("PNG");
        QTest::newRow("duplicate32") << Picture::duplicate32 << "duplicate32.png" << QByteArray("PNG");
        QTest::newRow("Solver32") << Picture::Solver32 << "Solver32.png" << QByteArray("PNG");
        QTest::newRow("add32") << Picture::add32 << "add32.png" << QByteArray("PNG");
        QTest::newRow("graph32") << Picture::graph32 << "graph32.png" << QByteArray("PNG");
        QTest::newRow("load32") << Picture::load32 << "load32.png" << QByteArray("PNG");
        QTest::newRow("splash_grain") << Picture::splash_grain << "splash_grain.jpg" << QByteArray("JPG");
        QTest::newRow("Glider_twinwide") << Picture::Glider_twinwide << "Glider_twin-wide.png" << QByteArray("PNG");
        QTest::newRow("Glider_single_narrow")
            << Picture::Glider_single_narrow << "Glider_single_narrow.png" << QByteArray("PNG");
        QTest::newRow("Glider_Single_Tall")
            << Picture::Glider_Single_Tall << "Glider_Single_Tall.png" << QByteArray("PNG");
        QTest::newRow("Glider_Twin_tall") << Picture::Glider_Twin_tall << "Glider_Twin_tall.png" << QByteArray("PNG");
    }

    void eachPictureIsFoundUnderItsOwnFileName()
    {
        QFETCH(Picture, picture);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, format);
        // The folder holds this one file, so a wrong name finds nothing instead of another
        // picture. It is deleted when the test function returns.
        QTemporaryDir folder;
        WriteImage(folder, fileName, format.constData());
        PictureCache cache;
        const QPixmap found = cache.Get(picture, folder.path());
        QVERIFY(!found.isNull());
        // The size written by WriteImage shows that the pixmap came from the file.
        QCOMPARE(found.size(), QSize(8, 6));
    }

    // The file names are case-sensitive and the wide glider's has a hyphen.
    void nearMissFileNamesAreNotFound_data()
    {
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("no hyphen") << Picture::Glider_twinwide << "Glider_twinwide.png";
        QTest::newRow("other case") << Picture::CG32 << "cg32.png";
        QTest::newRow("png for the jpeg") << Picture::splash_grain << "splash_grain.png";
    }

    void nearMissFileNamesAreNotFound()
    {
        QFETCH(Picture, picture);
        QFETCH(QString, fileName);
        QTemporaryDir folder;
        // The near miss is a readable image, so a null result comes from its name and not from its
        // content.
        WriteImage(folder, fileName);
        PictureCache cache;
        QVERIFY(cache.Get(picture, folder.path()).isNull());
    }

    void aLoadedPictureStaysAndIsShared()
    {
        QTemporaryDir folder;
        WriteImage(folder, QStringLiteral("CG32.png"));
        PictureCache cache;
        const QPixmap first = cache.Get(Picture::CG32, folder.path());
        QVERIFY(!first.isNull());

        // With the file gone, the next Get can answer from the cache alone.
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("CG32.png"))));
        const QPixmap again = cache.Get(Picture::CG32, folder.path());
        QVERIFY(!again.isNull());
        // Copies of a QPixmap share one cache key, while a pixmap loaded anew would have another.
        QCOMPARE(again.cacheKey(), first.cacheKey());
        // A loaded picture is returned even when no folder is given.
        QVERIFY(!cache.Get(Picture::CG32, QString()).isNull());
    }

    void aMissingPictureIsTriedAgainUntilItLoads()
    {
        QTemporaryDir folder;
        PictureCache cache;
        // This failure must not be remembered, or the last Get in this test would still find
        // nothing.
        QVERIFY(cache.Get(Picture::load32, folder.path()).isNull());

        // A file with the right name but no image in it also counts as missing.
        QFile notAnImage(folder.filePath(QStringLiteral("load32.png")));
        QVERIFY(notAnImage.open(QIODevice::WriteOnly));
        notAnImage.write("not a picture");
        notAnImage.close();
        QVERIFY(cache.Get(Picture::load32, folder.path()).isNull());

        QVERIFY(notAnImage.remove());
        WriteImage(folder, QStringLiteral("load32.png"));
        QVERIFY(!cache.Get(Picture::load32, folder.path()).isNull());
    }

    void aMissingFolderGivesNoPicture()
    {
        QTemporaryDir folder;
        WriteImage(folder, QStringLiteral("add32.png"));
        PictureCache cache;
        QVERIFY(cache.Get(Picture::add32, folder.filePath(QStringLiteral("absent"))).isNull());
        QVERIFY(cache.Get(Picture::add32, QString()).isNull());
        // The same cache finds the picture once the folder is right, so the two failures before
        // left nothing behind.
        QVERIFY(!cache.Get(Picture::add32, folder.path()).isNull());
    }

    // The program's folder is found from the executable, so the build tree's
    // app/quorvel and an installed lib/quorvel/bin/quorvel both reach theirs.
    void resourcesFolderIsTheExecutablesGrandparentsResources()
    {
        QDir expected(QCoreApplication::applicationDirPath());
        // One step up from the executable's folder: from bin to the folder that holds both bin and
        // Resources.
        QVERIFY(expected.cdUp());
        QCOMPARE(ResourcesFolder(), expected.filePath(QStringLiteral("Resources")));
        QCOMPARE(UserGuidePath(), expected.filePath(QStringLiteral("Resources/Quorvel_User_Guide.pdf")));
    }
};

// QPixmap and applicationDirPath() need an application object, which this macro creates and
// QTEST_APPLESS_MAIN does not.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
