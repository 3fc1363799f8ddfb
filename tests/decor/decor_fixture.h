// A bare runtime stepped at a fixed frame time, with the menu's pictures, for decoration tests.
#pragma once
#include "tests/support/game_test.h"
#include <gtest/gtest.h>

#include <cmath>

#include "content/scenes/parts.h"
#include "game/state.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/runtime/runtime.h"

namespace decortest {

inline constexpr float kDt = 1.0f / 64.0f;

// Degrees between two orientations, whatever Euler angles name them.
inline float DegreesBetween(const core::Quat& a, const core::Quat& b) {
  const float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  return 2.0f * std::acos(std::fmin(1.0f, d)) * 180.0f / 3.14159265f;
}

class DecorFixture : public test_support::GameTest {
 protected:
  DecorFixture() : GameTest(kDt) {
    rt.random().Seed(11);
    content::RegisterMenuResources(rt);
  }
  rt::Object* Make(const std::string& name, core::Vec3 euler, rt::Object* parent = nullptr) {
    rt::Object* o = rt.CreateObject(name, parent);
    o->SetEulerAngles(euler);
    return o;
  }
  float AngleTo(rt::Object* o, core::Vec3 euler) const {
    return DegreesBetween(o->rotation(), core::EulerToQuat(euler));
  }
};

}  // namespace decortest
