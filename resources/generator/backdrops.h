#pragma once

#include <QString>

// The glider backdrops of the moment calculator, the quick CG calculator and the
// wheel-loads window, written into folder.
void WriteBackdrops(const QString& folder);
