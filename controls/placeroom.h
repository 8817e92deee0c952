#pragma once

#include "numbers/numberroom.h"

#include <QString>

class QFont;
class QLabel;
class QLineEdit;
class QTableView;

// The room a control has for a number, measured in the control's own font, for the
// rule that decides whether the number fits there (ShownNumber::InRoom).
namespace PlaceRoom {

// A width of text in a font, beside `after`, the rest of the text.
NumberRoom InWidth(const QFont& font, double width, const QString& after = {});
// A label, for a number followed by whatever its text adds.
RoomBeside OfLabel(const QLabel& label);
// An entry field, which shows the number alone.
NumberRoom OfField(const QLineEdit& field);
// The cells of a list's column drawn by CellTextDelegate or DecimalPointDelegate.
RoomBeside OfColumn(const QTableView& list, int column);

}
