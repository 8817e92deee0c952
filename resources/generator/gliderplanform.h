#pragma once

#include <QPainterPath>

// A glider seen from above, nose up: span 2 across the origin, nose at y -0.42,
// tail at y 0.56. bodyWidth thins the fuselage below its icon width of 1, for
// pictures large enough to show a glider's true slenderness.
QPainterPath GliderPlanform(double bodyWidth = 1.0);
