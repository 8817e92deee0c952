/*
 * Value picks the fill and asks for a repaint, and the paint handler draws the ellipse from the
 * colours and border width then set.
 */
#include "controls/indicator.h"

#include <QPainter>

Indicator::Indicator(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Indicator::Value(bool b)
{
    FillColor = b ? TrueColor : FalseColor;
    update();
}

void Indicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(FillColor);
    painter.setPen(QPen(BorderColor, BorderWidth));
    // A pen straddles the outline it draws, so half its width, 0.5 for a border of 1, keeps the
    // ring within the widget.
    const double inset = BorderWidth / 2.0;
    painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}
