// Draws the program's pictures into the folder named on the command line. The
// build runs it, so the pictures are made from this source and never edited by hand.
#include "backdrops.h"
#include "splashpicture.h"
#include "toolbaricons.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    WriteToolbarIcons(folder);
    WriteBackdrops(folder);
    WriteSplashPicture(folder);
    return 0;
}
