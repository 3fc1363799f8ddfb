// RemoveProc.
#include "screens/decor/remove_proc.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace decor {

// Counts RotTime down and zeroes only the Y angle once it reaches 2; the -1 keeps later frames
// out. RemoveObject is independent of that timer and just logs a null.
void RemoveProc::Update() {
  if (RotTime <= 0) return;
  RotTime -= runtime().deltaTime();
  if (RotTime > 2) return;
  const rt::Vec3 e = gameObject()->eulerAngles();
  gameObject()->SetEulerAngles({e.x, 0, e.z});
  RotTime = -1;
}

void RemoveProc::RemoveObject(rt::Object* obj) {
  if (!obj) {
    core::Log("... null");
    return;
  }
  core::Log("... " + obj->name() + " (Object)");
  runtime().Destroy(obj);
}

}  // namespace decor
