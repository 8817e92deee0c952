// Makes the user guide's PDF from its Markdown text:
//   quorvel_build_guide <guide.md> <output.pdf> <version>
// The build runs it, so the PDF always follows the text.
#include "guidedocument.h"
#include "pdfpages.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <guide.md> <output.pdf> <version>\n", argv[0]);
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QString text = QString::fromUtf8(source.readAll());
    text.replace(QStringLiteral("@VERSION@"), QString::fromLocal8Bit(argv[3]));

    const GuideDocument guide = LayOutGuide(text, QFileInfo(source).absolutePath(), A4ContentWidth());
    for (const QString& picture : guide.missingPictures)
        std::printf("user guide: %s is not there yet and is left out\n", qPrintable(picture));
    if (!WritePdf(*guide.document, QString::fromLocal8Bit(argv[2]), QStringLiteral("Quorvel User Guide"))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
