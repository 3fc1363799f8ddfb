// The tilt-in motion shared by the title card and the self rotators.
#pragma once
#include "engine/runtime/object.h"

namespace decor {

// When the X angle is at or below `endX`, or has wrapped past 0 (above 350),
// sets the angles to (endX, y, z) and returns true. Otherwise turns the object
// about its own -X axis by 150 degrees per second of `dt` and returns false.
bool TiltDownTo(rt::Object& o, float endX, float dt);

}  // namespace decor
