// The rotator family.
#include "screens/decor/rotators.h"

#include "screens/decor/tilt.h"
#include "engine/core/random.h"
#include "engine/runtime/runtime.h"

namespace decor {

// Turns decorations by frame time. SelfRotate draws 2 to 3 s in total, waits until 1 s is left,
// then calls TiltDownTo each frame until it reports the end or time runs out.
void SelfRotate::Start() { RotTime = runtime().random().Range(1.0f, 2.0f) + 1.0f; }

void SelfRotate::Update() {
  if (RotTime <= 0) return;
  const float dt = runtime().deltaTime();
  RotTime -= dt;
  if (RotTime > 1) return;
  if (TiltDownTo(*gameObject(), RotEndX, dt)) RotTime = -1;
}

void UifRotate::Update() { gameObject()->Rotate({0, 0, -1}, 10.0f * runtime().deltaTime()); }

void CS_Rotator::Update() { gameObject()->RotateEuler(rt::Vec3(0, 0, 5) * runtime().deltaTime()); }

}  // namespace decor
