// Objects keep their world matrix between looks: whatever moves one, or anything above
// it, must be seen by the next look, the ray cast's included.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/runtime/physics.h"
#include "engine/runtime/runtime.h"

namespace {

// The world matrix made afresh from the local values up the chain.
core::Mat4 Fresh(const rt::Object& o) {
  const core::Mat4 m = glm::translate(core::Mat4(1.0f), o.localPosition()) * glm::mat4_cast(o.localRotation()) *
                       glm::scale(core::Mat4(1.0f), o.localScale());
  return o.parent() ? Fresh(*o.parent()) * m : m;
}

TEST(TransformCache, EveryChangeReachesTheObjectsBelow) {
  rt::Runtime rt;
  rt::Object* root = rt.CreateObject("root");
  rt::Object* a = rt.CreateObject("a", root);
  rt::Object* b = rt.CreateObject("b", a);
  rt::Object* c = rt.CreateObject("c", b);
  rt::Object* other = rt.CreateObject("other");
  other->SetLocalPosition({5, 0, 1});
  other->SetLocalEulerAngles({0, 30, 0});
  const std::vector<rt::Object*> all = {root, a, b, c, other};
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"root moved", [&] { root->SetLocalPosition({1, 2, 3}); }},
      {"a turned", [&] { a->SetLocalRotation(core::EulerToQuat({10, 20, 30})); }},
      {"b scaled", [&] { b->SetLocalScale({2, 0.5f, 1.5f}); }},
      {"c placed in the world", [&] { c->SetPosition({0.3f, -1, 4}); }},
      {"c turned in the world", [&] { c->SetRotation(core::EulerToQuat({0, 45, 0})); }},
      {"b turned about its axis", [&] { b->Rotate({0, 1, 0}, 15); }},
      {"a turned by angles", [&] { a->RotateEuler({5, 0, -5}); }},
      {"c moved along its axes", [&] { c->Translate({0, 0, 1}); }},
      {"root's angles set", [&] { root->SetLocalEulerAngles({0, 90, 0}); }},
      {"b under the other tree, kept in place", [&] { b->SetParent(other); }},
      {"b back under a, kept local", [&] { b->SetParent(a, false); }},
      {"c placed under b's matrix", [&] { c->SetPositionUnder({1, 1, 1}, b->worldToLocal()); }},
      {"root moved again", [&] { root->SetLocalPosition({-2, 0, 0}); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    for (rt::Object* o : all) (void)o->localToWorld(), (void)o->worldToLocal();  // kept before the change
    k.change();
    for (rt::Object* o : all) {
      SCOPED_TRACE(o->name());
      const core::Mat4 want = Fresh(*o);
      EXPECT_EQ(o->localToWorld(), want);
      EXPECT_EQ(o->worldToLocal(), glm::inverse(want));
      const core::Vec3 at = o->parent() ? core::Vec3(Fresh(*o->parent()) * core::Vec4(o->localPosition(), 1.0f))
                                        : o->localPosition();
      EXPECT_EQ(o->position(), at);
    }
  }
}

TEST(TransformCache, TheRayCastSeesABoxMovedAfterTheLastCast) {
  rt::Runtime rt;
  rt::Object* holder = rt.CreateObject("holder");
  rt::Object* boxObj = rt.CreateObject("box", holder);
  auto* box = boxObj->AddComponent<rt::BoxCollider>();
  const rt::Ray ray{{0, 0, -10}, {0, 0, 1}};
  const struct {
    const char* what;
    core::Vec3 holderAt;
    float scale;
    bool hits;
  } steps[] = {
      {"in the ray's way", {0, 0, 0}, 1, true},
      {"holder moved nearer", {0, 0, -3}, 1, true},
      {"holder moved aside", {3, 0, 0}, 1, false},
      {"widened to reach the ray", {3, 0, 0}, 8, true},
      {"back", {0, 0, 2}, 1, true},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    holder->SetLocalPosition(s.holderAt);
    boxObj->SetLocalScale(core::Vec3(s.scale));
    rt::RaycastHit hit;
    ASSERT_EQ(rt::Raycast(rt, ray, 100, &hit), s.hits);
    if (s.hits) {
      EXPECT_EQ(hit.distance, rt::RayBoxDistance(ray, *box)) << "the distance from a fresh inverse";
    }
  }
}

}  // namespace
