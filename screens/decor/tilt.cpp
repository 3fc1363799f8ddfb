// Tilt-in motion.
#include "screens/decor/tilt.h"

namespace decor {

// Steps X down once per call; from 6, a 0.1 s step turns 15 degrees and reads 351, which the wrap
// test catches next time.
bool TiltDownTo(rt::Object& o, float endX, float dt) {
  const rt::Vec3 e = o.eulerAngles();
  if (e.x <= endX || e.x > 350.0f) {
    o.SetEulerAngles({endX, e.y, e.z});
    return true;
  }
  o.Rotate({-1, 0, 0}, 150.0f * dt);
  return false;
}

}  // namespace decor
