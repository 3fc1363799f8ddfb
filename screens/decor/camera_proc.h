// Camera-follow settings kept for a camera that may follow a target; it moves nothing.
#pragma once
#include "engine/runtime/object.h"

namespace decor {

class CameraProc : public rt::Component {
 public:
  rt::ObjectRef Target;
  float distanceAway = 0;
  float distanceUp = 0;
  float smooth = 0;
};

}  // namespace decor
