#include "pictures/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The file that holds the picture, spelled exactly as it lies in the folder.
QString PictureFileName(Picture picture)
{
    static const std::array<QString, PictureCount> names = {
        QStringLiteral("CG32.png"),
        QStringLiteral("Delete32.png"),
        QStringLiteral("duplicate32.png"),
        QStringLiteral("Solver32.png"),
        QStringLiteral("add32.png"),
        QStringLiteral("graph32.png"),
        QStringLiteral("load32.png"),
        QStringLiteral("splash_grain.jpg"),
        // The file name has a hyphen that the accessor's name lacks.
        QStringLiteral("Glider_twin-wide.png"),
        QStringLiteral("Glider_single_narrow.png"),
        QStringLiteral("Glider_Single_Tall.png"),
        QStringLiteral("Glider_Twin_tall.png"),
    };
    return names[static_cast<std::size_t>(picture)];
}

}

QPixmap PictureCache::Get(Picture picture, const QString& folder)
{
    QPixmap& slot = m_slots[static_cast<std::size_t>(picture)];
    if (!slot.isNull() || folder.isEmpty() || !QFileInfo(folder).isDir())
        return slot;
    slot.load(QDir(folder).filePath(PictureFileName(picture)));
    return slot;
}

QString ResourcesFolder()
{
    const QDir executableFolder = QFileInfo(QCoreApplication::applicationFilePath()).dir();
    return QDir::cleanPath(executableFolder.filePath(QStringLiteral("../Resources")));
}

// The user guide lies in the same folder as the pictures, "Resources", spelt so
// for a file system that tells the case of letters apart.
QString UserGuidePath()
{
    return QDir(ResourcesFolder()).filePath(QStringLiteral("Quorvel_User_Guide.pdf"));
}

namespace {

QPixmap FromResources(Picture picture)
{
    static PictureCache cache;
    return cache.Get(picture, ResourcesFolder());
}

}

QPixmap CG32() { return FromResources(Picture::CG32); }
QPixmap Delete32() { return FromResources(Picture::Delete32); }
QPixmap duplicate32() { return FromResources(Picture::duplicate32); }
QPixmap Solver32() { return FromResources(Picture::Solver32); }
QPixmap add32() { return FromResources(Picture::add32); }
QPixmap graph32() { return FromResources(Picture::graph32); }
QPixmap load32() { return FromResources(Picture::load32); }
QPixmap splash_grain() { return FromResources(Picture::splash_grain); }
QPixmap Glider_twinwide() { return FromResources(Picture::Glider_twinwide); }
QPixmap Glider_single_narrow() { return FromResources(Picture::Glider_single_narrow); }
QPixmap Glider_Single_Tall() { return FromResources(Picture::Glider_Single_Tall); }
QPixmap Glider_Twin_tall() { return FromResources(Picture::Glider_Twin_tall); }
