#pragma once

#include <QString>

// The seven 32 x 32 toolbar icons, with transparent backgrounds, written into folder.
void WriteToolbarIcons(const QString& folder);
