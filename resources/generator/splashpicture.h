#pragma once

#include <QString>

// The 774 x 286 backdrop of the splash and About window, written into folder.
void WriteSplashPicture(const QString& folder);
