#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <Qt>

class QLabel;
class QPushButton;
class QWidget;

// The windows are laid out as tables of controls at fixed places, in points from
// the top-left corner of their content (one point is one pixel here). These make
// the controls such a table holds.
namespace FixedLayout {

// The size of text for which no other size is given, in pixels (points of the
// layout): the size the layouts are made for. It does not follow the desktop's
// text size, which would cut texts in their fixed places.
constexpr int kDefaultTextSize = 12;

// The size of captions, unit labels and the other small texts, in points.
constexpr int kSmallTextSize = 10;

// The program's own font at the default text size: the family and size the
// layouts are made for, neither of which follows the desktop's, which would cut
// texts in their fixed places or move them.
QFont DefaultTextFont(QFont font);

// A plain-text label, vertically centred; a point size of 0 keeps the window's.
QLabel* Label(QWidget* parent, const QString& text, const QRect& geometry,
              Qt::Alignment alignment = Qt::AlignLeft, int pointSize = 0, bool bold = false);

// A label in the small text size.
QLabel* SmallLabel(QWidget* parent, const QString& text, const QRect& geometry,
                   Qt::Alignment alignment = Qt::AlignLeft);

// A button that acts at once and never takes the keyboard focus, so that a field
// being typed in keeps it; with a background colour ("#949FDE") when one is given.
QPushButton* BevelButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                         const char* background = nullptr);

// Any control, placed.
template <typename Control>
Control* Place(QWidget* parent, const QRect& geometry)
{
    auto* control = new Control(parent);
    control->setGeometry(geometry);
    return control;
}

}
