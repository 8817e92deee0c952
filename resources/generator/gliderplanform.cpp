/*
 * Builds a glider's outline from three closed shapes, wing, fuselage and tailplane, and merges
 * them into one path. y grows towards the tail.
 */
#include "gliderplanform.h"

#include "canvas.h"

namespace {

QPainterPath Wing()
{
    // Straight leading edge, trailing edge tapering to rounded tips.
    QPainterPath wing(QPointF(-1.0, -0.135));
    wing.lineTo(1.0, -0.135);
    wing.quadTo(1.02, -0.11, 0.99, -0.085);
    wing.lineTo(0.45, -0.045);
    wing.lineTo(0.0, -0.02);
    wing.lineTo(-0.45, -0.045);
    wing.lineTo(-0.99, -0.085);
    wing.quadTo(-1.02, -0.11, -1.0, -0.135);
    wing.closeSubpath();
    return wing;
}

QPainterPath Fuselage(double w)
{
    // The width factor scales only x, so the length stays the same: at 0.5 the widest half-width
    // drops from 0.055 to 0.0275. The right side runs nose to tail and the left side back, joined
    // by the flat tail end.
    QPainterPath body(QPointF(0.0, -0.42));
    AddSmoothRun(body, {{0.0, -0.42}, {0.045 * w, -0.33}, {0.055 * w, -0.18}, {0.03 * w, 0.1}, {0.016 * w, 0.56}});
    body.lineTo(-0.016 * w, 0.56);
    AddSmoothRun(body, {{-0.016 * w, 0.56}, {-0.03 * w, 0.1}, {-0.055 * w, -0.18}, {-0.045 * w, -0.33}, {0.0, -0.42}});
    body.closeSubpath();
    return body;
}

QPainterPath Tailplane()
{
    QPainterPath tail(QPointF(-0.2, 0.47));
    tail.lineTo(0.2, 0.47);
    tail.quadTo(0.215, 0.5, 0.19, 0.53);
    tail.lineTo(-0.19, 0.53);
    tail.quadTo(-0.215, 0.5, -0.2, 0.47);
    tail.closeSubpath();
    return tail;
}

}

QPainterPath GliderPlanform(double bodyWidth)
{
    // United, so that a pen draws one outer outline without the edges where the shapes overlap.
    return Wing().united(Fuselage(bodyWidth)).united(Tailplane()).simplified();
}
