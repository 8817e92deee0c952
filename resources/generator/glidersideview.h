#pragma once

#include <QPainter>

enum class Undercarriage { NoseWheel, TailDragger };

// Where a glider standing on its weighing scales goes in a backdrop, in the
// picture's pixels. The windows set their entry fields beside the wheels, so the
// wheels are placed and the glider is scaled to reach them. The nose-wheel glider
// is drawn as a two-seater, the tail-dragger as a single-seater.
struct ScalesLayout {
    Undercarriage undercarriage;
    double noseWheelX;   // read only with a nose wheel
    double mainWheelX;
    double tailWheelX;
    double floorY;       // the floor the scales stand on
    double readingsY;    // where the leader lines from the scales end
    double datumLabelY;  // baseline of the datum's caption
    // Each arm is drawn as a dimension from the datum to its wheel, just below its
    // field, so the field reads as the dimension's figure.
    double noseArmY;     // read only with a nose wheel
    double mainArmY;
    double tailArmY;
    double mainArmFieldX;  // the main arm is short; its dimension runs on under its field to here
};

void DrawGliderOnScales(QPainter& painter, const ScalesLayout& layout);
