// Small decorations that turn the object they sit on, each on its own clock.
#pragma once
#include "engine/runtime/object.h"

namespace decor {

// Waits 1 to 2 s, then tilts down to RotEndX for at most 1 s.
class SelfRotate : public rt::Component {
 public:
  SelfRotate() = default;
  explicit SelfRotate(float endX) : RotEndX(endX) {}
  float RotEndX = 5;
  float RotTime = 0;  // wait, then motion; -1 once ended

  void Start() override;
  void Update() override;
};

// The same tilt about X; only the default end angle differs.
class SelfRotateY : public SelfRotate {
 public:
  SelfRotateY() : SelfRotate(20) {}
};

// Slow endless spin about the own -Z axis, 10 degrees per second.
class UifRotate : public rt::Component {
 public:
  void Awake() override { gameObject()->SetAmbient(true); }
  void Update() override;
};

// Endless spin by the Euler increment (0, 0, 5) per second in own space.
class CS_Rotator : public rt::Component {
 public:
  void Awake() override { gameObject()->SetAmbient(true); }
  void Update() override;
};

}  // namespace decor
