#pragma once

#include <QString>
#include <functional>

// The room a place has for the text of a number, in the widths of the place's own
// font: the width left for the number, and the widths of the widest digit, of the
// minus sign and of the point. The controls measure it from their fonts; whether a
// number fits is then decided without a font (ShownNumber::InRoom).
struct NumberRoom {
    double width = 0.0;
    double digit = 1.0;
    double minus = 1.0;
    double point = 1.0;

    // Room for `count` characters of one width.
    static NumberRoom Characters(int count) { return {static_cast<double>(count), 1.0, 1.0, 1.0}; }
    // A place that scrolls through its text, bounded by the digits the program shows.
    static NumberRoom Unbounded() { return {1e9, 1.0, 1.0, 1.0}; }
};

// The room of a place for a number followed by `after`, the rest of the same text
// (" lbs", " %"; empty when the number stands alone).
using RoomBeside = std::function<NumberRoom(const QString& after)>;

// The same for a place bounded only by the digits the program shows.
inline RoomBeside UnboundedRoom()
{
    return [](const QString&) { return NumberRoom::Unbounded(); };
}
