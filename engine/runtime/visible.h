// What a frame would show, boiled down to two numbers, so a front end can skip
// drawing frames that look exactly like the last one it drew.
#pragma once
#include <cstdint>

namespace rt {

class Runtime;

struct VisibleDigest {
  // Everything drawn except ambient decorations.
  uint64_t main = 0;
  // Objects under one marked ambient (Object::SetAmbient): slow idle motion a
  // front end may show at a lower rate.
  uint64_t ambient = 0;
  bool operator==(const VisibleDigest&) const = default;
};

// Covers the screen size, the main camera, every active object's transform and
// every enabled renderer, UI element and particle burst with the fields that change
// their pixels. Equal digests: the frames look the same.
VisibleDigest DigestVisible(const Runtime& rt);

}  // namespace rt
