// Framing the play camera on the board for the screen's shape.
#pragma once
#include "engine/core/math.h"
#include "engine/runtime/camera.h"

namespace content {

// The play camera's view direction (pitched down by kViewPitch).
core::Vec3 ViewForward();
// Places `cam` (pitch kViewPitch) so that the board, at the field of view the play controller picks
// for this screen, fills the room between the bars (screen pixels, y down) and sits in its middle.
void FrameBoard(rt::Camera& cam, int screenW, int screenH, float roomTop, float roomBottom);

}  // namespace content
