#pragma once

#include <QPixmap>
#include <QString>
#include <array>

// The pictures that the toolbar and the windows show. Each is a file in the
// resources folder, read on first use and then kept for the run.
enum class Picture {
    CG32,
    Delete32,
    duplicate32,
    Solver32,
    add32,
    graph32,
    load32,
    splash_grain,
    Glider_twinwide,
    Glider_single_narrow,
    Glider_Single_Tall,
    Glider_Twin_tall,
};
inline constexpr int PictureCount = 12;

// One slot per picture. A picture that loaded stays in its slot, so every user
// shares the one object and its file is read once; a picture that did not load
// leaves its slot empty and is tried again at the next request.
class PictureCache {
public:
    // The picture from folder, or a null picture when the folder or the file is
    // missing or the file is no readable image.
    QPixmap Get(Picture picture, const QString& folder);

private:
    std::array<QPixmap, PictureCount> m_slots;
};

// The executable's folder's parent, then its child "Resources", whether or not it
// exists. From the build tree's app/quorvel that is the build's Resources folder;
// from an installed lib/quorvel/bin/quorvel it is lib/quorvel/Resources.
QString ResourcesFolder();

// The user guide, in the same folder as the pictures; its existence is not checked.
QString UserGuidePath();

// The program's twelve pictures, from ResourcesFolder(); null when not loadable.
QPixmap CG32();
QPixmap Delete32();
QPixmap duplicate32();
QPixmap Solver32();
QPixmap add32();
QPixmap graph32();
QPixmap load32();
QPixmap splash_grain();
QPixmap Glider_twinwide();
QPixmap Glider_single_narrow();
QPixmap Glider_Single_Tall();
QPixmap Glider_Twin_tall();
