#pragma once

class QLabel;
class QString;

// Shows a glider's name in a heading of fixed width: a name too long for it is
// shortened at its end, so that it never runs under the picture beside it and
// its start, which tells one glider from another, stays.
void ShowHeading(QLabel& heading, const QString& name);
