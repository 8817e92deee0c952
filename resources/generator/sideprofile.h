#pragma once

#include <QPointF>
#include <vector>

// A glider seen from the side, in units of its length: x runs from the nose tip
// (0) to the rudder (1), a height is measured upward from the plane the main
// wheel stands on.
struct SideProfile {
    std::vector<QPointF> top;           // nose tip to the fin's root, smooth
    std::vector<QPointF> fin;           // corners from the fin's leading edge to the rudder's foot
    std::vector<QPointF> bottom;        // rudder's foot back to the nose tip, smooth
    std::vector<QPointF> canopyTop;     // front to rear, smooth
    std::vector<QPointF> canopyBottom;  // rear to front, smooth
    double canopyBarX;                  // the frame between two seats; 0 for one seat
    double wingLeadingEdge;             // the datum
    double wingChord;
    double wingHeight;
    double tailplaneHeight;
    double tailplaneFront;
    double tailplaneRear;
    double mainWheel;                   // x of each wheel's contact point
    double tailWheel;
    double mainRadius;
    double noseRadius;
    double tailRadius;
    double tailWheelBottom;             // the tail wheel hangs above the plane; its scale is blocked up
};

const SideProfile& TwoSeaterProfile();
const SideProfile& SingleSeaterProfile();
