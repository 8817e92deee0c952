#pragma once

#include <QString>

class QFont;
class QSize;

// A text shown in a box of fixed size on the sheet, as the lines that fit in it
// whole: each line of the box's width, broken where its words wrap, and only as
// many lines as stand whole in its height. When text is left over, the last line
// shown ends with "…", so that the page never looks complete when it is not.
QString WholeLines(const QString& text, const QFont& font, const QSize& box);
