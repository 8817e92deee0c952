#pragma once

#include "model/glider.h"

// A document can give a glider any MomentIndex; before the editor shows a glider its
// selection must name one of its moments, or none when it has none.
void PutMomentIndexInRange(Glider& glider);
